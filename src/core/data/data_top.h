#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/top.h"

namespace Qavo {

// One row of a leaderboard. It has no design record.
class DataMember : public FieldForm<DataMember, Data> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataMember>& fields);
  double Score() const override { return score; }
  void SetScore(double value) override { score = value; }

  int64_t place = 0;  // from 0
  std::string playerId;
  std::string nick;
  double score = 0;
  bool isMe = false;
  bool isDead = false;
};

class DataMembers : public DataCollectionOf<DataMember, ReferenceType::Members> {
 public:
  DataMember* Me() const;
};

// The player's standing in a leaderboard. A change of the score or of the members is a change of the top.
class DataTop : public FieldForm<DataTop, DataOf<ReferenceTop>> {
 public:
  static void Describe(Fields<DataTop>& fields);
  // From 0; -1 while the player is not among the members.
  int64_t Place() const;
  // Places lost since `SaveLastPlace`.
  int64_t Delta() const { return lastPlace == 0 ? 0 : Place() - lastPlace; }
  double Left() const;  // seconds until `end`
  double Score() const override;

  void Enter();
  void SaveLastPlace();

  void InitNew() override;
  void InitSaved(const Json& dictionary) override;

  bool entered = false;
  int64_t rewardedVersion = -1;
  int64_t lastPlace = 0;
  int64_t rewardPlace = 0;

  // Supplied by the game at run time and never saved.
  double end = 0;  // seconds since 1970
  bool show = false;
  const Shared<DataMembers> members = std::make_shared<DataMembers>();

 private:
  void FollowSources();
};

class DataTops : public DataCollectionOf<DataTop, ReferenceType::Tops> {};

}  // namespace Qavo
