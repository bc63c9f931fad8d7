/*
 * Holds the rows of a leaderboard and the player's standing in it. Place and score are looked up
 * on every call from the members and the score source, so no copy of them has to be kept current.
 * FollowSources passes changes of both on as changes of the top, and both ways of initializing a
 * record must call it.
 */
#include "core/data/data_top.h"

#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

void DataMember::Describe(Fields<DataMember>& fields) {
  // A member's stored id is its player's.
  fields.Optional("id", &DataMember::playerId)
      .Optional("nick", &DataMember::nick)
      .Optional("score", &DataMember::score)
      .Optional("isMe", &DataMember::isMe)
      .Optional("place", &DataMember::place)
      .Optional("isDead", &DataMember::isDead);
}

DataMember* DataMembers::Me() const {
  for (DataMember* member : Records()) {
    if (member->isMe) return member;
  }
  return nullptr;
}

int64_t DataTop::Place() const {
  const DataMember* me = members->Me();
  return me ? me->place : -1;
}

// With an end of 1000 and the clock at 1060 this gives -60.
double DataTop::Left() const { return end - CurrentTime(); }

double DataTop::Score() const {
  const auto* top = Reference();
  const Data* source = top ? top->DataScore() : nullptr;
  return source ? source->Score() : 0;
}

void DataTop::Enter() {
  entered = true;
  Send();
}

void DataTop::SaveLastPlace() {
  lastPlace = Place();
  Send();
}

void DataTop::FollowSources() {
  members->OnChangedCollection.Add(this, [this] { Send(); });
  const auto* top = Reference();
  if (Data* source = top ? top->DataScore() : nullptr) source->OnChangedItem.Add(this, [this] { Send(); });
}

void DataTop::InitNew() {
  // The design decides this for a new top; a loaded one takes it from the save.
  if (const auto* top = Reference()) entered = top->entered;
  FollowSources();
}

void DataTop::Describe(Fields<DataTop>& fields) {
  fields.Optional("entered", &DataTop::entered)
      .Optional("lastPlace", &DataTop::lastPlace)
      .Optional("rewardedVersion", &DataTop::rewardedVersion)
      .Optional("rewardPlace", &DataTop::rewardPlace);
}

void DataTop::InitSaved(const Json& dictionary) {
  Deserealize(dictionary);
  FollowSources();
}

}  // namespace Qavo
