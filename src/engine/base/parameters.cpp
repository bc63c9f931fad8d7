/*
 * Stores texts and object references in a Value, and keeps lists of values in order. A list stays
 * in `few` up to four values; the fifth moves them all into `many`, which is used from then on.
 */
#include "engine/base/parameters.h"

#include <iterator>

namespace Engine {

Object* Value::AsObject() const {
  if (!HoldsObject()) return nullptr;
  Handle<Object> handle;
  std::memcpy(&handle, bytes, sizeof handle);
  return handle;
}

std::string Value::ToString() const {
  if (IsNull()) return "null";
  if (const Object* object = AsObject()) return ShortName(typeid(*object));
  return type->print(Address());
}

void Value::SetText(std::string_view text) {
  type = &Detail::kValueType<std::string>;
  owned = std::make_shared<std::string>(text);
}

void Value::SetObject(Object* object) {
  // Leaves `type` null, so the value reads as null.
  if (!object) return;
  type = &Detail::kValueType<Handle<Object>>;
  const Handle<Object> handle = object;
  std::memcpy(bytes, &handle, sizeof handle);
  // Null for an object without shared ownership, which leaves only the weak handle.
  owned = object->Share();
}

Parameters::Parameters(std::initializer_list<Value> values) {
  if (values.size() > few.size()) {
    many = values;
  } else {
    for (const Value& value : values) few[count++] = value;
  }
}

void Parameters::Add(Value value) {
  if (many.empty() && count < few.size()) {
    few[count++] = std::move(value);
    return;
  }
  if (many.empty()) {
    many.assign(std::make_move_iterator(few.begin()), std::make_move_iterator(few.end()));
    count = 0;
  }
  many.push_back(std::move(value));
}

void Parameters::Append(const Parameters& others) {
  // The size is read once, so a list appended to itself doubles instead of growing without end.
  for (size_t i = 0, total = others.size(); i < total; ++i) Add(others[i]);
}

}  // namespace Engine
