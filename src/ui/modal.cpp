/*
 * Remembers the box opened last and the frame it closed in.
 */
#include "ui/modal.h"

namespace Qavo::Modal {
namespace {

Handle<Component> latest;
std::optional<int64_t> closedAtFrame;

}  // namespace

void Opened(Component* box) {
  latest = box;
  closedAtFrame.reset();
}

void Closed(Component* box) {
  if (latest.Get() == box) closedAtFrame = Time::Frame();
}

bool KeepsCancelFrom(const Component* listener) {
  // A box closed in frame 100 still holds the key in that frame, even if its object is already
  // inactive.
  return latest && latest.Get() != listener && (latest->Owner()->Active() || closedAtFrame == Time::Frame());
}

}  // namespace Qavo::Modal
