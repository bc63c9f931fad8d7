#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

// Finding on screen what a script names. Points are pixels from the bottom left.
namespace Qavo::Drive {

// The active objects that a path names, in the tree's order. Each step may lie any depth below the one
// before, "(Clone)" does not count, and "Name[2]" keeps only the third match of its step.
std::vector<SceneObject*> Matches(std::string_view path);
std::vector<SceneObject*> ActiveObjects();
std::string PathOf(const SceneObject& object);

// The middle of what shows of the object; nothing when it is hidden or off screen.
std::optional<Vec2> VisiblePoint(SceneObject& object);
// Where the object lies, shown or not; nothing for a world without a camera.
std::optional<Vec2> ScreenPoint(SceneObject& object);
// The visible texts of the object and its descendants.
std::vector<std::string> TextsOf(SceneObject& object);

enum class Cover { Fails, Allowed };
// The point of "X,Y" or of a name. Throws Failure when a finger could not reach it.
Vec2 Locate(const std::string& target, Cover cover = Cover::Fails);

}  // namespace Qavo::Drive
