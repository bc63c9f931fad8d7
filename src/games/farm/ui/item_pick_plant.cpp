/*
 * Draws a plant's card in one of two roles: a choice for an empty bed, or an entry among the crops
 * that can also reveal a newly won part. Initialize stores the slot and plant and paints the card
 * through UpdateUI; after that either a click plants the bed or AnimatePart upgrades the plant and
 * fades the change in. Tiles and lines are copied from inactive patterns and kept until the number
 * of parts changes.
 */
#include "games/farm/ui/item_pick_plant.h"

#include "core/data/payer.h"
#include "core/helpers/random_helpers.h"
#include "core/registry/scene_helpers.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {
namespace {

constexpr float kLineWidth = 3;
constexpr float kRevealDelay = 0.2f, kRevealTime = 0.5f;
constexpr std::array kLockTexts{"НУЖНО БОЛЬШЕ ЗОЛОТА", "НУЖНО ПОСТРОИТЬ ЗИККУРАТ", "НЕЛЬЗЯ СОТВОРИТЬ ЗДЕСЬ",
                                "YOU NEED MORE SUPPLY DEPOTS"};

const ReferencePlants& Design() { return *Player::Plants()->Reference(); }

// The pattern is inactive and its copy starts out the same way, hence the SetActive.
Image* Copy(const Image* pattern, SceneObject* parent, std::string name, Vec2 position, Vec2 size) {
  auto* copy = Instantiate<Image>(pattern->Owner(), parent);
  copy->Owner()->name = std::move(name);
  copy->Owner()->SetActive(true);
  copy->GetRect().SetSizeDelta(size);
  copy->GetRect().SetAnchoredPosition(position);
  return copy;
}

void DestroyAll(std::vector<Handle<Image>>& images) {
  // The exchange empties the member list before anything is destroyed, so the callers can refill
  // it straight away.
  for (const Handle<Image>& image : std::exchange(images, {})) Destroy(image->Owner());
}

}  // namespace

void ItemPickPlant::Describe(Fields<ItemPickPlant>& fields) {
  fields.Base<UIBase>()
      .Required("fullLock", &ItemPickPlant::fullLock)
      .Required("lockTL", &ItemPickPlant::lockTL)
      .Required("lockTR", &ItemPickPlant::lockTR)
      .Required("lockBL", &ItemPickPlant::lockBL)
      .Required("lockBR", &ItemPickPlant::lockBR)
      .Required("partBgr", &ItemPickPlant::partBgr)
      .Required("lineV", &ItemPickPlant::lineV)
      .Required("lineH", &ItemPickPlant::lineH)
      .Required("bgrPartsParent", &ItemPickPlant::bgrPartsParent)
      .Required("linesParent", &ItemPickPlant::linesParent)
      .Required("inner", &ItemPickPlant::inner)
      .Required("border", &ItemPickPlant::border)
      .Required("icon", &ItemPickPlant::icon)
      .Required("button", &ItemPickPlant::button)
      .Required("profitBonus", &ItemPickPlant::profitBonus)
      .Optional("title", &ItemPickPlant::title)
      .Optional("fullLockText", &ItemPickPlant::fullLockText)
      .Required("profitBonusText", &ItemPickPlant::profitBonusText)
      .Required("countText", &ItemPickPlant::countText);
}

void ItemPickPlant::Initialize(const Parameters& parameters) {
  const Page page = parameters.Get<Page>();
  dataSlot = parameters.Get<DataSlotFarm>();
  dataPlant = parameters.Get<DataPlant>();
  // Only the picking page passes a size; elsewhere the card keeps its own.
  if (page == Page::PickPlant) rectTransform->SetSizeDelta(parameters.Get<Vec2>());
  UpdateUI();
  // A plant that is not grown would earn nothing.
  button->interactable = page == Page::PickPlant && dataPlant && dataPlant->IsGrown();
  if (!dataPlant) return;
  Owner()->name = dataPlant->referenceId;
  button->onClick.AddOnce(this, &ItemPickPlant::OnClick);
  if (page != Page::Crops) return;
  // Returns before subscribing to OnPartUnlocked: a repaint on the upgrade would show the new part
  // before its animation.
  if (parameters.Get<bool>()) return AnimatePart();
  dataPlant->OnPartUnlocked.AddOnce(this, &ItemPickPlant::UpdateUI);
}

