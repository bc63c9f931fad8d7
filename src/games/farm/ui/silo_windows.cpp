/*
 * Shows the silo, sells its upgrades, pays out its profit and hands it over. All progress lives in
 * Player::Silos(), and the windows read it afresh when they are shown. An upgrade changes the data
 * first, and the OnLevelBought event then makes the upgrade window redraw itself. The collect and
 * receive windows send hub messages instead, so that other screens can react, and then return to
 * the base page.
 */
#include "games/farm/ui/silo_windows.h"

#include "core/data/payer.h"
#include "core/references/rank.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/silos.h"
#include "games/farm/ui/window_background.h"

namespace Qavo::Farm {
namespace {

// Grades count from 0 but their pictures from 1, so grade 0 shows picture 1. The scale takes the
// grade itself.
void ShowGrade(Image* image, int64_t grade) {
  SetSprite(image, Player::Silos()->Reference()->IconPath(grade + 1));
  image->Owner()->SetLocalScale(Vec3(Vec2(SiloScale(grade)), 1));
}

// The cast comes before the multiplication, so the product is computed as a double; 90 minutes
// give 5400.
double InSeconds(int64_t minutes) { return static_cast<double>(minutes) * 60; }

}  // namespace

void ItemSilo::Describe(Fields<ItemSilo>& fields) {
  fields.Base<UIBase>().Required("icon", &ItemSilo::icon).Required("checker", &ItemSilo::checker);
}

void ItemSilo::Initialize(const Parameters& parameters) {
  const int grade = Int(parameters);
  // A grade up to the current one gets the default colour on both images; a higher one keeps the
  // colours it has.
  if (Player::Silos()->currentGrade >= grade) icon->color = checker->color = {};
  ShowGrade(icon, grade);
}

void WindowSilo::Describe(Fields<WindowSilo>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnUpgrade", &WindowSilo::btnUpgrade)
      .Required("description", &WindowSilo::description)
      .Required("price", &WindowSilo::price)
      .Required("delta", &WindowSilo::delta)
      .Required("status", &WindowSilo::status)
      .Required("iconPrice", &WindowSilo::iconPrice)
      .Required("iconMain", &WindowSilo::iconMain)
      .Required("levelsParent", &WindowSilo::levelsParent)
      .Optional("soundUpgrade", &WindowSilo::soundUpgrade)
      .Optional("soundLevelUp", &WindowSilo::soundLevelUp);
}

void WindowSilo::Init() {
  WindowFarm::Init();
  // Buying reports back through this event, which is why Upgrade does not redraw anything itself.
  Player::Silos()->OnLevelBought.Add(this, &WindowSilo::UpdateUI);
  OnClick(btnUpgrade, &WindowSilo::Upgrade);
  for (const auto& level : Player::Silos()->Reference()->items) {
    // Only levels that raise the grade get a picture, so the number of items so far is the grade
    // of the next one.
    if (!level->levelUp) continue;
    const auto grade = static_cast<int>(items.size());
    if (const IUIItem* item = items.Add(UIItemType::ItemSilo, levelsParent, {grade})) {
      // The gaps widen with the grade: grades 0, 1, 2 and 3 stand at x = 50, 200, 360 and 530.
      item->GetRect()->SetAnchoredPosition({(145 + 5 * grade) * grade + 50, -75});
    }
  }
}

void WindowSilo::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  UpdateUI();
}

void WindowSilo::UpdateUI() {
  const Handle<DataSilos> silos = Player::Silos();
  ShowGrade(iconMain, silos->currentGrade);
  description->text = Translate(
      "silo_text", "<color=#00ff00ff>" + LongTime(InSeconds(silos->CurrentSilo()->period), 2) + "</color>");
  // The items were added in order of grade, so counting along the list gives each its own grade
  // again.
  for (int grade = 0; const auto& item : items) item->Initialize({grade++});

  const ReferenceSilo* next = silos->NextSilo();
  // There is no next level once the silo is maxed. The button goes away and the method returns
  // before anything reads `next`.
  SetVisible(btnUpgrade, next != nullptr);
  if (!next) {
    delta->text.clear();
    status->text = Translate("silo_maxed");
    return;
  }
  const int64_t rank = Player::Rank()->Level();
  // With currentLevel 3 the rank must be at least 6, since 3 + 2 < 5 is false.
  const bool allowed = silos->currentLevel + 2 < rank;
  delta->text = "+" + LongTime(InSeconds(next->delta), 1);
  status->text = allowed ? Translate("silo_readyToUpgrade") : Translate("silo_levelRequirement", rank + 1);
  // The status speaks of the rank alone, while the button also needs a price that can be paid.
  btnUpgrade->interactable = allowed && next->price->Check(payer);
  price->text = Short(next->price->GetAmount(payer));
  SetSprite(iconPrice, next->price->Icon());
}

void WindowSilo::Upgrade() {
  // The next level is read before Buy, because a purchase moves the silo on and the sound belongs
  // to the level being bought.
  const ReferenceSilo* next = Player::Silos()->NextSilo();
  PlaySound(next && next->levelUp ? soundLevelUp : soundUpgrade);
  Player::Silos()->Buy(payer);
}

void WindowSiloCollect::Describe(Fields<WindowSiloCollect>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnCollect", &WindowSiloCollect::btnCollect)
      .Required("btnDouble", &WindowSiloCollect::btnDouble)
      .Required("val", &WindowSiloCollect::val);
}

void WindowSiloCollect::Init() {
  WindowFarm::Init();
  OnClick(btnCollect, &WindowSiloCollect::Collect);
  OnClick(btnDouble, &WindowSiloCollect::Double);
}

void WindowSiloCollect::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  val->text = Short(Player::Silos()->idleProfit);
  const Button* silo = parameters.Get<Button>();
  // The button is optional; without it the collect message carries a null object.
  siloObject = silo ? &silo->GetRect() : nullptr;
}

void WindowSiloCollect::Collect() {
  AdsResult(false);
  Hub::RequestPage(Page::Base);
}

// Without an ad the profit goes on waiting.
void WindowSiloCollect::Double() {
  Player::Farm()->Reference()->dailyDoublePrice->Pay(
      payer, AdCallback([this](bool watched) { AdsResult(watched); }));
  Hub::RequestPage(Page::Base);
}

void WindowSiloCollect::AdsResult(bool watched) {
  Hub::Send(Message::SiloCollect, {siloObject});
  // A watched ad pays double. The plain collect button comes through here with false and gets the
  // single amount.
  Player::Silos()->Collect(watched ? 2 : 1);
}

void WindowSiloReceive::Describe(Fields<WindowSiloReceive>& fields) {
  fields.Base<WindowFarm>().Required("btnAction", &WindowSiloReceive::btnAction);
}

void WindowSiloReceive::Init() {
  WindowFarm::Init();
  OnClick(btnAction, [] {
    Hub::Send(Message::SiloReceived);
    Hub::RequestPage(Page::Base);
  });
}

}  // namespace Qavo::Farm
