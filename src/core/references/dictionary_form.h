#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/files/extract.h"
#include "core/references/reference.h"
#include "engine/content/types.h"

// Helpers for `Serialize` and `Deserealize`, of design records and player records alike.
namespace Qavo {

namespace Detail {

// Whether the dictionary form writes a field of this kind by itself: bool, int, int64_t, float, double,
// std::string or an enumeration.
bool IsPlainField(const FieldInfo& field);
// `object` is where the described class starts.
void WriteField(const FieldInfo& field, const std::byte* object, Json& dictionary);
void ReadField(const FieldInfo& field, std::byte* object, const Json& dictionary);
std::vector<const FieldInfo*> PlainFields(const TypeInfo& type, const TypeInfo* base);

// The name that `type` describes the member at `offset` under; a fault names the class when there is none.
std::string_view NameAt(const TypeInfo& type, ptrdiff_t offset);

// The name that Describe gives the member.
template <class Owner, class Member>
std::string_view DescribedName(const Owner& record, Member Owner::*member) {
  const auto* start = reinterpret_cast<const std::byte*>(&record);
  return NameAt(TypeOf<Owner>(), reinterpret_cast<const std::byte*>(&(record.*member)) - start);
}

// T's plain fields, but those of Base and those that T lists in its `kLeftOut`, members of its own.
template <class T, class Base>
const std::vector<const FieldInfo*>& PlainFieldsOf(const T& record) {
  static const std::vector<const FieldInfo*> fields = [&] {
    std::vector<const FieldInfo*> plain;
    if constexpr (std::is_void_v<Base>) {
      plain = PlainFields(TypeOf<T>(), nullptr);
    } else {
      plain = PlainFields(TypeOf<T>(), &TypeOf<Base>());
    }
    if constexpr (requires { T::kLeftOut; }) {
      const auto leave = [&]<class Owner, class Member>(Member Owner::*member) {
        if constexpr (std::is_same_v<Owner, T>) {
          const std::string_view name = DescribedName(record, member);
          std::erase_if(plain, [&](const FieldInfo* field) { return field->name == name; });
        }
      };
      std::apply([&](const auto&... member) { (leave(member), ...); }, T::kLeftOut);
    }
    return plain;
  }();
  return fields;
}

template <class Owner, class T>
struct NestedField {
  Shared<T> Owner::*member;
  bool inPlace;

