#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/base/object.h"

// What a record lists beside its Describe for its dictionary form (see dictionary_form.h), each a static
// constexpr member naming members of the record's own, declared after them:
//   kNested{Nested(&ReferenceSilo::price), NestedInPlace(&ReferenceQuest::grades)}: nested members, part of
//     the form, each stored under its described name in Describe's order among the plain fields:
//       Shared<T>                a record or collection, as its own dictionary form; null when there is none
//       a struct with Describe   an object of its own form
//       std::vector of either    a list of those
//     and read back after the plain fields: as a new record or value, or, `NestedInPlace`, into the record
//     held (made when there is none) or, for a list, into the records held, by position, adding none. That
//     keeps what the form leaves out and lets a collection match its items by id. Reading a record either way
//     gives one even where null was stored.
//   kKind = KindAfter(&ReferencePrice::amount, "priceType", &ReferencePrice::PriceType): the name of the
//     record's kind, which no field holds, written after a field and never read back (whoever reads the
//     record picks its kind by it);
//   kAnswered = AnsweredBy(&ReferenceBase::type, &ReferenceBase::Type): a plain field stored as what the
//     record answers, which a kind may give without the field, and read back into the field;
//   kLeftOut{&ReferenceLong::maxValue}: plain fields that the form leaves out;
//   kUnread{&Clamper::relax}: plain fields that the form writes and never reads back;
//   kCounts{&DataTowerHero::level}: counts, which a damaged file can make negative; once read they are
//     brought within 0 and the largest int64_t, which is logged.
// A record lists no more than its own: its base's stay in the base's form.
namespace Qavo {

namespace Detail {

template <class Owner, class Member>
struct NestedField {
  using Of = Owner;

  Member Owner::*member;
  bool inPlace;
};

template <class Owner, class Member>
struct KindField {
  using Of = Owner;

  Member Owner::*after;
  std::string_view key;
  std::string (Owner::*name)() const;
};

template <class Owner, class Member>
struct AnsweredField {
  using Of = Owner;

  Member Owner::*field;
  Member (Owner::*answer)() const;
};

}  // namespace Detail

template <class Owner, class Member>
constexpr Detail::NestedField<Owner, Member> Nested(Member Owner::*member) {
  return {member, false};
}

template <class Owner, class Member>
constexpr Detail::NestedField<Owner, Member> NestedInPlace(Member Owner::*member) {
  return {member, true};
}

template <class Owner, class Member>
constexpr Detail::KindField<Owner, Member> KindAfter(Member Owner::*after, std::string_view key,
                                                     std::string (Owner::*name)() const) {
  return {after, key, name};
}

template <class Owner, class Member>
constexpr Detail::AnsweredField<Owner, Member> AnsweredBy(Member Owner::*field,
                                                          Member (Owner::*answer)() const) {
  return {field, answer};
}

}  // namespace Qavo
