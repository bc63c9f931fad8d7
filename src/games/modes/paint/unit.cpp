/*
 * Turns swipes and keys into rolls across the level's cells, painting them on the way. StartGame
 * must hand over a field before Move does anything. Move asks that field for a path and starts
 * MovePath, which walks it cell by cell through Step over many frames. While that routine runs,
 * further moves are refused and keys wait in a short queue. Switching input off also cuts a
 * running roll short at the next cell it reaches.
 */
#include "games/modes/paint/unit.h"

#include <utility>

#include "core/formats/text_format.h"
#include "core/interfaces/vibration.h"
#include "core/references/lookup.h"
#include "core/registry/scene_helpers.h"
#include "engine/input/input.h"
#include "games/modes/paint/data/levels.h"
#include "games/modes/paint/data/skins.h"
#include "services/effects/ieffects.h"
#include "ui/click_sound.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Paint {
namespace {

void PlayEffect(int id, Vec3 position) {
  // An id of -1 stands for no effect.
  if (auto* effects = Instance<IEffects>(); effects && id != -1) effects->Play(id, position);
}

DataUnitsDaubry* Skins() { return GetDatas<DataUnitsDaubry>(ReferenceType::Units); }

}  // namespace

void UnitDaubry::Describe(Fields<UnitDaubry>& fields) {
  fields.Optional("speed", &UnitDaubry::speed)
      .Required("modelRoot", &UnitDaubry::modelRoot)
      .Optional("cellEffectId", &UnitDaubry::cellEffectId)
      .Optional("victoryEffectId", &UnitDaubry::victoryEffectId)
      .Optional("cellSoundId", &UnitDaubry::cellSoundId)
      .Optional("wallSoundId", &UnitDaubry::wallSoundId)
      .Optional("animator", &UnitDaubry::animator);
}

void UnitDaubry::Start() {
  if (!Skins()) return;
  Skins()->OnChangedCollection.Add(this, &UnitDaubry::OnChangeUnits);
  // Called once by hand, so that the current skin shows without waiting for the collection to
  // change.
  OnChangeUnits();
}

void UnitDaubry::OnChangeUnits() {
  // The old model goes first, so with no current skin the unit is left without one, and Bump
  // checks for that.
  Destroy(model.Get());
  model = nullptr;
  const DataUnitDaubry* skin = Skins()->Current();
  if (skin && skin->Reference())
    model = Instantiate(Resources::LoadTemplate(skin->Reference()->prefab), modelRoot);
  if (model) model->SetLocalPosition({});
}

void UnitDaubry::StartGame(FieldDaubry* level) {
  // Comes before the field changes, or a roll begun in the last level could carry on and paint
  // with the new one's material.
  walk.Stop();
  field = level;
  Log::Error("{0} start game! Field: {1}", FormatString(Owner()->name, "color:green"),
             FormatString(level->Owner()->name, "color:cyan"));
  CellDaubry* start = level->GetStart();
  // A level without a marked start uses the cell nearest to where the unit now stands. If there is
  // none either, the unit stays where it is.
  if (!start) start = level->GetNear(Owner()->Position());
  currentCell = start;
  if (!start) return;
  // Painted here because the unit is placed on this cell directly, without a roll to paint it.
  start->SetReady(level->keyMaterial);
  Owner()->SetPosition(start->Owner()->Position() + kUp);
  modelRoot->SetWorldEuler({});
}

// The mouse counts as a finger while its button is held. The arrows and WASD roll too; keys pressed during a
// roll are kept, a few of them, and roll in turn, as a player at a keyboard types ahead.
void UnitDaubry::OnFrame() {
  if (!inputEnabled) {
    // Keys left from before input went off would otherwise roll as soon as it came back on.
    keysAhead.clear();
    return;
  }
  // Only the first finger steers. Its movement is passed on in every frame, and Move drops what
  // arrives during a roll.
  if (!Input::Touches().empty()) CheckInput(Input::Touches().front().delta);
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"Up", "up"},     {"W", "up"},   {"Down", "down"},   {"S", "down"},
      {"Left", "left"}, {"A", "left"}, {"Right", "right"}, {"D", "right"}};
  // Only new keys are held back by this; those already queued still roll below.
  if (Hub::ShownPage() == Page::GameMode)  // not under a dialog
    for (const auto& [key, direction] : kKeys)
      if (Input::KeyDown(key) && keysAhead.size() < kKeysAhead) keysAhead.push_back(direction);
  if (!keysAhead.empty() && !IsWalking()) {
    const std::string_view direction = keysAhead.front();
    keysAhead.pop_front();
    Move(direction);
  }
}

