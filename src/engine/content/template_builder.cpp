/*
 * Turns an expanded template into a tree of scene objects. Build has the JSON expanded, lets Shape
 * create the objects and components from the root down, and only then has ReadFields fill in the
 * components. Between the two passes the pending list keeps each attached component with a pointer
 * to its JSON. Plain properties such as position are set in the first pass already.
 */
#include <cctype>
#include <set>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

// Two passes: every object and component exists before any field is read, so links can point anywhere.
class Builder {
 public:
  explicit Builder(Reader& reader) : reader(reader) {}

  SceneObject* Shape(Json& json, SceneObject* parent) {
    SceneObject* object = Lifecycle::NewObject(json["name"].AsString(), parent, true);
    for (auto& [key, value] : json.Members()) {
      // A null member counts as absent, so a null laid over an inherited component leaves that
      // component out.
      if (value.IsNull() || key == "name" || key == "children" || key == "remove" || key == "index") continue;
      reader.place = object->Path();
      // The first letter decides: "Button" is taken for a component, "position" for a property of
      // the object.
      if (std::isupper(static_cast<unsigned char>(key[0]))) {
        AddComponent(*object, key, value);
      } else {
        SetProperty(*object, key, value);
      }
    }
    if (Json* children = json.Find("children")) {
      for (Json& child : children->Items()) {
        if (child["remove"].AsBool()) continue;
        SceneObject* made = Shape(child, object);
        // Later siblings don't exist yet, so the index is a place among the children made so far.
        if (child["index"].IsInt()) made->SetSiblingIndex(static_cast<int>(child["index"].AsInt()));
      }
    }
    return object;
  }

  void ReadFields() {
    for (const auto& [component, json] : pending) {
      reader.object = component->Owner();
      reader.place = reader.object->Path() + ": " + component->ClassInfo().name;
      // "enabled" and "startOrder" belong to the component rather than to its described fields.
      // Taking them out keeps TypeInfo::Read from reporting them as unknown.
      if (const Json on = json->Take("enabled"); !on.IsNull()) component->SetEnabled(Read<bool>(on));
      if (const Json order = json->Take("startOrder"); !order.IsNull())
        component->startOrder = Read<int>(order);
      // The cast to void* gives the start of the whole object, from which the field offsets are
      // measured; a Component* may point elsewhere inside it.
      component->ClassInfo().Read(dynamic_cast<void*>(component), *json, reader);
    }
  }

 private:
  template <class T>
  T Read(const Json& json) {
    T value{};
    Codec<T>::Read(value, json, reader);
    return value;
  }

  // "Class#2" tells two components of one class apart.
  void AddComponent(SceneObject& object, std::string_view key, Json& fields) {
    const std::string_view name = key.substr(0, key.find('#'));
    const TypeInfo* type = Types::Find(name);
    std::unique_ptr<Object> made = type && type->makeUnique ? type->makeUnique() : nullptr;
    // One check covers an unknown name, a type that can't be made this way and a class that is no
    // component: in each case the cast gives null.
    if (!dynamic_cast<Component*>(made.get())) return reader.Unknown("component", name, Types::Names());
    // A class can be found by its short or its qualified name, so two different keys may mean the
    // same one. The set holds the type's own name, which makes the second key without a "#" fail.
    if (name.size() == key.size() && !unnumbered.emplace(&object, type->name).second) {
      return reader.Fault(
          fmt::format("{0} is there under another spelling; a second one is \"{0}#2\"", type->name));
    }
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    pending.emplace_back(Lifecycle::Attach(object, std::move(component), *type), &fields);
  }

  void SetProperty(SceneObject& object, const std::string& key, const Json& value) {
    const Reader::Step step(reader, key);
    if (key == "tag") {
      object.tag = Read<std::string>(value);
    } else if (key == "layer") {
      object.SetLayer(ReadLayer(value, reader));
    } else if (key == "active") {
      Lifecycle::SetActiveQuietly(object, Read<bool>(value));
    } else if (key == "position") {
      object.SetLocalPosition(Read<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(Read<Quat>(value));
    } else if (key == "scale") {
      // Two numbers leave the depth unscaled: [2, 3] becomes (2, 3, 1).
      object.SetLocalScale(value.Items().size() == 2 ? Vec3(Read<Vec2>(value), 1) : Read<Vec3>(value));
    } else {
      reader.Unknown("property of an object", key,
                     {"name", "tag", "layer", "active", "position", "rotation", "scale", "children",
                      "extends", "with", "override", "each", "index", "remove"});
    }
  }

  Reader& reader;
  // The Json pointers lead into the tree given to Shape, so it must stay alive and unmoved until
  // ReadFields is done.
  std::vector<std::pair<Component*, Json*>> pending;
  std::set<std::pair<const SceneObject*, std::string>> unnumbered;
};

}  // namespace

SceneObject* Templates::Build(const std::string& path) {
  Reader reader(path);
  Json json = Expand(path, reader);
  if (json.IsNull()) return nullptr;
  Builder builder(reader);
  SceneObject* root = builder.Shape(json, nullptr);
  builder.ReadFields();
  return root;
}

}  // namespace Engine
