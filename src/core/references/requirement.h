#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/reference.h"

namespace Qavo {

class DataQuest;
class DataResource;
class IPayer;

// A condition on the player's state that can say how far the player is from meeting it.
class IRequirement {
 public:
  virtual ~IRequirement() = default;

  virtual const std::string& Id() const = 0;
  virtual std::string Icon() const = 0;
  virtual std::string Description() const = 0;        // the caption
  virtual std::string Text(IPayer* payer) const = 0;  // the progress in words
  virtual bool Check(IPayer* payer) const = 0;
  virtual double Count(IPayer* payer) const = 0;
  virtual double Percent(IPayer* payer) const = 0;  // 1 is met
  virtual void Update(IPayer* payer) = 0;           // restarts a timed condition
};

class Requirement : public ReferenceIcon, public IRequirement {
 public:
  static void Describe(Fields<Requirement>& fields);

  virtual std::string RequirementType() const = 0;

  const std::string& Id() const override { return id; }
  std::string Icon() const override { return icon; }
  std::string Description() const override { return description; }
  std::string Text(IPayer*) const override { return {}; }
  bool Check(IPayer*) const override { return true; }
  double Count(IPayer*) const override { return 0; }
  double Percent(IPayer*) const override { return 1; }
  void Update(IPayer*) override {}
  Json Serialize() const override;

  std::string description;
};

// A period measured from a time stamp kept in a resource, so it runs on while the game is closed. Without
// a `timeResource` it is always met.
class RequirementTimeResource : public FieldForm<RequirementTimeResource, Requirement> {
 public:
  static void Describe(Fields<RequirementTimeResource>& fields);

  std::string RequirementType() const override { return "requirement.timeResource"; }
  Qavo::DataResource* DataResource() const;
  // Seconds until the period runs out, negative after that; -1 without a stamp record.
  double Left() const;

  std::string Text(IPayer* payer) const override;
  bool Check(IPayer* payer) const override;
  // Periods since the stamp, with their fraction.
  double Count(IPayer* payer) const override;
  void Update(IPayer* payer) override;

  std::string timeResource;
  int64_t seconds = 15;
  std::string label;  // localization key; {0} is the time left

 private:
  mutable Handle<Qavo::DataResource> dataResource;
};

// Met once a quest has moved on past its grade of `level`.
class RequirementQuestComplete : public FieldForm<RequirementQuestComplete, Requirement> {
 public:
  static void Describe(Fields<RequirementQuestComplete>& fields);

  std::string RequirementType() const override { return "requirement.quest"; }
  Qavo::DataQuest* DataQuest() const;

  std::string Description() const override;
  std::string Text(IPayer* payer) const override;
  bool Check(IPayer* payer) const override;
  double Percent(IPayer* payer) const override;
  void Deserealize(const Json& dictionary) override;

  std::string questId;
  int64_t level = 0;
  std::string label;  // localization key, shown while there is no progress to show

 private:
  // What the grade of `level` asks for; null without a quest record or such a grade.
  const double* Target() const;

  mutable Handle<Qavo::DataQuest> dataQuest;
};

// Met from the rank of `level` on.
class RequirementUserLevel : public FieldForm<RequirementUserLevel, Requirement> {
 public:
  static void Describe(Fields<RequirementUserLevel>& fields);

  std::string RequirementType() const override { return "requirement.userLevel"; }
  bool Check(IPayer* payer) const override;

  int64_t level = 1;
};

// For an owner's `Derive`: notes the records that a nested requirement, if there is one, names; `place` is
// where it stands. Its id stays as authored.
void DeriveRequirement(const Shared<Requirement>& requirement, const std::string& place);

}  // namespace Qavo
