#pragma once

#include "games/merge/board/panel_slots.h"
#include "games/merge/track/panel_track.h"
#include "ui/tutorial_records.h"

namespace Qavo::Merge {

// Counts the hub's messages into the tutorial, and points at what the current step wants done.
class PanelTutorial : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelTutorial>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> image;  // the highlight
  Handle<SceneObject> hand;
  Handle<SceneObject> speech;  // holds the caption, whose key is the step's id
  Handle<Text> caption;
  std::string tutorialId = "tutorials.main";
  int effectTutorialAttention = 1;  // at the end of each of the hand's gestures

 private:
  // Places on the screen. A gesture that is not a drag has no `to`.
  struct Gesture {
    Vec3 highlight, from;
    std::optional<Vec3> to;
    bool operator==(const Gesture&) const = default;
  };

  void Start() override;
  void OnLateFrame() override;
  void Begin();
  void OnUpdateTutorial();
  void UpdateTutorial();
  // Nothing while something that the step points at is missing.
  std::optional<Gesture> GestureOf(const ReferenceTutorialStep& step) const;
  void Point();
  SceneObject* GetUnit(UnitState state, int index) const;

  Handle<PanelTrack> panelTrack;
  Handle<PanelSlots> panelSlots;
  Handle<DataTutorial> dataTutorial;
  Handle<ReferenceTutorialStep> shownStep;
  std::optional<Gesture> gesture;
};

// Holds a control back until the tutorial has come to it, so that no step can be made impossible.
class TutorialGate : public UIBase {
 public:
  static void Describe(Fields<TutorialGate>& fields);

  std::optional<int64_t> fromStep;  // without one, until the tutorial is over
  Handle<CanvasGroup> group;        // ignores the pointer meanwhile; without one the object is hidden
  float closedAlpha = 1;

 private:
  void Start() override;
};

}  // namespace Qavo::Merge
