#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {
extern uint32_t* generations;
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}  // namespace Detail

// Names one object for ever: a slot is reused, its generation is not.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool Alive() const { return Detail::generations[index] == generation; }
  bool operator==(const ObjectId&) const = default;
};

// Anything that a weak handle, a signal or a message parameter can point at.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}  // a copy is another object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Identity() const { return identity; }
  // Shares in this object's ownership; nothing for what the scene or the stack owns.
  virtual std::shared_ptr<Object> Share() { return nullptr; }

 protected:
  // Empties every handle ahead of the destructor.
  void Expire();

 private:
  ObjectId identity;
};

template <class T>
using Shared = std::shared_ptr<T>;

// An object that lives as long as somebody holds it: assets, records, prices.
// Make them with std::make_shared.
class SharedObject : public Object, public std::enable_shared_from_this<SharedObject> {
 public:
  std::shared_ptr<Object> Share() final { return weak_from_this().lock(); }

  // Where the resource store loaded it from, without extension; empty for all other objects.
  std::string_view AssetPath() const { return assetPath ? std::string_view(*assetPath) : ""; }
  // The last step of AssetPath().
  std::string_view AssetName() const;
  void SetAssetPath(std::string_view path);

 private:
  std::shared_ptr<const std::string> assetPath;
};

// The Object behind a pointer to a class or to an interface.
template <class T>
Object* ToObject(T* pointer) {
  auto* writable = const_cast<std::remove_const_t<T>*>(pointer);
  if constexpr (std::is_convertible_v<decltype(writable), Object*>) {
    return writable;
  } else {
    return dynamic_cast<Object*>(writable);
  }
}

// Shared ownership of a SharedObject from a plain pointer to any of its classes or interfaces.
template <class T>
Shared<T> SharedFrom(T* pointer) {
  Object* object = ToObject(pointer);
  auto owner = object ? object->Share() : nullptr;
  return owner ? Shared<T>(std::move(owner), pointer) : nullptr;
}

// A type test that non-template code can carry: the object as a T, or null.
using Caster = void* (*)(Object*);
template <class T>
void* CastTo(Object* object) {
  return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(object));
}

// A pointer that owns nothing and reads as null once its target is destroyed. T is an Object, or an
// interface that an Object implements. Using an empty handle with -> or * throws; the scene reports
// that as a fault and carries on with the next hook.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target) {
    if (Object* object = ToObject(target)) id = object->Identity();
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : target(other.Get()), id(other.Identity()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Shared<U>& shared) : Handle(shared.get()) {}

  T* Get() const { return id.Alive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!id.Alive()) Detail::ThrowEmptyHandle(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  ObjectId Identity() const { return id; }

 private:
  T* target = nullptr;
  ObjectId id;
};

// A class's name with its namespaces, and without them.
std::string QualifiedName(const std::type_info& type);
std::string ShortName(const std::type_info& type);

}  // namespace Engine
