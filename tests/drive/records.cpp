/*
 * Reads, sets and compares the profile's records by id, and hashes the state of a run so that two
 * runs can be compared. Require finds a record, and its dynamic type then decides how it is read
 * or set. Digest folds the records and the objects' places into one value, while DigestParts keeps
 * a hash for each collection and each root.
 */
#include "drive/records.h"

#include "core/data/profile_base.h"
#include "drive/failure.h"
#include "drive/words.h"

namespace Qavo::Drive {
namespace {

ProfileBase* Profile() { return dynamic_cast<ProfileBase*>(Instance(StaticType::ProfileCommon)); }

// The first collection that has the id wins. Without a profile there is nothing to search, so the
// failure is the same as for an unknown id.
Data& Require(const std::string& id) {
  for (const DataCollection* collection :
       Profile() ? Profile()->Collections() : std::vector<DataCollection*>()) {
    if (collection->Contains(id)) return *collection->GetItem(id);
  }
  throw Failure("expected a record " + id + ", but the profile has none");
}

template <class T>
bool Compare(const T& left, const std::string& comparison, const T& right) {
  // Numbers are compared exactly, without a tolerance. Strings are ordered by their characters, so
  // "10" < "9" holds.
  if (comparison == "==") return left == right;
  if (comparison == "!=") return left != right;
  if (comparison == "<") return left < right;
  if (comparison == "<=") return left <= right;
  if (comparison == ">") return left > right;
  if (comparison == ">=") return left >= right;
  throw BadUsage("\"" + comparison + "\" is not a comparison");
}

// FNV-1a.
struct Hash {
  void Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3;
  }
  void Add(const SceneObject& object) {
    // Hashes the raw bytes, so a difference in the last bit shows. Only the place counts, not the
    // name or rotation, and children follow depth first, so their order matters too.
    const Vec3 place = object.LocalPosition();
    Add({reinterpret_cast<const char*>(&place), sizeof place});
    for (const SceneObject* child : object.Children()) Add(*child);
  }

  uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

Json GetRecord(const std::string& id) {
  Data& record = Require(id);
  if (auto* number = dynamic_cast<DataLong*>(&record)) return number->value;
  if (auto* flag = dynamic_cast<DataBool*>(&record)) return flag->value;
  if (auto* text = dynamic_cast<DataString*>(&record)) return text->value;
  return record.AmountValue();
}

void SetRecord(const std::string& id, const std::string& value) {
  Data& record = Require(id);
  if (auto* number = dynamic_cast<DataLong*>(&record)) {
    // Halves round away from zero: 2.5 sets 3, and -2.5 sets -3.
    number->Set(std::llround(ToNumber(value)));
  } else if (auto* flag = dynamic_cast<DataBool*>(&record)) {
    if (value != "true" && value != "false") throw BadUsage(id + " is true or false");
    flag->Set(value == "true");
  } else if (auto* text = dynamic_cast<DataString*>(&record)) {
    text->Set(value);
  } else if (auto* resource = dynamic_cast<DataResource*>(&record)) {
    resource->Set(ToNumber(value));
  } else {
    record.SetAmountValue(ToNumber(value));
    // Reading the amount back turns a record that did not take it as given into a failure.
    if (record.AmountValue() != ToNumber(value))
      throw Failure("expected " + id + " to take the amount " + value);
  }
}

bool RecordHolds(const std::string& id, const std::string& comparison, const std::string& value) {
  const Json actual = GetRecord(id);
  if (actual.IsNumber()) return Compare(actual.AsDouble(), comparison, ToNumber(value));
  // A flag is not a string, so Dump makes it the text true or false.
  return Compare(actual.IsString() ? actual.AsString() : actual.Dump(), comparison, value);
}

std::string Digest() {
  Hash hash;
  if (const ProfileBase* profile = Profile()) {
    for (const DataCollection* collection : profile->Collections()) hash.Add(collection->Serialize().Dump());
  }
  for (const SceneObject* root : Scene::Roots()) hash.Add(*root);
  return fmt::format("{:016x}", hash.value);
}

std::map<std::string, uint64_t> DigestParts() {
  std::map<std::string, uint64_t> parts;
  if (const ProfileBase* profile = Profile()) {
    for (const DataCollection* collection : profile->Collections()) {
      Hash hash;
      hash.Add(collection->Serialize().Dump());
      parts.emplace("records/" + NameOf(collection->Type()), hash.value);
    }
  }
  std::map<std::string, int> named;
  for (const SceneObject* root : Scene::Roots()) {
    Hash hash;
    hash.Add(*root);
    // A trace line keeps one part to a field, as name=digest.
    std::string name = root->name;
    std::ranges::replace_if(
        name, [](char letter) { return letter == '\t' || letter == '\n' || letter == '='; }, '_');
    // The count is of cleaned names, so roots "a=b" and "a_b" become "a_b" and "a_b[1]".
    if (const int earlier = named[name]++; earlier > 0) name += fmt::format("[{}]", earlier);
    parts.emplace(std::move(name), hash.value);
  }
  return parts;
}

}  // namespace Qavo::Drive
