#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/object.h"

namespace Engine {

namespace Detail {

// Its address identifies a type of Value.
struct ValueType {
  const std::type_info& info;
  std::string (*print)(const void* value);
};

template <class T>
std::string PrintValue(const void* value) {
  const T& typed = *static_cast<const T*>(value);
  if constexpr (std::is_same_v<T, std::string>) {
    return typed;
  } else if constexpr (std::is_arithmetic_v<T> || NamedEnum<T>) {
    return fmt::format("{}", typed);
  } else {
    return ShortName(typeid(T));
  }
}

template <class T>
inline constexpr ValueType kValueType{typeid(T), &PrintValue<T>};

// For the ways of referring to an object: its class, and how to make the reference.
template <class T>
struct Referent {};
template <class T>
struct Referent<T*> {
  using Class = T;
  static T* From(T* object) { return object; }
};
template <class T>
struct Referent<Handle<T>> {
  using Class = T;
  static Handle<T> From(T* object) { return object; }
};
template <class T>
  requires std::is_polymorphic_v<T>
struct Referent<Shared<T>> {
  using Class = T;
  static Shared<T> From(T* object) { return SharedFrom(object); }
};

template <class T>
concept ObjectReference = requires { typename Referent<T>::Class; };

// Asking for a class or an interface by its bare name gives a pointer.
template <class T>
using Readable = std::conditional_t<std::is_polymorphic_v<T>, T*, T>;

}  // namespace Detail

// One value that remembers its exact type: int, int64_t, float, double and every enumeration
// differ, and every kind of text is a std::string. An object (pointer, Handle or Shared) is found
// again by any of its classes and interfaces; a shared one is kept alive, a scene's is held weakly.
// Anything else is copied. Small plain values allocate nothing.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
    requires(!std::is_same_v<T, Value>)
  Value(const T& value) {
    static_assert(!std::is_same_v<T, size_t> && !std::is_same_v<T, long long>, "send an int or an int64_t");
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      SetText(value);
    } else if constexpr (Detail::ObjectReference<T>) {
      SetObject(value ? ToObject(&*value) : nullptr);
    } else {
      static_assert(!std::is_polymorphic_v<T>, "send a pointer to the object");
      type = &Detail::kValueType<T>;
      if constexpr (kFitsInPlace<T>) {
        std::memcpy(bytes, &value, sizeof(T));
      } else {
        owned = std::make_shared<T>(value);
      }
    }
  }

  // Holds nothing, or an object that has been destroyed.
  bool IsNull() const { return !type || (HoldsObject() && !AsObject()); }

  template <class T>
  bool Is() const {
    using Wanted = Detail::Readable<T>;
    if constexpr (Detail::ObjectReference<Wanted>) {
      return dynamic_cast<typename Detail::Referent<Wanted>::Class*>(AsObject()) != nullptr;
    } else {
      return type == &Detail::kValueType<T>;
    }
  }

  // The value, or T's default when it is of another type.
  template <class T>
  Detail::Readable<T> As() const {
    using Wanted = Detail::Readable<T>;
    if constexpr (Detail::ObjectReference<Wanted>) {
      using Referent = Detail::Referent<Wanted>;
      return Referent::From(dynamic_cast<typename Referent::Class*>(AsObject()));
    } else {
      const T* value = Peek<T>();
      return value ? *value : T{};
    }
  }

  // A plain value without a copy; null when it is of another type.
  template <class T>
  const T* Peek() const {
    return type == &Detail::kValueType<T> ? static_cast<const T*>(Address()) : nullptr;
  }

  Object* AsObject() const;
  // For logs: numbers, texts and enumerations as themselves, anything else as its class.
  std::string ToString() const;

 private:
  static constexpr size_t kInPlace = 16;
  template <class T>
  static constexpr bool kFitsInPlace = std::is_trivially_copyable_v<T> && sizeof(T) <= kInPlace;

  bool HoldsObject() const { return type == &Detail::kValueType<Handle<Object>>; }
  const void* Address() const { return owned ? owned.get() : bytes; }
  void SetText(std::string_view text);
  void SetObject(Object* object);

  const Detail::ValueType* type = nullptr;
  alignas(8) std::byte bytes[kInPlace] = {};
  std::shared_ptr<const void> owned;
};

// The values that travel with a message or an event, read by type and occurrence:
//   Parameters parameters{5, "a", 7, this};   parameters.Get<int>(1) == 7
// To nest one list as a single value, wrap it: Parameters{Value(inner)}.
class Parameters {
 public:
  Parameters() = default;
  Parameters(std::initializer_list<Value> values);

  void Add(Value value);
  void Append(const Parameters& others);

  // The index-th value of type T, or T's default. Get<IPrice>() and Get<IPrice*>() give a pointer;
  // Get<Shared<IPrice>>() and Get<Handle<IPrice>>() one that can be kept.
  template <class T>
  Detail::Readable<T> Get(int index = 0) const {
    const Value* value = Find<T>(index);
    return value ? value->As<T>() : Detail::Readable<T>{};
  }
  template <class T>
  bool Has(int index = 0) const {
    return Find<T>(index) != nullptr;
  }
  template <class T>
  const Value* Find(int index = 0) const {
    for (const Value& value : *this) {
      if (value.Is<T>() && index-- == 0) return &value;
    }
    return nullptr;
  }

  size_t size() const { return many.empty() ? count : many.size(); }
  bool empty() const { return size() == 0; }
  const Value* begin() const { return many.empty() ? few.data() : many.data(); }
  const Value* end() const { return begin() + size(); }
  const Value& operator[](size_t position) const { return begin()[position]; }

 private:
  std::array<Value, 4> few;
  std::vector<Value> many;  // holds them all once `few` is outgrown
  size_t count = 0;         // of `few`
};

}  // namespace Engine
