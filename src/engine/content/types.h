#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/parameters.h"

namespace Engine {

class Cloner;
class EnumTable;
class Json;
class Reader;
struct ResourceFile;

// How a member of type T is read from content and copied into a clone; see fields.h.
template <class T>
struct Codec;

struct FieldInfo {
  std::string_view name;
  ptrdiff_t offset;
  bool required;
  void (*read)(void* member, const Json& json, Reader& reader);
  void (*copy)(void* to, const void* from, const Cloner& cloner);
  // The member's own type, for code that stores records in a form of its own (an enumeration's is its
  // number).
  const std::type_info* type = nullptr;
  const EnumTable* members = nullptr;  // an enumeration's, and null for any other type
};

struct OperationInfo {
  std::string_view name;
  ptrdiff_t offset;
  std::function<void(void* object, const Parameters& parameters)> invoke;
  Value (*readArgument)(const Json& json, Reader& reader);  // null when it takes none
};

// What content knows of a class. Its `void*` arguments point at a whole object of that very class.
struct TypeInfo {
  void Read(void* object, const Json& json, Reader& reader) const;
  void Copy(void* to, const void* from, const Cloner& cloner) const;
  const OperationInfo* FindOperation(std::string_view wanted) const;
  void Inherit(const TypeInfo& base, ptrdiff_t offset);

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  void (*afterLoad)(void* object) = nullptr;
  std::unique_ptr<Object> (*makeUnique)() = nullptr;  // components
  Shared<SharedObject> (*makeShared)() = nullptr;     // records and data assets
};

template <class T>
const TypeInfo& TypeOf();

// Names the authored members of T, once; loading, cloning and checking all follow from it:
//   static void Describe(Fields<PanelGift>& fields) {
//     fields.Base<UIBase>().Required("button", &PanelGift::button).Operation("Take", &PanelGift::Take);
//   }
// A class without a Describe of its own has its base's. One with a public `void AfterLoad()` has that
// called after its fields were read, and again on each copy. A clone gets described members only.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& type) : type(type) {}

  template <class B>
  Fields& Base() {
    type.Inherit(TypeOf<B>(), OffsetOf<B>());
    return *this;
  }
  template <class M, class C>
  Fields& Required(std::string_view name, M C::*member) {
    return Add<M>(name, OffsetOf<C>() + MemberOffset(member), true);
  }
  template <class M, class C>
  Fields& Optional(std::string_view name, M C::*member) {
    return Add<M>(name, OffsetOf<C>() + MemberOffset(member), false);
  }

  // A method that templates can bind to an event. Its one argument, if any, is the template's
  // "argument", or else the event's value of that type.
  template <class R, class C>
  Fields& Operation(std::string_view name, R (C::*method)()) {
    type.operations.push_back({name, OffsetOf<C>(), [method](void* self, const Parameters&) {
                                 (static_cast<C*>(self)->*method)();
                               }});
    return *this;
  }
  template <class R, class C, class A>
  Fields& Operation(std::string_view name, R (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    using Argument = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    type.operations.push_back({name, OffsetOf<C>(),
                               [method](void* self, const Parameters& parameters) {
                                 (static_cast<C*>(self)->*method)(parameters.Get<Argument>());
                               },
                               &ReadArgument<Argument>});
    return *this;
  }

 private:
  // A field is kept as its byte offset within T, so that one plain table serves every class. Two things make
  // that offset. First, where the base B that declares a member starts within T: a cast of an address that is
  // never dereferenced, which holds only when the base is not virtual (its place is then fixed at compile
  // time).
  template <class B>
  static ptrdiff_t OffsetOf() {
    static_assert(
        requires(B* base) { static_cast<T*>(base); }, "a described base must not be virtual");
    alignas(T) static std::byte place[sizeof(T)];
    return reinterpret_cast<std::byte*>(static_cast<B*>(reinterpret_cast<T*>(place))) - place;
  }
  // Second, where the member lies within B. The Itanium C++ ABI, which g++ and clang follow on every platform
  // we build for, stores a pointer to a data member as exactly that offset (with -1 for null).
  template <class M, class C>
  static ptrdiff_t MemberOffset(M C::*member) {
    static_assert(sizeof(member) == sizeof(ptrdiff_t),
                  "a pointer to a data member is not a plain offset here");
    return std::bit_cast<ptrdiff_t>(member);
  }
  template <class M>
  Fields& Add(std::string_view name, ptrdiff_t offset, bool required) {
    type.fields.push_back(Codec<M>::Field(name, offset, required));
    return *this;
  }
  template <class A>
  static Value ReadArgument(const Json& json, Reader& reader) {
    return Codec<A>::ReadValue(json, reader);
  }

  TypeInfo& type;
};

// A class of assets that are files of their own format rather than JSON.
template <class T>
concept FileAsset = requires(const ResourceFile& file) {
  T::kExtensions;
  T::FromFile(file);
};

namespace Detail {

template <class B>
B* DescribedClass(void (*)(Fields<B>&));

TypeInfo& NewTypeInfo(const std::type_info& type);
void RegisterType(const TypeInfo& info, const std::type_info& type);
void RegisterFileAsset(std::string_view extension, Shared<SharedObject> (*load)(const ResourceFile&));

template <class T>
const TypeInfo& BuildTypeInfo() {
  TypeInfo& type = NewTypeInfo(typeid(T));
  Fields<T> fields(type);
  if constexpr (requires { DescribedClass(&T::Describe); }) {
    using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
    if constexpr (std::is_same_v<Described, T>) {
      T::Describe(fields);
    } else {
      fields.template Base<Described>();
    }
  }
  if constexpr (requires(T& object) { object.AfterLoad(); }) {
    type.afterLoad = [](void* object) { static_cast<T*>(object)->AfterLoad(); };
  }
  if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<SharedObject, T>) {
    // Through a unique_ptr to the base, so that all classes share one kind of control block.
    type.makeShared = [] {
      return Shared<SharedObject>(std::unique_ptr<SharedObject>(std::make_unique<T>()));
    };
  } else if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
    type.makeUnique = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
  }
  return type;
}

template <class T>
void RegisterOne() {
  if constexpr (FileAsset<T>) {
    for (const std::string_view extension : T::kExtensions) {
      RegisterFileAsset(extension,
                        [](const ResourceFile& file) -> Shared<SharedObject> { return T::FromFile(file); });
    }
  }
  RegisterType(TypeOf<T>(), typeid(T));
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = Detail::BuildTypeInfo<T>();
  return type;
}

namespace Types {

// Lets content name these components, records and assets by their class names. Of two classes with
// one name the later wins, so a game's own hides a shared one, which is still "Qavo::WindowShop".
template <class... T>
void Register() {
  (Detail::RegisterOne<T>(), ...);
}

const TypeInfo* Find(std::string_view name);
// Null for a class that was never described or registered.
const TypeInfo* Find(const std::type_info& type);
std::vector<std::string> Names();

}  // namespace Types
}  // namespace Engine
