/*
 * Keeps the table of described classes and uses it to read objects from JSON, copy them and look
 * them up by name or C++ type. NewTypeInfo creates an entry, its description fills it with fields
 * and operations, and RegisterType then makes it known to content by name. Read and Copy work on
 * raw memory through the stored offsets, so the pointer passed in must fit the TypeInfo.
 */
#include "engine/content/types.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/content/fields.h"

namespace Engine {
namespace {

struct Registry {
  // Owns the entries. Growing the map doesn't move them, so the pointers in byName and those
  // handed out stay valid.
  std::unordered_map<std::type_index, TypeInfo> byType;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void TypeInfo::Read(void* object, const Json& json, Reader& reader) const {
  if (!json.IsObject()) return reader.Expected("an object with the fields of " + name, json);
  // Keys without a field are reported with the list of known ones, but the fields that do match
  // are still read afterwards.
  for (const auto& [key, value] : json.Members()) {
    if (value.IsNull() || std::ranges::find(fields, key, &FieldInfo::name) != fields.end()) continue;
    std::vector<std::string> known;
    for (const FieldInfo& field : fields) known.emplace_back(field.name);
    reader.Unknown("field of " + name, key, known);
  }
  for (const FieldInfo& field : fields) {
    const Json& value = json[field.name];
    // Null is treated as absent: an optional member keeps the value it had, a required one is a
    // fault.
    if (!value.IsNull()) {
      const Reader::Step step(reader, field.name);
      field.read(static_cast<std::byte*>(object) + field.offset, value, reader);
    } else if (field.required) {
      reader.Fault(fmt::format("the field \"{}\" is required", field.name));
    }
  }
  // Runs even after faults in single fields, so afterLoad may meet members that were not set.
  if (afterLoad) afterLoad(object);
}

void TypeInfo::Copy(void* to, const void* from, const Cloner& cloner) const {
  for (const FieldInfo& field : fields) {
    field.copy(static_cast<std::byte*>(to) + field.offset, static_cast<const std::byte*>(from) + field.offset,
               cloner);
  }
  if (afterLoad) afterLoad(to);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view wanted) const {
  // From the back, so that a class's own operation hides its base's.
  const auto found = std::find_if(operations.rbegin(), operations.rend(),
                                  [&](const OperationInfo& operation) { return operation.name == wanted; });
  return found != operations.rend() ? &*found : nullptr;
}

void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
  // Base offsets count from the base's start: a field at 8 in a base that lies at 16 is at 24
  // here.
  for (const FieldInfo& field : base.fields) fields.emplace_back(field).offset += offset;
  for (const OperationInfo& operation : base.operations) operations.emplace_back(operation).offset += offset;
}

TypeInfo& Detail::NewTypeInfo(const std::type_info& type) {
  TypeInfo& info = TheRegistry().byType[type];
  info.name = ShortName(type);
  return info;
}

void Detail::RegisterType(const TypeInfo& info, const std::type_info& type) {
  TheRegistry().byName[info.name] = &info;
  // The second name still finds the class after a later one has taken over its short name.
  TheRegistry().byName[QualifiedName(type)] = &info;
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto& byName = TheRegistry().byName;
  const auto found = byName.find(name);
  return found != byName.end() ? found->second : nullptr;
}

const TypeInfo* Types::Find(const std::type_info& type) {
  const auto& byType = TheRegistry().byType;
  const auto found = byType.find(type);
  return found != byType.end() ? &found->second : nullptr;
}

// Holds a class under both its short and its qualified name where these differ, in sorted order.
std::vector<std::string> Types::Names() {
  std::vector<std::string> names;
  for (const auto& [name, info] : TheRegistry().byName) names.push_back(name);
  return names;
}

}  // namespace Engine
