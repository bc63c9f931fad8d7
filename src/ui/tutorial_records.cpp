/*
 * Keeps a tutorial's position as a step and a count of messages within it. IncrementAmount counts
 * until the step's quota is met, then IncrementStep moves on. `step` is the live position, while
 * `stepToSave` is the one that gets stored and that Deserealize resumes from.
 */
#include "ui/tutorial_records.h"

#include "core/formats/number_format.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceTutorialStep::Describe(Fields<ReferenceTutorialStep>& fields) {
  fields.Base<ReferenceBase>()
      .Optional("item", &ReferenceTutorialStep::item)
      .Optional("message", &ReferenceTutorialStep::message)
      .Optional("count", &ReferenceTutorialStep::count)
      .Optional("scale", &ReferenceTutorialStep::scale)
      .Optional("getCase", &ReferenceTutorialStep::getCase)
      .Optional("findUnit", &ReferenceTutorialStep::findUnit)
      .Optional("findBox", &ReferenceTutorialStep::findBox)
      .Optional("stepToSave", &ReferenceTutorialStep::stepToSave)
      .Optional("merge", &ReferenceTutorialStep::merge)
      .Optional("putIntoWay", &ReferenceTutorialStep::putIntoWay)
      .Optional("showHand", &ReferenceTutorialStep::showHand);
}

// Searches from the back, which makes the later of two equal numbers win.
ReferenceTutorialStep* ReferenceTutorialSteps::ByLevel(int64_t level) const {
  const auto found = std::find_if(items.rbegin(), items.rend(),
                                  [level](const auto& step) { return step->Level() == level; });
  return found == items.rend() ? nullptr : found->get();
}

// Without a reference the count is 0, so IsCompleted holds and CurrentStep returns before it
// touches the reference.
int64_t DataTutorial::StepCount() const { return Reference() ? std::ssize(Reference()->steps->items) : 0; }

ReferenceTutorialStep* DataTutorial::CurrentStep() const {
  return IsCompleted() ? nullptr : Reference()->steps->ByLevel(step);
}

void DataTutorial::SetCompleted() {
  if (IsCompleted()) return;
  step = StepCount();
  Send();
}

void DataTutorial::IncrementAmount() {
  const ReferenceTutorialStep* current = CurrentStep();
  if (!current) return;
  amount = SaturatedSum(amount, 1);
  // With a count of 3 the first two messages just send; the third goes to IncrementStep, which
  // does its own Send.
  amount < current->count ? Send() : IncrementStep();
}

void DataTutorial::IncrementStep() {
  // Taken before `step` moves, since the step being left decides the resume point: leaving step 4
  // with stepToSave 2 resumes at 2, with -1 at 5.
  const ReferenceTutorialStep* left = CurrentStep();
  if (!left) return;
  ++step;
  stepToSave = left->stepToSave == -1 ? step : left->stepToSave;
  amount = 0;
  Send();
}

void DataTutorial::SetAmountValue(double number) {
  // StepCount itself is allowed, and means complete.
  step = stepToSave = std::clamp<int64_t>(TruncateToLong(number), 0, StepCount());
  amount = 0;
  Send();
}

void DataTutorial::Describe(Fields<DataTutorial>& fields) {
  fields.Optional("step", &DataTutorial::stepToSave).Optional("amount", &DataTutorial::amount);
}

void DataTutorial::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  // The stored "step" field fills `stepToSave`, so the live step has to be copied from it.
  step = stepToSave;
}

}  // namespace Qavo