void ItemPickPlant::UpdateUI() {
  SetText(fullLockText, kLockTexts[GetRnd(static_cast<int>(kLockTexts.size()))]);
  if (!dataPlant) return;
  SetSprite(icon, dataPlant->Reference()->icon);
  // A locked plant shows only its icon and the lock with its random text.
  if (!dataPlant->unlocked) return;
  fullLock->SetActive(false);
  SetText(title, Translate(dataPlant->Reference()->name));
  // The level is negative until the plant is grown, so it is clamped to stay a valid index.
  border->color = Design().plantLevelsColorsBorder[std::max(dataPlant->level, 0)];
  inner->color = Design().plantLevelsColors[std::max(dataPlant->level, 0)];
  UpdateCount();
  UpdateProfitBonus();
  // The covers come in the order top left, top right, bottom left, bottom right, for parts 0 to 3.
  // A grown plant shows none of them.
  for (int part = 0; SceneObject * cover : Covers())
    cover->SetActive(!dataPlant->HasPart(part++) && !dataPlant->IsGrown());

  // The parts form a square grid, so their count has to be a square number: 4 gives a side of 2, 9
  // a side of 3.
  const auto side = static_cast<int>(std::sqrt(dataPlant->PartsCount()));
  if (dataPlant->IsGrown()) UpdateParts(side);
  UpdateLines(side);
}

void ItemPickPlant::UpdateCount() {
  const int unlocked = dataPlant->UnlockedParts();
  countText->text = unlocked > 0 ? Format("{0}/{1}", unlocked, dataPlant->PartsCount()) : "";
}

void ItemPickPlant::UpdateProfitBonus() {
  profitBonus->SetActive(dataPlant->level > 0);
  // The bonus is a multiplier: 1.5 shows as "+50%".
  profitBonusText->text =
      dataPlant->level > 0 ? "+" + Short((dataPlant->profitsLevelBonus - 1) * 100) + "%" : "";
}

void ItemPickPlant::UpdateParts(int side) {
  const int count = dataPlant->PartsCount();
  if (std::ssize(parts) != count) {
    DestroyAll(parts);
    // The tiles share the width left over by side + 1 lines. A card 300 wide with a side of 2
    // gives (300 - 9) / 2 = 145.5.
    const float size = (Width() - kLineWidth * static_cast<float>(side + 1)) / static_cast<float>(side);
    for (int i = 0; i < count; ++i) {
      // With a side of 3, part 5 lands in column 2, row 1.
      const Vec2 at{GetCenteredItemPos(side, i % side, size, kLineWidth),
                    GetCenteredItemPos(side, i / side, size, kLineWidth)};
      parts.emplace_back(Copy(partBgr, bgrPartsParent, Format("Bgr_{0}", i), at, Vec2(size)));
    }
  }
  for (int i = 0; i < count; ++i) {
    // HasPart adds 0 or 1, so a collected part already wears the next level's colour: at level 2
    // it takes colour 3 and the others colour 2. Completion turns the alpha to 0 and hides the
    // tiles.
    parts[i]->color = Design().plantLevelsColors[dataPlant->level + dataPlant->HasPart(i)].WithAlpha(
        !dataPlant->Completed());
  }
}

void ItemPickPlant::UpdateLines(int side) {
  const int count = side + 1;
  if (std::ssize(lines) != 2 * count) {
    DestroyAll(lines);
    // The gap equals the tile size in UpdateParts, which puts the lines exactly between the tiles.
    // Change both formulas together.
    const float gap = (Width() - kLineWidth * static_cast<float>(count)) / static_cast<float>(side);
    for (int i = 0; i < count; ++i) {
      const float at = GetCenteredItemPos(count, i, kLineWidth, gap);
      lines.emplace_back(Copy(lineV, linesParent, Format("LineV_{0}", i), {at, 0}, {kLineWidth, Width()}));
      lines.emplace_back(Copy(lineH, linesParent, Format("LineH_{0}", i), {0, at}, {Width(), kLineWidth}));
    }
  }
  for (const Handle<Image>& line : lines) line->color.a = !dataPlant->Completed();
}

// The part is the player's at once, whatever becomes of this card; only the showing of it waits.
void ItemPickPlant::AnimatePart() {
  // The level is read before UpgradeAt, which may raise it; the delayed code needs the old one to
  // tell a cover from a tile and to find the new colour.
  const int part = dataPlant->GetRandomUpgradable(), level = dataPlant->level;
  dataPlant->UpgradeAt(part);
  After(kRevealDelay, [this, part, level] {
    if (level < 0) {
      morvex->DOScale(Covers()[part], Vec3(0), kRevealTime);
    } else if (part < std::ssize(parts)) {
      Fade(parts[part], Design().plantLevelsColors[level + 1]);
    }
    if (dataPlant->Completed()) Fade(border, Design().plantLevelsColorsBorder[dataPlant->level]);
    UpdateCount();
    UpdateProfitBonus();
  });
}

void ItemPickPlant::Fade(Image* image, Color to) {
  morvex->To(
      image, [image] { return image->color; }, [image](Color color) { image->color = color; }, to,
      kRevealTime);
}

void ItemPickPlant::OnClick() {
  // Only the picking page supplies a slot. A bed that has been planted in the meantime is left as
  // it is.
  if (!dataSlot || dataSlot->IsFilled()) return;
  Hub::RequestPage(Page::Base);
  dataSlot->SetPlant(dataPlant->referenceId, payer);
}

}  // namespace Qavo::Farm
