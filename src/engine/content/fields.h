#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/content/bound_event.h"
#include "engine/content/reader.h"
#include "engine/content/resources.h"
#include "engine/content/types.h"
#include "engine/scene/layers.h"

// The kinds of member that a Describe function can name, and how content writes them:
//   bool, numbers, std::string, Json   as themselves
//   a NAMED_ENUM                       "BottomLeft", or "bottom-left"
//   Vec2, Vec3, Vec4, Area             [x, y, ...]; one number fills a vector; a Vec3's z may be left out
//   Quat                               [pitch, yaw, roll] in degrees, or the roll alone
//   Color                              "#RRGGBB[AA]", a name, or [r, g, b(, a)]
//   Curve                              [[time, value], ...] or [[time, value, inSlope, outSlope], ...]
//   LayerMask                          ["Layer", ...] or "all"
//   vector, array, optional, map       a list (a vector may give its one item bare), or an object
//   a struct with Describe             an object of its fields
//   Handle<T>                          a link within the template; see Reader::Link
//   Template                           the path of a template
//   Shared<T>                          the path of an asset, which stays shared; or a record in place,
//                                      with a "class" unless it is a T, which clones get a copy of
//   BoundEvent                         see BoundCalls
// Another type joins by having `void ReadContent(const Json&, Reader&)` (it is copied by assignment),
// or a `void ReadField(T&, const Json&, Reader&)` in its namespace.
namespace Engine {

void ReadField(bool& value, const Json& json, Reader& reader);
void ReadField(int& value, const Json& json, Reader& reader);
void ReadField(int64_t& value, const Json& json, Reader& reader);
void ReadField(float& value, const Json& json, Reader& reader);
void ReadField(double& value, const Json& json, Reader& reader);
void ReadField(std::string& value, const Json& json, Reader& reader);
void ReadField(Json& value, const Json& json, Reader& reader);
void ReadField(Vec2& value, const Json& json, Reader& reader);
void ReadField(Vec3& value, const Json& json, Reader& reader);
void ReadField(Vec4& value, const Json& json, Reader& reader);
void ReadField(Area& value, const Json& json, Reader& reader);
void ReadField(Quat& value, const Json& json, Reader& reader);
void ReadField(Color& value, const Json& json, Reader& reader);
void ReadField(Curve& value, const Json& json, Reader& reader);
void ReadField(LayerMask& value, const Json& json, Reader& reader);
void ReadField(Template& value, const Json& json, Reader& reader);
// A layer's number from its name.
int ReadLayer(const Json& json, Reader& reader);

namespace Detail {

int32_t ReadEnum(const EnumTable& table, const std::type_info& type, const Json& json, Reader& reader);
// Removes "class" from the record and gives that class, or `fallback`; null after a fault.
const TypeInfo* TakeClass(Json& record, const TypeInfo* fallback, Reader& reader);
Shared<SharedObject> ReadRecord(const Json& json, const TypeInfo* fallback, Reader& reader);
// A copy of a record written in place; null for assets and undescribed classes, which stay shared.
Shared<Object> CopyRecord(Object* record, const Cloner& cloner);
void ReportMissingAsset(const Json& json, const std::type_info& type, Reader& reader);

// What every codec has; `Copy` is plain assignment unless the codec hides it.
template <class T>
struct CodecBase {
  static void Copy(T& to, const T& from, const Cloner&) { to = from; }

  static FieldInfo Field(std::string_view name, ptrdiff_t offset, bool required) {
    return {name,
            offset,
            required,
            [](void* member, const Json& json, Reader& reader) {
              Codec<T>::Read(*static_cast<T*>(member), json, reader);
            },
            [](void* to, const void* from, const Cloner& cloner) {
              Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
            },
            &typeid(T),
            Members()};
  }
  static const EnumTable* Members() {
    if constexpr (NamedEnum<T>) {
      return &TableOf<T>();
    } else {
      return nullptr;
    }
  }
  static Value ReadValue(const Json& json, Reader& reader) {
    T value{};
    Codec<T>::Read(value, json, reader);
    return Value(value);
  }
};

}  // namespace Detail

template <class T>
struct Codec : Detail::CodecBase<T> {
  static constexpr bool kReadsItself =
      requires(T& value, const Json& json, Reader& reader) { value.ReadContent(json, reader); };
  static constexpr bool kHasFunction =
      requires(T& value, const Json& json, Reader& reader) { ReadField(value, json, reader); };
  static constexpr bool kDescribed = !kReadsItself && !kHasFunction && requires { &T::Describe; };

