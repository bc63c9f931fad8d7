#pragma once

#include "engine/scene/routine.h"

namespace Engine {
class Component;
}

// The scene's side of routines.
namespace Engine::Scheduler {

enum class Pass { Frame, EndOfFrame, PhysicsStep };

RoutineHandle Start(Component& owner, Routine routine);
// Also ends the routine when that object is destroyed.
void EndWith(const RoutineHandle& routine, ObjectId object);
// Resumes, in the order they were started, the routines whose wait is over.
void Resume(Pass pass);
// Frees the routines that have ended.
void Sweep();
int Count();

}  // namespace Engine::Scheduler