void UnitDaubry::CheckInput(Vec2 swipe) {
  if (swipe == Vec2(0)) return;
  // The longer side decides: {3, -5} rolls down, and {-4, 4} is a tie and rolls up.
  if (std::abs(swipe.x) > std::abs(swipe.y)) return Move(swipe.x > 0 ? "right" : "left");
  Move(swipe.y > 0 ? "up" : "down");
}

void UnitDaubry::Move(std::string_view direction) {
  if (IsWalking() || !field) return;
  CellPath path = field->GetPath(currentCell, direction);
  if (path.empty()) return HitWall();
  const Vec3 way = path.back()->Owner()->Position() - Owner()->Position();
  // Height is left out, as the unit stands above the cells and should turn only about the vertical
  // axis.
  modelRoot->SetWorldEuler({0, AngleSigned(kForward, {way.x, 0, way.z}, kUp), 0});
  walk = StartRoutine(MovePath(std::move(path)));
}

Routine UnitDaubry::MovePath(CellPath path) {
  // One roll is one move, however many cells it crosses.
  if (DataLong* moves = MoveCounter()) moves->Increment(1);
  for (const Handle<CellDaubry>& next : path) {
    co_await Step(next);
    if (!next) co_return;  // the next level has taken this one's place
    if (next->SetReady(field->keyMaterial)) {
      PlayEffect(cellEffectId, next->Owner()->Position() + kUp);
      PlaySound(cellSoundId);
    }
    // Leaves the loop rather than the routine, so the bump and the victory effects below still
    // follow when the level ends in mid-roll.
    if (!inputEnabled) break;
  }
  Bump();
  if (victoryEffectId != -1 && !inputEnabled) PlayEffectsCompete();
}

Routine UnitDaubry::Step(Handle<CellDaubry> target) {
  Vec3 point = Owner()->Position();
  const Vec3 cell = target->Owner()->Position();
  // Keeps the unit's own height and moves only in x and z. The exact comparison below ends because
  // MoveTowards lands on the point instead of passing it.
  const Vec3 to{cell.x, point.y, cell.z};
  while (point != to) {
    point = MoveTowards(point, to, Time::Delta() * speed);
    Owner()->SetPosition(point);
    co_await NextFrame();
  }
  // Checked again because the cell may have gone during the frames waited above.
  if (target) FinalMove(target);
}

void UnitDaubry::FinalMove(CellDaubry* target) {
  const Vec3 cell = target->Owner()->Position();
  Owner()->SetPosition({cell.x, Owner()->Position().y, cell.z});
  currentCell = target;
}

void UnitDaubry::Bump() {
  // Set by the end of a roll as well as by a wall: after a roll that stops at 10.0 seconds, a
  // finger still pushing gets no answer until 10.4.
  wallQuietUntil = Time::Now() + 0.4;
  if (vibrationSystem) vibrationSystem->Vibrate(50);
  if (!model) return;
  const Vec3 scale = model->LocalScale();
  TweenExtensions::TweenScale(model, {}, scale, scale + Vec3(0.2f, 0, -0.2f), 0.05f, TweenMode::PingPong);
}

// No move and no count: only the answer to the swipe.
void UnitDaubry::HitWall() {
  if (Time::Now() < wallQuietUntil) return;
  PlaySound(wallSoundId);
  Bump();
}

void UnitDaubry::PlayEffectsCompete() {
  if (vibrationSystem) vibrationSystem->Vibrate(300);
  PlayEffect(victoryEffectId, Owner()->Position());
  if (animator) animator->SetTrigger("victory");
}

}  // namespace Qavo::Paint
