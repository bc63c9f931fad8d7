/*
 * Guides a beginner through the tutorial's steps and holds controls back until their step.
 * Messages that match the current step are counted into the record; its changes come back through
 * a watch, which updates the speech and works out a gesture. Point then places the highlight and
 * the hand. While a step is shown, OnLateFrame recomputes the gesture and points anew when
 * something has moved.
 */
#include "games/merge/ui/panel_tutorial.h"

#include "core/interfaces/analitycs.h"
#include "core/interfaces/ui.h"
#include "games/merge/board/case_generator.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {
namespace {

constexpr size_t kMostBeginnerSlots = 5;
constexpr float kDragSeconds = 1.1f, kDragDelay = 0.4f;
constexpr float kPulseSeconds = 0.5f, kPulseSize = 1.2f;
constexpr int kForEver = -1;

Vec3 CenterOf(SceneObject* object) { return Rect::Of(object)->WorldCenter(); }

}  // namespace

void PanelTutorial::Describe(Fields<PanelTutorial>& fields) {
  fields.Base<UIBase>()
      .Required("image", &PanelTutorial::image)
      .Required("hand", &PanelTutorial::hand)
      .Optional("speech", &PanelTutorial::speech)
      .Optional("caption", &PanelTutorial::caption)
      .Optional("tutorialId", &PanelTutorial::tutorialId)
      .Optional("effectTutorialAttention", &PanelTutorial::effectTutorialAttention);
}

void PanelTutorial::Start() {
  // There is no gesture yet, so this hides the highlight and the hand.
  Point();
  SetVisible(speech, false);
  After(0, [this] { Begin(); });
}

void PanelTutorial::Begin() {
  panelTrack = Scene::FindComponent<PanelTrack>();
  panelSlots = Scene::FindComponent<PanelSlots>();
  dataTutorial = GetData<DataTutorial>(ReferenceType::Tutorials, tutorialId);
  if (!dataTutorial) return;
  // A board with more than five items belongs to no beginner: five still get the tutorial, six
  // complete it at once.
  if (Board()->Items().size() > kMostBeginnerSlots) dataTutorial->SetCompleted();
  // Returning before the watch and the subscription leaves the panel idle, as shownStep stays
  // empty.
  if (dataTutorial->IsCompleted()) return;
  Watch(dataTutorial, &PanelTutorial::OnUpdateTutorial);
  Owner()->SetAsLastSibling();
  Hub::Subscribe(this);
}

void PanelTutorial::Reaction(Message message, const Parameters&) {
  const ReferenceTutorialStep* step = dataTutorial ? dataTutorial->CurrentStep() : nullptr;
  if (step && step->message == message) dataTutorial->IncrementAmount();
}

void PanelTutorial::OnUpdateTutorial() {
  // Put off, so that the step is not changed over in the middle of the call that altered the
  // record.
  After(0, [this] { UpdateTutorial(); });
}

void PanelTutorial::UpdateTutorial() {
  ReferenceTutorialStep* step = dataTutorial->CurrentStep();
  if (step != shownStep) SetVisible(speech, false);  // so that its entrance plays again
  shownStep = step;
  SetVisible(speech, step);
  if (step) {
    if (auto* generator = Instance<ICaseGenerator>(); generator && step->getCase) generator->Generate();
    if (caption) caption->SetKey(step->id);
    if (analitycs)
      analitycs->SendEvent("tutorial", Json::Object({{"step", step->id}, {"step_number", step->order}}));
  }
  // Has to be up to date before Point, which only reads it.
  gesture = step ? GestureOf(*step) : std::nullopt;
  Point();
}

// Units move, and the grid grows, in the middle of a step.
void PanelTutorial::OnLateFrame() {
  if (!shownStep) return;
  // The exchange stores the new gesture and compares the old one with it. Point restarts the
  // tweens, so calling it every frame would hold the hand at its start.
  if (const auto now = GestureOf(*shownStep); std::exchange(gesture, now) != now) Point();
}