  static void Read(T& value, const Json& json, Reader& reader) {
    if constexpr (NamedEnum<T>) {
      value = static_cast<T>(Detail::ReadEnum(TableOf<T>(), typeid(T), json, reader));
    } else if constexpr (kReadsItself) {
      value.ReadContent(json, reader);
    } else if constexpr (kHasFunction) {
      ReadField(value, json, reader);
    } else {
      static_assert(kDescribed, "content cannot hold this type; see the top of fields.h");
      TypeOf<T>().Read(&value, json, reader);
    }
  }
  static void Copy(T& to, const T& from, const Cloner& cloner) {
    if constexpr (kDescribed) {
      TypeOf<T>().Copy(&to, &from, cloner);
    } else {
      to = from;
    }
  }
  // An operation may take a value, such as a pointer event, that only its event can give.
  static Value ReadValue(const Json& json, Reader& reader) {
    if constexpr (NamedEnum<T> || kReadsItself || kHasFunction || kDescribed) {
      return Detail::CodecBase<T>::ReadValue(json, reader);
    } else if constexpr (std::is_pointer_v<T>) {
      return Codec<Handle<std::remove_pointer_t<T>>>::ReadValue(json, reader);
    } else {
      reader.Fault("this operation's argument cannot be written in a template");
      return {};
    }
  }
};

template <class T>
struct Codec<std::vector<T>> : Detail::CodecBase<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
    const Json* items = json.IsArray() ? json.Items().data() : &json;
    list.clear();
    list.resize(json.IsArray() ? json.Items().size() : 1);
    for (size_t i = 0; i < list.size(); ++i) {
      const Reader::Step step(reader, i);
      if (!items[i].IsNull()) Codec<T>::Read(list[i], items[i], reader);
    }
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Cloner& cloner) {
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], cloner);
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : Detail::CodecBase<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const Json& json, Reader& reader) {
    if (json.Items().size() != N) return reader.Expected("a list of " + std::to_string(N), json);
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(list[i], json.Items()[i], reader);
  }
  static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Cloner& cloner) {
    for (size_t i = 0; i < N; ++i) Codec<T>::Copy(to[i], from[i], cloner);
  }
};

template <class T>
struct Codec<std::optional<T>> : Detail::CodecBase<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    Codec<T>::Read(value.emplace(T{}), json, reader);
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner) {
    from ? Codec<T>::Copy(to.emplace(T{}), *from, cloner) : to.reset();
  }
};

// Keys are texts or enumeration names.
template <class K, class T, class Less>
struct Codec<std::map<K, T, Less>> : Detail::CodecBase<std::map<K, T, Less>> {
  static void Read(std::map<K, T, Less>& map, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected("an object", json);
    map.clear();
    for (const auto& [name, value] : json.Members()) {
      const Reader::Step step(reader, name);
      K key{};
      Codec<K>::Read(key, name, reader);
      if (!value.IsNull()) Codec<T>::Read(map[key], value, reader);
    }
  }
  static void Copy(std::map<K, T, Less>& to, const std::map<K, T, Less>& from, const Cloner& cloner) {
    to.clear();
    for (const auto& [key, value] : from) Codec<T>::Copy(to[key], value, cloner);
  }
};

template <class T>
struct Codec<Handle<T>> : Detail::CodecBase<Handle<T>> {
  static void Read(Handle<T>& link, const Json& json, Reader& reader) {
    link = static_cast<T*>(reader.Link(json, &CastTo<T>, typeid(T)));
  }
  static void Copy(Handle<T>& to, const Handle<T>& from, const Cloner& cloner) {
    Object* copy = cloner.CopyOf(from.Identity());
    to = copy ? Handle<T>(dynamic_cast<T*>(copy)) : from;
  }
};

template <class T>
struct Codec<Shared<T>> : Detail::CodecBase<Shared<T>> {
  static constexpr bool kIsObject = std::is_polymorphic_v<T>;

  static void Read(Shared<T>& value, const Json& json, Reader& reader) {
    if constexpr (!kIsObject) {
      Codec<T>::Read(*(value = std::make_shared<T>()), json, reader);
    } else if (json.IsString() && json.AsString().empty()) {
      value = nullptr;
    } else if (json.IsString()) {
      value = Resources::Load<T>(json.AsString());
      if (!value) Detail::ReportMissingAsset(json, typeid(T), reader);
    } else if constexpr (Codec<T>::kReadsItself) {
      (value = std::make_shared<T>())->ReadContent(json, reader);
    } else {
      const Shared<SharedObject> record = Detail::ReadRecord(json, &TypeOf<T>(), reader);
      value = std::dynamic_pointer_cast<T>(record);
      if (record && !value) reader.Expected("a kind of " + ShortName(typeid(T)), json["class"]);
    }
  }
  static void Copy(Shared<T>& to, const Shared<T>& from, const Cloner& cloner) {
    if (!from || FileAsset<T>) {
      to = from;
    } else if constexpr (!kIsObject) {
      Codec<T>::Copy(*(to = std::make_shared<T>()), *from, cloner);
    } else if constexpr (Codec<T>::kReadsItself) {
      to = from->AssetPath().empty() ? std::make_shared<T>(*from) : from;
    } else {
      const Shared<Object> copy = Detail::CopyRecord(ToObject(from.get()), cloner);
      to = copy ? std::dynamic_pointer_cast<T>(copy) : from;
    }
  }
};

template <class... Args>
struct Codec<BoundEvent<Args...>> : Detail::CodecBase<BoundEvent<Args...>> {
  static void Read(BoundEvent<Args...>& event, const Json& json, Reader& reader) {
    event.bound.Read(json, reader);
  }
  static void Copy(BoundEvent<Args...>& to, const BoundEvent<Args...>& from, const Cloner& cloner) {
    to.bound.CopyFrom(from.bound, cloner);
  }
};

// Reads any of the kinds above from a JSON resource. False when there is no such file.
template <class T>
bool ReadResource(std::string_view path, T& value) {
  const std::optional<Json> json = Resources::ReadJson(path);
  Reader reader(std::string(path) + ".json");
  if (json) Codec<T>::Read(value, *json, reader);
  return json.has_value();
}

}  // namespace Engine
