/*
 * Turns the names and fractions of a script into scene objects and screen points. Matches resolves
 * a path among the active objects, VisiblePoint finds where an object shows, and Locate joins the
 * two and asks Pointer whether a tap there would reach the object. Nothing is kept between calls,
 * so a point holds only for the scene as it stood.
 */
#include "drive/targets.h"

#include <cstdio>

#include "drive/failure.h"
#include "drive/words.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widgets.h"

namespace Qavo::Drive {
namespace {

// The view leads into the object's name and must not outlive it.
std::string_view PlainName(const SceneObject& object) {
  return std::string_view(object.name).substr(0, object.name.find("(Clone)"));
}

// An inactive object hides its whole subtree. Parents come before their children, and an index
// such as "Name[2]" counts in this order.
void GatherActive(const std::vector<SceneObject*>& objects, std::vector<SceneObject*>& all) {
  for (SceneObject* object : objects) {
    if (!object->Active()) continue;
    all.push_back(object);
    GatherActive(object->Children(), all);
  }
}

bool IsWidget(const SceneObject& object) { return object.GetComponentInParents<Canvas>() != nullptr; }

bool Reaches(Vec2 point, SceneObject& object) {
  // With no widget at the point, nothing covers it. Under a hit, a world object counts as covered,
  // while a widget is reached through its descendants, its ancestors or a tap target above it.
  SceneObject* hit = Pointer::HitAt(point);
  if (!hit) return true;
  return IsWidget(object) &&
         (hit->IsUnder(&object) || object.IsUnder(hit) || object.IsUnder(Pointer::TapTargetOf(hit)));
}

}  // namespace

std::vector<SceneObject*> ActiveObjects() {
  std::vector<SceneObject*> all;
  GatherActive(Scene::Roots(), all);
  return all;
}

std::vector<SceneObject*> Matches(std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0, so the name is the whole path.
  std::string_view name = path.substr(slash + 1);
  std::optional<size_t> index;
  if (const size_t bracket = name.rfind('['); bracket != name.npos && name.ends_with(']')) {
    index = std::max(0.0, ToNumber(std::string(name.substr(bracket + 1, name.size() - bracket - 2))));
    name = name.substr(0, bracket);
  }

  std::vector<SceneObject*> found = ActiveObjects();
  std::erase_if(found, [&](const SceneObject* object) { return PlainName(*object) != name; });
  if (slash != path.npos) {
    // The part before the last slash may have an index of its own. An object is not above itself,
    // so "A/A" needs two nested objects. This step's index is applied after the filter and counts
    // across all parents together.
    const std::vector<SceneObject*> above = Matches(path.substr(0, slash));
    std::erase_if(found, [&](const SceneObject* object) {
      return std::ranges::none_of(above, [&](auto* top) { return object != top && object->IsUnder(top); });
    });
  }
  if (!index) return found;
  return *index < found.size() ? std::vector{found[*index]} : std::vector<SceneObject*>();
}

std::string PathOf(const SceneObject& object) {
  return (object.Parent() ? PathOf(*object.Parent()) + '/' : "") + std::string(PlainName(object));
}

std::optional<Vec2> ScreenPoint(SceneObject& object) {
  if (IsWidget(object)) return object.Position();
  const Camera* camera = Camera::Main();
  return camera ? std::optional<Vec2>(camera->WorldToScreenPoint(object.Position())) : std::nullopt;
}

std::optional<Vec2> VisiblePoint(SceneObject& object) {
  // Back to front, so the object's own widget comes before those of its children.
  for (const VisibleWidget& widget : VisibleWidgets()) {
    if (widget.object->IsUnder(&object)) return widget.area.Center();
  }
  const Camera* camera = Camera::Main();
  if (IsWidget(object) || !camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(object.Position());
  // A point behind the camera can still project into the screen, so its depth is checked too.
  const bool seen = point.z >= camera->nearPlane && Area::Between({}, Screen::Size()).Contains(point);
  return seen ? std::optional<Vec2>(point) : std::nullopt;
}

std::vector<std::string> TextsOf(SceneObject& object) {
  std::vector<std::string> texts;
  for (const VisibleWidget& widget : VisibleWidgets()) {
    if (!widget.text.empty() && widget.object->IsUnder(&object)) texts.push_back(widget.text);
  }
  return texts;
}

Vec2 Locate(const std::string& target, Cover cover) {
  Vec2 fraction;
  char extra = 0;
  // A third value read means trailing text, so "0.5,0.25x" is taken as a name. Y counts from the
  // top: "0.5,0.25" on a 960x540 screen gives (480, 405) from the bottom left.
  if (std::sscanf(target.c_str(), "%f,%f%c", &fraction.x, &fraction.y, &extra) == 2) {
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
  }
  std::string trouble = "no active object has that name";
  for (SceneObject* object : Matches(target)) {
    const std::optional<Vec2> point = VisiblePoint(*object);
    if (point && (cover == Cover::Allowed || Reaches(*point, *object))) return *point;
    // Reaches fails only when something was hit, so HitAt is not null here. If no match can be
    // reached, the message tells of the last one tried.
    trouble = PathOf(*object) +
              (point ? " is covered by " + PathOf(*Pointer::HitAt(*point)) : " is hidden or off screen");
  }
  throw Failure(fmt::format("expected to reach {}, but {}", target, trouble));
}

}  // namespace Qavo::Drive
