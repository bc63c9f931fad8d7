#include "engine/widgets/modal.h"

#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace Engine::Modal {
namespace {

struct Box {
  Handle<Component> box;
  std::optional<int64_t> closedAtFrame;

  bool HoldsKey() const {
    if (!box) return false;
    return closedAtFrame ? *closedAtFrame == Time::Frame() : box->Owner()->Active();
  }
};

std::vector<Box> boxes;  // in the order they opened

}  // namespace

void Opened(Component* box) {
  std::erase_if(boxes, [box](const Box& entry) {
    return !entry.box || entry.box.Get() == box || (entry.closedAtFrame && !entry.HoldsKey());
  });
  boxes.push_back({box, std::nullopt});
}

void Closed(Component* box) {
  for (Box& entry : boxes)
    if (entry.box.Get() == box && !entry.closedAtFrame) entry.closedAtFrame = Time::Frame();
}

bool KeepsCancelFrom(const Component* listener) {
  for (auto entry = boxes.rbegin(); entry != boxes.rend(); ++entry)
    if (entry->HoldsKey()) return entry->box.Get() != listener;
  return false;
}

}  // namespace Engine::Modal
