/*
 * Turns JSON values into the engine's field types, one ReadField overload for each. A value of the
 * wrong kind is reported through the Reader and does not throw, so reading goes on and one pass
 * can report several mistakes. The scalar readers then leave the field as it was, which preserves
 * its default. The Detail functions serve enums and records, whose type is known only at run time
 * and is reached through EnumTable and TypeInfo.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Fills the first items of `out` from a list of `fewest` to `most` numbers.
bool ReadNumbers(float* out, size_t fewest, size_t most, const Json& json, Reader& reader) {
  // The whole list is checked before the first write, so a refused list leaves `out` untouched. A
  // list shorter than `most` leaves the remaining items at what the caller put there.
  const std::vector<Json>& items = json.Items();
  if (items.size() < fewest || items.size() > most || !std::ranges::all_of(items, &Json::IsNumber)) {
    reader.Expected(fmt::format("a list of {} numbers", most), json);
    return false;
  }
  for (const Json& item : items) *out++ = static_cast<float>(item.AsDouble());
  return true;
}

// Lets spellings that differ in case or hyphens match: "Top-Left" and "topLeft" both become
// "topleft". The letters are unsigned because std::tolower is undefined for negative values other
// than EOF.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const unsigned char letter : name) {
    if (letter != '-') folded += static_cast<char>(std::tolower(letter));
  }
  return folded;
}

template <class Vector>
void ReadVector(Vector& value, size_t fewest, const Json& json, Reader& reader) {
  // A single number fills every component, so 2 gives a Vec3 of (2, 2, 2). For a list, this line
  // also settles the components that a shorter one leaves out, such as z in [1, 2].
  value = Vector(static_cast<float>(json.AsDouble()));
  if (!json.IsNumber()) ReadNumbers(&value.x, fewest, Vector::length(), json, reader);
}

}  // namespace

void ReadField(bool& value, const Json& json, Reader& reader) {
  if (!json.IsBool()) return reader.Expected("true or false", json);
  value = json.AsBool();
}

void ReadField(int& value, const Json& json, Reader& reader) {
  // A number such as 3000000000 is whole but does not fit an int, and is refused rather than
  // wrapped.
  if (!json.IsInt() || !std::in_range<int>(json.AsInt())) return reader.Expected("a whole number", json);
  value = static_cast<int>(json.AsInt());
}

void ReadField(int64_t& value, const Json& json, Reader& reader) {
  if (!json.IsInt()) return reader.Expected("a whole number", json);
  value = json.AsInt();
}

void ReadField(float& value, const Json& json, Reader& reader) {
  // Tested as a double, before narrowing: 1e39 is beyond a float's range of about 3.4e38.
  const bool fits = std::abs(json.AsDouble()) <= std::numeric_limits<float>::max();
  if (!json.IsNumber() || !fits) return reader.Expected("a number", json);
  value = static_cast<float>(json.AsDouble());
}

void ReadField(double& value, const Json& json, Reader& reader) {
  if (!json.IsNumber()) return reader.Expected("a number", json);
  value = json.AsDouble();
}

void ReadField(std::string& value, const Json& json, Reader& reader) {
  if (!json.IsString()) return reader.Expected("a text", json);
  value = json.AsString();
}

void ReadField(Json& value, const Json& json, Reader&) { value = json; }
void ReadField(Vec2& value, const Json& json, Reader& reader) { ReadVector(value, 2, json, reader); }
// Two numbers are enough here, so that flat positions need no z.
void ReadField(Vec3& value, const Json& json, Reader& reader) { ReadVector(value, 2, json, reader); }
void ReadField(Vec4& value, const Json& json, Reader& reader) { ReadVector(value, 4, json, reader); }

void ReadField(Area& value, const Json& json, Reader& reader) {
  float n[4] = {};
  if (ReadNumbers(n, 4, 4, json, reader)) value = {n[0], n[1], n[2], n[3]};
}

void ReadField(Quat& value, const Json& json, Reader& reader) {
  // A lone number is the third angle: 90 means Euler(0, 0, 90). A list must give all three.
  float n[3] = {0, 0, static_cast<float>(json.AsDouble())};
  if (json.IsNumber() || ReadNumbers(n, 3, 3, json, reader)) value = Euler(n[0], n[1], n[2]);
}

void ReadField(Color& value, const Json& json, Reader& reader) {
  // Three numbers leave the last item at 1, so [1, 0.5, 0] is opaque.
  float n[4] = {1, 1, 1, 1};
  if (json.IsArray()) {
    if (ReadNumbers(n, 3, 4, json, reader)) value = {n[0], n[1], n[2], n[3]};
  } else if (const auto parsed = Color::Parse(json.AsString())) {
    value = *parsed;
  } else {
    reader.Expected("a colour such as \"#FF8800\"", json);
  }
}

void ReadField(Curve& value, const Json& json, Reader& reader) {
  if (json.IsNumber()) {
    // A lone number becomes a single key at time 0.
    value = Curve::Linear({Vec2(0, json.AsDouble())});
    return;
  }
  if (!json.IsArray()) return reader.Expected("a list of [time, value] keys", json);
  std::vector<Vec2> points;
  std::vector<Vec4> keys;
  for (const Json& item : json.Items()) {
    float n[4] = {};
    if (!ReadNumbers(n, 2, 4, item, reader)) return;
    // Equal times pass, so two keys may share a moment; only a step back is refused. `value` is
    // not assigned until all keys have been read, so a bad key leaves the old curve whole.
    if (!points.empty() && n[0] < points.back().x) return reader.Expected("keys by rising time", json);
    points.emplace_back(n[0], n[1]);
    keys.emplace_back(n[0], n[1], n[2], n[3]);
  }
  value = Curve::Linear(points);
  // Linear has set up every key from its time and value alone. Those written with a third or
  // fourth number are now replaced by what was written, with 0 for a missing fourth. This relies
  // on Linear giving one key per point, in the same order.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (json.Items()[i].Items().size() > 2) value.keys[i] = {keys[i].x, keys[i].y, keys[i].z, keys[i].w};
  }
}

// An unknown name is reported together with the declared layers, and the negative index is still
// returned.
int ReadLayer(const Json& json, Reader& reader) {
  const int layer = Layers::Index(json.AsString());
  if (layer < 0) reader.Unknown("layer", json.AsString(), Layers::Names());
  return layer;
}

void ReadField(LayerMask& value, const Json& json, Reader& reader) {
  value = json.AsString() == "all" ? LayerMask::All() : LayerMask();
  // A lone name other than "all" is read here. A list skips this step and starts from the empty
  // mask, to which the loop below adds each name, so an empty list selects no layer.
  if (!json.IsArray() && value.bits == 0) value = LayerMask::Only(ReadLayer(json, reader));
  for (const Json& name : json.Items()) value = value | LayerMask::Only(ReadLayer(name, reader));
}

void ReadField(Template& value, const Json& json, Reader& reader) {
  ReadField(value.path, json, reader);
  // Checked while reading, so that a wrong path is reported where it is written and not at first
  // use. An empty path is allowed and means no template.
  if (!value.path.empty() && !Resources::TemplateExists(value.path)) {
    reader.Unknown("template", value.path, Resources::List("", ".json"));
  }
}

int32_t Detail::ReadEnum(const EnumTable& table, const std::type_info& type, const Json& json,
                         Reader& reader) {
  // The table's own parsing comes first; the looser comparison is only for texts that it does not
  // accept.
  if (const auto value = table.Parse(json.AsString())) return *value;
  std::vector<std::string> names;
  for (const auto& member : table.members) {
    if (json.IsString() && Folded(member.name) == Folded(json.AsString())) return member.value;
    names.emplace_back(member.name);
  }
  // A value that is not a text is shown as its JSON, so that the message still says what was
  // found. The 0 returned afterwards need not be a member of the enum.
  reader.Unknown(ShortName(type), json.IsString() ? json.AsString() : json.Dump(), names);
  return 0;
}

const TypeInfo* Detail::TakeClass(Json& record, const TypeInfo* fallback, Reader& reader) {
  const Json name = record.Take("class");
  // The fallback serves only records that name no class. A misspelt name is an error and does not
  // quietly become the fallback, and a class that cannot make shared objects is refused either
  // way.
  const TypeInfo* type = name.IsNull() ? fallback : Types::Find(name.AsString());
  if (type && type->makeShared) return type;
  if (name.IsNull()) {
    reader.Fault("the record needs a \"class\"");
  } else {
    reader.Unknown("class of records", name.AsString(), Types::Names());
  }
  return nullptr;
}

Shared<SharedObject> Detail::ReadRecord(const Json& json, const TypeInfo* fallback, Reader& reader) {
  // A bare list stands for a collection's "items".
  Json fields = json.IsArray() ? Json::Object({{"items", json}}) : json;
  const TypeInfo* type = TakeClass(fields, fallback, reader);
  if (!type) return nullptr;
  Shared<SharedObject> record = type->makeShared();
  // Read works on an untyped pointer, so it is given the start of the complete object, which may
  // differ from the address of its SharedObject base. CopyRecord does the same for both of its
  // objects.
  type->Read(dynamic_cast<void*>(record.get()), fields, reader);
  return record;
}

Shared<Object> Detail::CopyRecord(Object* record, const Cloner& cloner) {
  const auto* original = dynamic_cast<SharedObject*>(record);
  // Only a record without an asset path is copied; one with a path, like a null record, gives
  // null. The lookup uses the object's dynamic type, so a derived record is copied whole.
  const TypeInfo* type = original && original->AssetPath().empty() ? Types::Find(typeid(*original)) : nullptr;
  if (!type || !type->makeShared) return nullptr;
  Shared<SharedObject> copy = type->makeShared();
  type->Copy(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(original), cloner);
  return copy;
}

void Detail::ReportMissingAsset(const Json& json, const std::type_info& type, Reader& reader) {
  // Lists the store's resources as candidates for the name that was not found.
  reader.Unknown(ShortName(type), json.AsString(), Resources::List(""));
}

}  // namespace Engine
