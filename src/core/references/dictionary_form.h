#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/files/extract.h"
#include "core/references/form_fields.h"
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
// Those of T's fields that are not `base`'s, in Describe's order.
std::vector<const FieldInfo*> OwnFields(const TypeInfo& type, const TypeInfo* base);

// The name that `type` describes the member at `offset` under; a fault names the class when there is none.
std::string_view NameAt(const TypeInfo& type, ptrdiff_t offset);

template <class Owner, class Member>
ptrdiff_t OffsetIn(const Owner& record, Member Owner::*member) {
  return reinterpret_cast<const std::byte*>(&(record.*member)) - reinterpret_cast<const std::byte*>(&record);
}

// The name that Describe gives the member.
template <class Owner, class Member>
std::string_view DescribedName(const Owner& record, Member Owner::*member) {
  return NameAt(TypeOf<Owner>(), OffsetIn(record, member));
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

template <class T, class Base = void>
void WriteFields(const T& record, Json& dictionary);
template <class T, class Base = void>
void ReadFields(T& record, const Json& dictionary);

namespace Detail {

// How a nested member of each kind is stored.
template <class T>
struct NestedForm {
  static constexpr bool kList = false;
  static Json Write(const T& value) {
    Json form = Json::Object();
    WriteFields(value, form);
    return form;
  }
  static void Read(T& value, const Json& form, bool) {
    value = T{};
    ReadFields(value, form);
  }
};

template <class T>
struct NestedForm<Shared<T>> {
  static constexpr bool kList = false;
  static Json Write(const Shared<T>& record) { return SerializeNested(record); }
  static void Read(Shared<T>& record, const Json& form, bool inPlace) {
    if (!inPlace) {
      record = FromDictionary<T>(form);
      return;
    }
    if (!record) record = std::make_shared<T>();
    record->Deserealize(form);
  }
};

template <class T>
struct NestedForm<std::vector<T>> {
  static constexpr bool kList = true;
  static Json Write(const std::vector<T>& items) {
    Json list = Json::Array();
    for (const T& item : items) list.Push(NestedForm<T>::Write(item));
    return list;
  }
  static void Read(std::vector<T>& items, const Json& form, bool inPlace) {
    if (inPlace) {
      for (size_t i = 0; i < std::min(items.size(), form.Items().size()); ++i)
        NestedForm<T>::Read(items[i], form.Items()[i], true);
      return;
    }
    items.clear();
    for (const Json& item : form.Items()) NestedForm<T>::Read(items.emplace_back(), item, false);
  }
};

// A plain value as the form stores it, an enumeration as its number.
template <class T>
Json Stored(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else {
    return Json(value);
  }
}

// One entry of a record's dictionary form: a plain field or a nested member, then perhaps the kind's name.
struct FormEntry {
  const FieldInfo* field;
  bool plain;
  bool read = true;
  bool inPlace = false;
  bool kindAfter = false;
  bool answered = false;
  Json (*write)(const std::byte* member) = nullptr;
  void (*readNested)(std::byte* member, const Json& dictionary, std::string_view key, bool inPlace) = nullptr;
};

template <class Member>
FormEntry NestedEntry(const FieldInfo* field, bool inPlace) {
  return {field,
          false,
          true,
          inPlace,
          false,
          false,
          [](const std::byte* member) {
            return NestedForm<Member>::Write(*reinterpret_cast<const Member*>(member));
          },
          [](std::byte* member, const Json& dictionary, std::string_view key, bool intoHeld) {
            const Json& form =
                NestedForm<Member>::kList ? ExtractList(dictionary, key) : ExtractDictionary(dictionary, key);
            NestedForm<Member>::Read(*reinterpret_cast<Member*>(member), form, intoHeld);
          }};
}

// Calls `each(offset, member)` for the members that T lists in `list`, members of its own, and not for those
// that a base lists.
template <class T, class List, class Each>
void ForOwn(const T& record, const List& list, Each&& each) {
  const auto own = [&]<class Owner, class Member>(Member Owner::*member) {
    if constexpr (std::is_same_v<Owner, T>) each(OffsetIn(record, member), member);
  };
  std::apply([&](const auto&... member) { (own(member), ...); }, list);
}

// T's dictionary form: its own fields in Describe's order, those of Base left to Base's own form.
template <class T, class Base>
const std::vector<FormEntry>& FormOf(const T& record) {
  static const std::vector<FormEntry> form = [&] {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) base = &TypeOf<Base>();
    std::vector<FormEntry> entries;
    const auto find = [&](ptrdiff_t offset) -> FormEntry* {
      for (FormEntry& entry : entries) {
        if (entry.field->offset == offset) return &entry;
      }
      return nullptr;
    };
    const std::vector<const FieldInfo*> fields = OwnFields(TypeOf<T>(), base);
    for (const FieldInfo* field : fields) entries.push_back({field, IsPlainField(*field)});
    if constexpr (requires { T::kNested; }) {
      const auto nested = [&]<class Owner, class Member>(const NestedField<Owner, Member>& listed) {
        if constexpr (std::is_same_v<Owner, T>) {
          const ptrdiff_t offset = OffsetIn(record, listed.member);
          if (FormEntry* entry = find(offset)) {
            *entry = NestedEntry<Member>(entry->field, listed.inPlace);
          } else {
            NameAt(TypeOf<T>(), offset);  // reports the member that Describe does not name
          }
        }
      };
      std::apply([&](const auto&... listed) { (nested(listed), ...); }, T::kNested);
    }
    if constexpr (requires { T::kUnread; }) {
      ForOwn(record, T::kUnread, [&](ptrdiff_t offset, auto) {
        if (FormEntry* entry = find(offset)) entry->read = false;
      });
    }
    if constexpr (requires { T::kKind; }) {
      if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(T::kKind)>::Of, T>) {
        if (FormEntry* entry = find(OffsetIn(record, T::kKind.after))) entry->kindAfter = true;
      }
    }
    if constexpr (requires { T::kAnswered; }) {
      if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(T::kAnswered)>::Of, T>) {
        if (FormEntry* entry = find(OffsetIn(record, T::kAnswered.field))) entry->answered = true;
      }
    }
    if constexpr (requires { T::kLeftOut; }) {
      ForOwn(record, T::kLeftOut, [&](ptrdiff_t offset, auto) {
        std::erase_if(entries, [&](const FormEntry& entry) { return entry.field->offset == offset; });
      });
    }
    std::erase_if(entries, [](const FormEntry& entry) { return !entry.plain && !entry.write; });
    return entries;
  }();
  return form;
}

}  // namespace Detail