std::optional<PanelTutorial::Gesture> PanelTutorial::GestureOf(const ReferenceTutorialStep& step) const {
  // A busy unit comes before a hidden one, and the named item is looked for only when the step
  // asks for neither.
  SceneObject* target = step.findUnit  ? GetUnit(UnitState::Busy, 0)
                        : step.findBox ? GetUnit(UnitState::Hidden, 0)
                                       : ui->Root()->Find(step.item);
  if (!target) return std::nullopt;
  if (!step.merge && !step.putIntoWay) return Gesture{CenterOf(target), CenterOf(target)};
  SceneObject* from = GetUnit(UnitState::Normal, 0);
  // A merge drags the first normal unit to the second, so with just one on the board there is no
  // gesture. Otherwise the drag ends at the track's arrow.
  SceneObject* to = step.merge   ? GetUnit(UnitState::Normal, 1)
                    : panelTrack ? panelTrack->Owner()->Find("TutorialArrow")
                                 : nullptr;
  if (!from || !to) return std::nullopt;
  return Gesture{CenterOf(target), CenterOf(from), CenterOf(to)};
}

void PanelTutorial::Point() {
  TweenExtensions::StopAllTweens(hand);
  SetVisible(image, gesture.has_value());
  // A gesture is set only along with a step, which is why shownStep can be read once the gesture
  // is known to exist.
  SetVisible(hand, gesture && shownStep->showHand);
  if (!gesture) return;
  image->SetPosition(gesture->highlight);
  image->SetLocalScale(shownStep->scale);
  hand->SetPosition(gesture->from);
  hand->SetLocalScale(shownStep->scale == 0 ? 0 : 1);
  // A scale of 0 shrinks both highlight and hand to nothing, so no animation is started.
  if (shownStep->scale == 0) return;

  const TweenCallback onEnd(this, [this] { PlayEffect(effectTutorialAttention, hand->Position()); });
  // With nowhere to drag to, the hand pulses in place between 1 and 1.2 of its size.
  if (!gesture->to) {
    return TweenExtensions::TweenScale(hand, onEnd, Vec3(1), Vec3(kPulseSize), kPulseSeconds,
                                       TweenMode::PingPong, kForEver);
  }
  // The tween runs in the space of the hand's parent, so the target is converted from world space.
  // The start is read after SetPosition has moved the hand.
  const Vec3 start = hand->LocalPosition(), end = hand->Parent()->ToLocalPoint(*gesture->to);
  Log::Info("Start: {0}, End: {1}", fmt::format("({}, {})", start.x, start.y),
            fmt::format("({}, {})", end.x, end.y));
  TweenExtensions::TweenPosition(hand, onEnd, start, end, kDragSeconds, TweenMode::OneWay, kForEver,
                                 kDragDelay);
}

SceneObject* PanelTutorial::GetUnit(UnitState state, int index) const {
  for (const DataSlot* slot : Board()->Records()) {
    // Only slots in the wanted state use up the index. For index 1 the first match is skipped and
    // lowers it to 0, and the second is taken.
    if (!slot->Holds(state) || index-- > 0) continue;
    const ItemSlotMergeGames* view = panelSlots ? panelSlots->ViewOf(slot) : nullptr;
    // A matching slot without a view ends the search with null; later slots are not tried.
    return view ? view->Owner() : nullptr;
  }
  return nullptr;
}

void TutorialGate::Describe(Fields<TutorialGate>& fields) {
  fields.Base<UIBase>()
      .Optional("fromStep", &TutorialGate::fromStep)
      .Optional("group", &TutorialGate::group)
      .Optional("closedAlpha", &TutorialGate::closedAlpha);
}

void TutorialGate::Start() {
  DataTutorial* tutorial = Tutorial<DataTutorial>();
  Watch(tutorial, [this, tutorial] {
    // With fromStep 3 the gate is closed at step 2 and open from step 3 on. Without fromStep only
    // completion opens it.
    const bool open = tutorial->IsCompleted() || (fromStep && tutorial->step >= *fromStep);
    if (!group) return Owner()->SetActive(open);
    // With a group the object stays active: it takes closedAlpha and lets the pointer through
    // until the gate opens.
    group->alpha = open ? 1 : closedAlpha;
    group->ignorePointer = !open;
  });
}

}  // namespace Qavo::Merge
