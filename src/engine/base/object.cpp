/*
 * Gives every Object a slot and a generation, by which handles tell whether their target still
 * lives, and turns type information into readable names. Construction takes a freed slot or adds
 * one; expiry raises the slot's generation, so ids that carry the old number stop matching.
 */
#include "engine/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Slot 0 is never handed out and never has generation 0, so a default id is not alive.
uint32_t noSlots[1] = {1};

struct Slots {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> unused;
};

// Never destroyed: static objects give their slots back after main has returned.
Slots& TheSlots() {
  static Slots* slots = std::make_unique<Slots>().release();
  return *slots;
}

}  // namespace

constinit uint32_t* Detail::generations = noSlots;

void Detail::ThrowEmptyHandle(const std::type_info& pointerType) {
  throw std::logic_error("used an empty handle (" + QualifiedName(pointerType) + ")");
}

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    identity.index = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    // Growing the vector may move its storage, and ObjectId::Alive reads through this pointer.
    Detail::generations = slots.generations.data();
  } else {
    identity.index = slots.unused.back();
    slots.unused.pop_back();
  }
  identity.generation = slots.generations[identity.index];
}

Object::~Object() {
  Expire();
  TheSlots().unused.push_back(identity.index);
}

void Object::Expire() {
  // The slot is handed back only by the destructor, so after an early Expire nobody else has its
  // index and the second call does nothing.
  if (identity.Alive()) ++Detail::generations[identity.index];
}

std::string_view SharedObject::AssetName() const {
  const std::string_view path = AssetPath();
  return path.substr(path.rfind('/') + 1);
}

void SharedObject::SetAssetPath(std::string_view path) { assetPath = std::make_shared<std::string>(path); }

std::string QualifiedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string ShortName(const std::type_info& type) {
  std::string name = QualifiedName(type);
  // Searches back from the first '<', so colons in template arguments don't count:
  // "Engine::Handle<Engine::Object>" becomes "Handle<Engine::Object>".
  const size_t colon = name.rfind(':', name.find('<'));
  return name.substr(colon + 1);
}

}  // namespace Engine
