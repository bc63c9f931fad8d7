/*
 * Resolves the calls written in a template to components and operations, redirects them when the
 * template's objects are cloned, and runs them when the event fires. Names are looked up once, in
 * Read, so Invoke needs only a handle, an offset and a function.
 */
#include "engine/content/bound_event.h"

#include "engine/content/reader.h"
#include "engine/scene/component.h"

namespace Engine {

void BoundCalls::Read(const Json& json, Reader& reader) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) Read(item, reader);
    return;
  }
  const std::string& text = (json.IsObject() ? json["call"] : json).AsString();
  const Json& argument = json["argument"];
  // Allows one member for the call and one more if there is an argument, so any other key is
  // refused.
  if (text.empty() || !reader.object || json.Members().size() > 1u + !argument.IsNull()) {
    return reader.Expected("an operation's name, or its \"call\" and \"argument\"", json);
  }

  const size_t dot = text.rfind('.');
  // Without a dot, npos + 1 wraps to 0 and the whole text is the name.
  const std::string name = text.substr(dot + 1);
  const bool linked = dot != text.npos;
  auto* object = reader.object;
  if (linked)
    object = static_cast<SceneObject*>(
        reader.Link(text.substr(0, dot), &CastTo<SceneObject>, typeid(SceneObject)));
  if (!object) return;

  std::vector<std::string> known;
  // A linked object is searched alone; otherwise the search climbs through the parents, and the
  // first match wins.
  for (; object; object = linked ? nullptr : object->Parent()) {
    for (Component* component : object->Components()) {
      for (const OperationInfo& other : component->ClassInfo().operations) known.emplace_back(other.name);
      const OperationInfo* operation = component->ClassInfo().FindOperation(name);
      if (!operation) continue;
      if (!argument.IsNull() && !operation->readArgument) return reader.Fault(name + " takes no argument");
      calls.push_back(
          {component, operation, argument.IsNull() ? Value() : operation->readArgument(argument, reader)});
      return;
    }
  }
  reader.Unknown("operation", name, known);
}

void BoundCalls::CopyFrom(const BoundCalls& other, const Cloner& cloner) {
  calls = other.calls;
  for (Call& call : calls) {
    // A target that was cloned too gives way to its copy; one without a copy stays as it is. The
    // same goes for an object passed as the argument.
    if (Object* copy = cloner.CopyOf(call.target.Identity())) call.target = static_cast<Component*>(copy);
    const Object* linked = call.argument.AsObject();
    if (Object* copy = linked ? cloner.CopyOf(linked->Identity()) : nullptr) call.argument = copy;
  }
}

void BoundCalls::Invoke(const Parameters& values) const {
  for (const Call& call : calls) {
    Component* target = call.target;
    if (!target) continue;
    // The offset counts from the start of the complete object, which dynamic_cast to void* finds.
    void* self = static_cast<std::byte*>(dynamic_cast<void*>(target)) + call.operation->offset;
    // A bound argument takes the place of all the event's own values.
    call.operation->invoke(self, call.argument.IsNull() ? values : Parameters{call.argument});
  }
}

}  // namespace Engine
