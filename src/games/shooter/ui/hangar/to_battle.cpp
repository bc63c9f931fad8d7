/*
 * Carries the player from the hangar into a match. The button sends ToBattle with its mode and
 * stays disabled until the hangar's page returns; the same message hides the page switcher and
 * makes the loading window take the map's name and picture. From then on LevelLoading moves the
 * progress, while tips follow one another through GetTip and SendTip. Map cards, rebuilt whenever
 * their window is shown, write each toggle straight to the map's availability.
 */
#include "games/shooter/ui/hangar/to_battle.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/rank_system.h"
#include "games/shooter/ui/upper_case.h"
#include "services/scenes/iscene_manager.h"
#include "ui/hub.h"
#include "ui/tips.h"

namespace Qavo::Shooter {

namespace {

// Both messages count only with Page::Base, so a change to another page neither revives the button
// nor shows the switcher.
bool OpensHangar(Message message, const Parameters& parameters) {
  return (message == Message::SetPage || message == Message::SignIn) && parameters.Get<Page>() == Page::Base;
}

}  // namespace

void ButtonToBattle::Describe(Fields<ButtonToBattle>& fields) {
  fields.Base<UIBase>()
      .Required("button", &ButtonToBattle::button)
      .Optional("hideOnStart", &ButtonToBattle::hideOnStart)
      .Optional("gameMode", &ButtonToBattle::gameMode)
      .Operation("ToBattle", &ButtonToBattle::ToBattle)
      .Operation("ToBattleWith", &ButtonToBattle::ToBattleWith);
}

void ButtonToBattle::Start() {
  if (hideOnStart) Owner()->SetActive(false);
  // Connects even when just hidden, because Reaction is what makes the button active again.
  Hub::Connect(this);
}

void ButtonToBattle::Reaction(Message message, const Parameters& parameters) {
  if (!OpensHangar(message, parameters)) return;
  Owner()->SetActive(true);
  button->interactable = true;
}

void ButtonToBattle::Request(const Parameters& parameters) {
  auto* scenes = Instance<ISceneManager>();
  // Returns before the button is disabled, so the player can try again after the warning. Without
  // a scene manager the check is skipped and the request goes out.
  if (scenes && scenes->GetRandomMap().empty()) return Event(Message::ShowWarning, {"iNoMaps"});
  button->interactable = false;
  Event(Message::ToBattle, parameters);
}

void DelPageSwitcher::Reaction(Message message, const Parameters& parameters) {
  if (OpensHangar(message, parameters)) Show(true);
  if (message == Message::ToBattle || message == Message::ToGameMode) Show(false);
}

void ItemMap::Describe(Fields<ItemMap>& fields) {
  fields.Base<UIItem>()
      .Optional("image", &ItemMap::image)
      .Optional("title", &ItemMap::title)
      .Optional("toggle", &ItemMap::toggle);
}

void ItemMap::Initialize(const Parameters& parameters) {
  mapEntity = parameters.Get<IMapEntity>();
  if (!mapEntity) return;
  id = mapEntity->ID();
  if (image) image->sprite = mapEntity->IconSprite();
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  const auto caption = [](std::string_view key) { return ToUpper(Translate(key)); };
  // The captions are translated and then put in upper case, while the values are only translated.
  // Without a current rank the last line ends after its colon.
  SetText(title,
          Format("{0}: {1}\n{2}: {3}\n{4}: {5}", caption("label_CodeName"), Translate(mapEntity->Name()),
                 caption("label_Location"), Translate(mapEntity->Location()), caption("label_Rank"),
                 rank ? Translate(rank->Name()) : ""));
  if (!toggle) return;
  // The state is set before the listener is added, so filling the card does not write back to the
  // map.
  toggle->SetOn(mapEntity->IsAvailable());
  toggle->onValueChanged.Add(this, [this](bool on) { mapEntity->SetAvailable(on); });
}

void WindowMode::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  auto* scenes = Instance<ISceneManager>();
  if (!scenes) return;
  const auto maps = scenes->GetMapsByType(MapType::Battle);
  Log::Warning("'{0}' show: maps: '{1}'", Owner()->name, maps.size());
  // Cleared first, or each showing would add the same maps again. New cards also pick up the maps'
  // present availability.
  items.Clear();
  for (IMapEntity* map : maps) items.Add(UIItemType::ItemMap, mapsRoot, {map});
}

void WindowGlobalMap::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::ToMatchMaker) return;
  if (startBattleButton) startBattleButton->interactable = false;
  Event(Message::RequestPage, {Page::Battle});
}

void WindowLoading::Describe(Fields<WindowLoading>& fields) {
  fields.Base<Window>()
      .Optional("title", &WindowLoading::title)
      .Optional("tip", &WindowLoading::tip)
      .Optional("percentText", &WindowLoading::percentText)
      .Optional("percentImage", &WindowLoading::percentImage)
      .Optional("mapImage", &WindowLoading::mapImage)
      .Optional("linger", &WindowLoading::linger);
}

// Only a hide for Page::Battle is delayed, and a second one does not restart the wait: with a
// linger of 2, hides at 0 and 1 seconds still close the window at 2. Any other call drops the
// pending hide and acts at once. The timer calls the base, so it does not pass through this delay
// again.
void WindowLoading::Show(bool show, const Parameters& parameters) {
  if (!show && onScreen && linger > 0 && parameters.Get<Page>() == Page::Battle) {
    if (!lingering) lingering = After(linger, [this] { Window::Show(false); });
    return;
  }
  lingering.Stop();
  Window::Show(show, parameters);
}

void WindowLoading::ShowProgress(float fraction) {
  if (percentImage) percentImage->fillAmount = fraction;
  // Rounding comes before the multiplication to get whole percents: 0.456 becomes 0.46 and then
  // 46. The bar above keeps the exact fraction.
  SetText(percentText, ToText(Round(fraction, 2) * 100) + "%");
}

void WindowLoading::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::ToBattle) {
    Event(Message::GetTip, {true});
    isOnScreen = true;
    const auto* map = parameters.Get<IMapEntity>();
    // Without a map the old title, picture and progress stay, though tips have already been asked
    // for.
    if (!map) return;
    if (mapImage) mapImage->sprite = map->PictureSprite();
    SetText(title, map->Name().empty() ? Translate("iConnection") : ToUpper(Translate(map->Name())));
    ShowProgress(0);
  } else if (const auto* sent = parameters.Get<ITipEntity>(); sent && message == Message::SendTip) {
    SetText(tip, Translate(sent->title));
    // The chain of tips ends here: the text is still set, but no further tip is requested.
    if (!isOnScreen || !Owner()->Active()) return;
    Log::Info("{} shows the tip {}", Owner()->name, sent->Name());
    After(sent->timeToReading, [this] { Event(Message::GetTip, {true}); });
  } else if (message == Message::LevelLoading) {
    ShowProgress(parameters.Get<float>());
    // At 0.95 the tips still go on, at 0.96 they stop. A request already timed may still go out;
    // its answer is shown and ends the chain.
    if (parameters.Get<float>() > 0.95f) isOnScreen = false;
  }
}

}  // namespace Qavo::Shooter