  std::string_view Name(const Owner& record) const { return DescribedName(record, member); }
};

// Calls `each` for the nested records that T lists in its `kNested`, members of its own, and not for those
// that a base lists.
template <class T, class Each>
void ForNested(Each&& each) {
  if constexpr (requires { T::kNested; }) {
    const auto own = [&]<class Owner, class Kind>(const NestedField<Owner, Kind>& nested) {
      if constexpr (std::is_same_v<Owner, T>) each(nested);
    };
    std::apply([&](const auto&... nested) { (own(nested), ...); }, T::kNested);
  }
}

// Calls `each(member)` for the counts that T lists in its `kCounts`, members of its own.
template <class T, class Each>
void ForCounts(Each&& each) {
  if constexpr (requires { T::kCounts; }) {
    const auto own = [&]<class Owner>(int64_t Owner::*member) {
      if constexpr (std::is_same_v<Owner, T>) each(member);
    };
    std::apply([&](const auto&... member) { (own(member), ...); }, T::kCounts);
  }
}

// Calls `each(member)` for the lists of plain records that T lists in its `kLists`, members of its own.
template <class T, class Each>
void ForLists(Each&& each) {
  if constexpr (requires { T::kLists; }) {
    const auto own = [&]<class Owner, class Item>(std::vector<Item> Owner::*member) {
      if constexpr (std::is_same_v<Owner, T>) each(member);
    };
    std::apply([&](const auto&... member) { (own(member), ...); }, T::kLists);
  }
}

}  // namespace Detail

// The dictionary of a nested record or collection; null when there is none.
template <class T>
Json SerializeNested(const Shared<T>& nested) {
  return nested ? nested->Serialize() : Json();
}

// Reads an entry into the nested record or collection, which is made when it is missing.
template <class T>
void ReadNested(Shared<T>& nested, const Json& dictionary, std::string_view key) {
  if (!nested) nested = std::make_shared<T>();
  nested->Deserealize(ExtractDictionary(dictionary, key));
}

// A nested record that is part of its owner's dictionary form, a member of the owner's own listed in its
//   static constexpr std::tuple kNested{Nested(&ReferenceSilo::price)};
// It is stored under the name that Describe gives the member, as its own dictionary form, null when there is
// none. It is read back as a new record of the member's class or, `NestedInPlace`, into the record the member
// holds (made when there is none), which keeps what the form leaves out and lets a collection match its items
// by id. Reading either way gives a record even where null was stored.
template <class Owner, class T>
constexpr Detail::NestedField<Owner, T> Nested(Shared<T> Owner::*member) {
  return {member, false};
}

template <class Owner, class T>
constexpr Detail::NestedField<Owner, T> NestedInPlace(Shared<T> Owner::*member) {
  return {member, true};
}

// Other lists of a record's own members, each a static constexpr std::tuple:
//   kLists{&ReferenceRewardStats::additiveParameters}: lists of plain records, each item stored as its own
//     plain fields, written after the nested records and read back afresh;
//   kLeftOut{&ReferenceLong::maxValue}: plain fields that the form leaves out;
//   kCounts{&DataTowerHero::level}: counts, which a damaged file can make negative; once read they are
//     brought within 0 and the largest int64_t, which is logged.

// The dictionary form of the fields that T's Describe names, where each is stored under its own name: written
// in Describe's order and read back through Extract, with enumerations as their numbers (one that names no
// member is refused as a wrong value is), then the nested records and lists that T lists. Those of `Base` are
// left to its own Serialize, and a field of any other kind (a link, a record or list not listed) to the
// caller:
//   Json ReferencePlant::Serialize() const {
//     Json dictionary = Reference::Serialize();
//     WriteFields<ReferencePlant, Reference>(*this, dictionary);
//     return dictionary;
//   }
template <class T, class Base = void>
void WriteFields(const T& record, Json& dictionary) {
  for (const FieldInfo* field : Detail::PlainFieldsOf<T, Base>(record))
    Detail::WriteField(*field, reinterpret_cast<const std::byte*>(&record), dictionary);
  Detail::ForNested<T>([&](const auto& nested) {
    dictionary.Set(nested.Name(record), SerializeNested(record.*nested.member));
  });
  Detail::ForLists<T>([&](auto member) {
    Json list = Json::Array();
    for (const auto& item : record.*member) WriteFields(item, list.Push(Json::Object()));
    dictionary.Set(Detail::DescribedName(record, member), std::move(list));
  });
}

template <class T, class Base = void>
void ReadFields(T& record, const Json& dictionary) {
  for (const FieldInfo* field : Detail::PlainFieldsOf<T, Base>(record))
    Detail::ReadField(*field, reinterpret_cast<std::byte*>(&record), dictionary);
  Detail::ForCounts<T>([&](int64_t T::*count) {
    record.*count = BringWithin(record.*count, Detail::DescribedName(record, count), int64_t{0},
                                std::numeric_limits<int64_t>::max());
  });
  Detail::ForNested<T>([&](const auto& nested) {
    if (nested.inPlace) {
      ReadNested(record.*nested.member, dictionary, nested.Name(record));
    } else {
      using Kind = typename std::remove_cvref_t<decltype(record.*nested.member)>::element_type;
      record.*nested.member = FromDictionary<Kind>(ExtractDictionary(dictionary, nested.Name(record)));
    }
  });
  Detail::ForLists<T>([&](auto member) {
    auto& items = record.*member;
    items.clear();
    for (const Json& form : ExtractList(dictionary, Detail::DescribedName(record, member)).Items())
      ReadFields(items.emplace_back(), form);
  });
}

// A record whose dictionary form is its base's, then the plain fields that it describes and the nested
// records and lists that it lists:
//   class ReferenceCube : public FieldForm<ReferenceCube, Reference> { static void Describe(...); ... };
// A record with more to store overrides Serialize and Deserealize and calls these first.
template <class Self, class Base>
class FieldForm : public Base {
 public:
  using Base::Base;

  Json Serialize() const override {
    Json dictionary = Base::Serialize();
    WriteFields<Self, Base>(static_cast<const Self&>(*this), dictionary);
    return dictionary;
  }
  void Deserealize(const Json& dictionary) override {
    Base::Deserealize(dictionary);
    ReadFields<Self, Base>(static_cast<Self&>(*this), dictionary);
  }
};

// Enumerations are stored as their numbers.
template <class Enum>
Json EnumNumber(Enum value) {
  return Json(static_cast<int64_t>(value));
}

// A number that names no member is refused as a value of another kind would be, and gives 0.
template <NamedEnum Enum>
Enum ExtractEnumNumber(const Json& dictionary, std::string_view key) {
  return static_cast<Enum>(ExtractMemberNumber(dictionary, key, TableOf<Enum>()));
}

}  // namespace Qavo