// The dictionary form of the fields that T's Describe names: each stored under its own name in Describe's
// order, plain fields read back through Extract, with enumerations as their numbers (one that names no member
// is refused as a wrong value is), and the nested members that T lists. Those of `Base` are left to its own
// Serialize, and a field of any other kind (a link, a record or list not listed) to the caller:
//   Json ReferencePlant::Serialize() const {
//     Json dictionary = Reference::Serialize();
//     WriteFields<ReferencePlant, Reference>(*this, dictionary);
//     return dictionary;
//   }
template <class T, class Base>
void WriteFields(const T& record, Json& dictionary) {
  const auto* object = reinterpret_cast<const std::byte*>(&record);
  for (const Detail::FormEntry& entry : Detail::FormOf<T, Base>(record)) {
    if (entry.answered) {
      if constexpr (requires { T::kAnswered; })
        dictionary.Set(entry.field->name, Detail::Stored((record.*T::kAnswered.answer)()));
    } else if (entry.plain) {
      Detail::WriteField(*entry.field, object, dictionary);
    } else {
      dictionary.Set(entry.field->name, entry.write(object + entry.field->offset));
    }
    if constexpr (requires { T::kKind; }) {
      if (entry.kindAfter) dictionary.Set(T::kKind.key, Json((record.*T::kKind.name)()));
    }
  }
}

template <class T, class Base>
void ReadFields(T& record, const Json& dictionary) {
  auto* object = reinterpret_cast<std::byte*>(&record);
  const std::vector<Detail::FormEntry>& form = Detail::FormOf<T, Base>(record);
  for (const Detail::FormEntry& entry : form) {
    if (entry.plain && entry.read) Detail::ReadField(*entry.field, object, dictionary);
  }
  if constexpr (requires { T::kCounts; }) {
    Detail::ForOwn(record, T::kCounts, [&](ptrdiff_t, int64_t T::*count) {
      record.*count = BringWithin(record.*count, Detail::DescribedName(record, count), int64_t{0},
                                  std::numeric_limits<int64_t>::max());
    });
  }
  for (const Detail::FormEntry& entry : form) {
    if (!entry.plain)
      entry.readNested(object + entry.field->offset, dictionary, entry.field->name, entry.inPlace);
  }
}

// A record whose dictionary form is its base's, then the fields that it describes and the nested members that
// it lists:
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
