#pragma once

#include <string>
#include <vector>

#include "core/messages/bus.h"
#include "core/types/platform_type.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Qavo {

// When an instantiator creates its objects.
NAMED_ENUM(Method, None = 0, WhenCreated = 1, WhenStarted = 2);

// Creates one object from each template of a resource folder, in the order of their paths, named like its
// template. The folder is the game's and common's together (the game's file of a name wins), so common can
// hold a standard set that each game adds to or replaces in part, and drops from with `without`. The
// templates of the folders in `also` join in where the folder has none of their name, and then all go in the
// order of names.
class Instantiator : public Component, public Sender {
 public:
  static void Describe(Fields<Instantiator>& fields);

  // Adds one to `target`. Nothing is created until it starts.
  static Instantiator* Create(SceneObject* target, std::string path);

  void Instantiate();
  // The created objects and this component, at the end of the frame.
  void DestroyAll();

  // Creates the objects and gives each one's T; null where there is none.
  template <class T>
  std::vector<T*> InstantiateAll() {
    Instantiate();
    std::vector<T*> found;
    for (SceneObject* object : instantiated) {
      found.push_back(object ? object->GetComponent<T>() : nullptr);
      if (object && !found.back())
        Log::Info("Instantiated object '{}' has not component '{}'", object->name, ShortName(typeid(T)));
    }
    return found;
  }

  std::string path = "UI/Battle";
  bool setParent = true;  // under this object, rather than at the scene's root
  bool check = false;     // skip a template when an active object has its name
  Method method = Method::WhenStarted;
  std::vector<std::string> also;     // more folders, such as the standard set of one kind of game
  std::vector<std::string> without;  // names of templates that are not made

  // The templates that Instantiate makes, in its order.
  std::vector<SceneObject*> Sources() const;

  std::vector<Handle<SceneObject>> instantiated;  // a skipped template leaves its slot empty

 private:
  void OnCreated() override;
  void Start() override;

  bool dismissed = false;
};

// Keeps its object across scene loads.
class DontDestroyScript : public Component {
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
};

// Deactivates its object, when it starts, on every platform that is not listed.
class PlatformEnabler : public Component {
 public:
  static void Describe(Fields<PlatformEnabler>& fields);

  std::vector<PlatformType> platforms;

 private:
  void Start() override;
};

}  // namespace Qavo
