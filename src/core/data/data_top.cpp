#include "core/data/data_top.h"

#include "core/current_time.h"
#include "core/references/dictionary_form.h"

namespace Qavo {

Json DataMember::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("id", playerId);
  dictionary.Set("nick", nick);
  dictionary.Set("score", score);
  dictionary.Set("isMe", isMe);
  dictionary.Set("place", place);
  dictionary.Set("isDead", isDead);
  return dictionary;
}

void DataMember::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  playerId = id;
  nick = Extract<std::string>(dictionary, "nick");
  score = Extract<double>(dictionary, "score");
  isMe = Extract<bool>(dictionary, "isMe");
  place = Extract<int64_t>(dictionary, "place");
  isDead = Extract<bool>(dictionary, "isDead");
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
  if (const auto* top = Reference()) entered = top->entered;
  FollowSources();
}

void DataTop::InitSaved(const Json& dictionary) {
  Deserealize(dictionary);
  entered = Extract<bool>(dictionary, "entered");
  lastPlace = Extract<int64_t>(dictionary, "lastPlace");
  rewardedVersion = Extract<int64_t>(dictionary, "rewardedVersion");
  rewardPlace = Extract<int64_t>(dictionary, "rewardPlace");
  FollowSources();
}

Json DataTop::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("entered", entered);
  dictionary.Set("lastPlace", lastPlace);
  dictionary.Set("rewardedVersion", rewardedVersion);
  dictionary.Set("rewardPlace", rewardPlace);
  return dictionary;
}

}  // namespace Qavo
