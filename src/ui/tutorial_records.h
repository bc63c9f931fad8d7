#pragma once

#include "core/data/data.h"
#include "core/data/data_collection.h"
#include "core/messages/message.h"
#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"
#include "ui/ui_base.h"

namespace Qavo {

// What a step waits for, and where it points meanwhile. Its `order` is its number, from 0 without gaps.
class ReferenceTutorialStep : public ReferenceBase {
 public:
  static void Describe(Fields<ReferenceTutorialStep>& fields);

  int64_t Level() const { return order; }

  std::string item;  // the path of the object to point at, below the UI's root
  std::optional<Message> message;
  int64_t count = 1;        // of such messages
  float scale = 1;          // of the highlight; 0 also hides the hand
  bool getCase = false;     // drop a box whenever the step is shown
  bool findUnit = false;    // point at the first unit on the track
  bool findBox = false;     // point at the first unopened box
  int64_t stepToSave = -1;  // where a restart resumes once this step is left; -1 is the next step
  bool merge = false;       // the hand goes from the first idle unit to the second
  bool putIntoWay = false;  // the hand goes from the first idle unit to the track
  bool showHand = true;
};

class ReferenceTutorialSteps : public ReferenceCollectionOf<ReferenceTutorialStep> {
 public:
  // Of two steps with one number, the later. Null when there is none.
  ReferenceTutorialStep* ByLevel(int64_t level) const;
  // Steps have no dictionary form.
  Shared<ReferenceBase> CreateItem(const Json&) const override {
    return std::make_shared<ReferenceTutorialStep>();
  }
};

class ReferenceTutorial : public ReferenceBase {
 public:
  static void Describe(Fields<ReferenceTutorial>& fields) {
    fields.Base<ReferenceBase>().Required("steps", &ReferenceTutorial::steps);
  }
  void Derive() override { steps->Derive(); }

  Shared<ReferenceTutorialSteps> steps = std::make_shared<ReferenceTutorialSteps>();
};

class ReferenceTutorials : public ReferenceCollectionOf<ReferenceTutorial, ReferenceType::Tutorials> {};

class DataTutorial : public FieldForm<DataTutorial, DataOf<ReferenceTutorial>>, public ITutorial {
 public:
  // The step stored is the one to start from.
  static void Describe(Fields<DataTutorial>& fields);
  // Null once the tutorial is complete.
  ReferenceTutorialStep* CurrentStep() const;
  bool IsCompleted() const override { return step >= StepCount(); }
  // For this run only: the file keeps the step it had.
  void SetCompleted();
  // Counts one of the current step's messages; the last of them finishes the step.
  void IncrementAmount();
  void IncrementStep();

  // The number of the current step.
  double AmountValue() const override { return static_cast<double>(step); }
  void SetAmountValue(double number) override;
  void Deserealize(const Json& dictionary) override;

  int64_t stepToSave = 0;
  int64_t step = 0;
  int64_t amount = 0;
  static constexpr std::tuple kCounts{&DataTutorial::stepToSave};

 private:
  int64_t StepCount() const;
};

class DataTutorials : public DataCollectionOf<DataTutorial, ReferenceType::Tutorials> {};

}  // namespace Qavo
