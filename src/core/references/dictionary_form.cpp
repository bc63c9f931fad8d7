/*
 * Moves the plain fields of a described record to and from a Json dictionary, working on raw bytes
 * plus each field's offset. VisitPlain holds the list of supported kinds, and the test, the writer
 * and the reader all go through it, so they agree on what counts as plain. The two lookups at the
 * end match described fields by offset or by name.
 */
#include "core/references/dictionary_form.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Qavo::Detail {
namespace {

// Calls `visit(member, enumeration)` with a pointer of the member's own type (an enumeration's is its number,
// as a NAMED_ENUM is an int32_t) and std::true_type for an enumeration. Where `object` is null it only
// answers. False for a member of any other kind.
template <class Byte, class Visit>
bool VisitPlain(const FieldInfo& field, Byte* object, Visit&& visit) {
  const auto as = [&]<class Kind>(std::type_identity<Kind>) {
    // An enumeration is recognised by its member table, not by its type, so just the int32_t
    // attempt accepts it; every other field must match its type exactly, with no conversion.
    if (field.members ? !std::is_same_v<Kind, int32_t> : *field.type != typeid(Kind)) return false;
    using Typed = std::conditional_t<std::is_const_v<Byte>, const Kind, Kind>;
    if (!object) return true;
    Typed* member = reinterpret_cast<Typed*>(object + field.offset);
    if constexpr (std::is_same_v<Kind, int32_t>) {
      if (field.members) return visit(member, std::true_type()), true;
    }
    visit(member, std::false_type());
    return true;
  };
  // The chain stops at the first kind that matches, so `visit` runs at most once.
  return as(std::type_identity<bool>()) || as(std::type_identity<int32_t>()) ||
         as(std::type_identity<int64_t>()) || as(std::type_identity<float>()) ||
         as(std::type_identity<double>()) || as(std::type_identity<std::string>());
}

}  // namespace

bool IsPlainField(const FieldInfo& field) {
  return VisitPlain(field, static_cast<const std::byte*>(nullptr), [](const auto*, auto) {});
}

void WriteField(const FieldInfo& field, const std::byte* object, Json& dictionary) {
  VisitPlain(field, object, [&](const auto* member, auto enumeration) {
    if constexpr (enumeration) {
      dictionary.Set(field.name, Json(static_cast<int64_t>(*member)));
    } else {
      dictionary.Set(field.name, Json(*member));
    }
  });
}

void ReadField(const FieldInfo& field, std::byte* object, const Json& dictionary) {
  VisitPlain(field, object, [&]<class Kind>(Kind* member, auto enumeration) {
    if constexpr (enumeration) {
      *member = ExtractMemberNumber(dictionary, field.name, *field.members);
    } else {
      *member = Extract<Kind>(dictionary, field.name);
    }
  });
}

std::string_view NameAt(const TypeInfo& type, ptrdiff_t offset) {
  for (const FieldInfo& field : type.fields) {
    if (field.offset == offset) return field.name;
  }
  Log::Fault("{} lists a member in its dictionary form that its Describe does not name", type.name);
  return {};
}

// Fields are matched by name, so one that a record describes again under a base's name stays with
// the base. The pointers returned lead into `type.fields`, which must outlive them unmoved; FormOf
// keeps them in a static.
std::vector<const FieldInfo*> OwnFields(const TypeInfo& type, const TypeInfo* base) {
  std::vector<const FieldInfo*> own;
  for (const FieldInfo& field : type.fields) {
    const bool inherited = base && std::ranges::any_of(base->fields, [&](const FieldInfo& other) {
                             return other.name == field.name;
                           });
    if (!inherited) own.push_back(&field);
  }
  return own;
}

}  // namespace Qavo::Detail
