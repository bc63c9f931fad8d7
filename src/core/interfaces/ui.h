#pragma once

#include <optional>

#include "core/registry/registry.h"
#include "core/types/page.h"
#include "engine/base/math.h"

namespace Engine {
class Canvas;
class SceneObject;
}  // namespace Engine

namespace Qavo {

// The UI hub. Its Reaction passes a message on to its subscribers and may change the page; its Event only
// passes it on.
class IUI : public virtual IStatic {
 public:
  static constexpr StaticType kKey = StaticType::UI;

  virtual SceneObject* Root() const = 0;
  // The page last requested or mapped from a message.
  virtual Page CurrentPage() const = 0;
  // The page of the last SetPage that the hub sent or passed on, whoever asked for it, and the one it
  // replaced: what the windows were last told to show.
  virtual Page ShownPage() const = 0;
  virtual Page PageShownBefore() const = 0;
  // Screen pixels per UI unit.
  virtual float K() const = 0;
  virtual Canvas* GetCanvas() const = 0;
  virtual Vec2 ReferencedResolution() const = 0;
  // The last ShowWarning, until a toast takes it. One sent while no toast is there, as at the end of loading,
  // is thus shown by the next toast that starts.
  virtual std::optional<Parameters> TakeUnshownWarning() = 0;
};

}  // namespace Qavo
