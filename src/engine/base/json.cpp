/*
 * Parses and prints JSON with the nlohmann library, which stays hidden from the header. For
 * parsing, the library reports each token to Builder, which assembles the value on a stack of open
 * containers; for printing, the value is copied into the library's own type. Arrays and objects
 * are plain vectors, so a lookup scans the members in order, and adding or removing may invalidate
 * references to them.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/excerpt.h"

namespace Engine {
namespace {

using Library = nlohmann::ordered_json;
constexpr size_t kMaxDepth = 64;

class Builder {
 public:
  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) {
    // The library reports whole numbers without a minus sign here, so 3 becomes an Int;
    // 9223372036854775808, one above the largest int64_t, becomes a Double.
    const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return Put(fits ? Json(static_cast<int64_t>(value)) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Library::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool key(std::string& name) {
    // The member starts out null, and the next value that Put receives fills it.
    open.back().Members().push_back({std::move(name), {}});
    return true;
  }
  bool end_array() { return Close(); }
  bool end_object() {
    keys.clear();
    for (const auto& member : open.back().Members()) keys.push_back(member.key);
    // Sorting puts equal keys side by side, which spares comparing each key with all others.
    std::ranges::sort(keys);
    if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end()) {
      throw JsonError("the key \"" + Excerpt(*twice) + "\" is given twice");
    }
    return Close();
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string_view message = error.what();
    // Cuts off the library's bracketed error code, and keeps at most 200 bytes of the rest.
    throw JsonError(std::string(message.substr(message.find("] ") + 2, 200)));
  }

  Json result;

 private:
  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Push(std::move(value));
    } else {
      // For {"a": [1]}, key adds "a", the array opens and takes 1, and Close then puts the array
      // here. The parent's last member is still "a", because containers join their parent only
      // when closed.
      open.back().Members().back().value = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    // The limit also bounds how deep ToLibrary recurses for a parsed value.
    if (open.size() == kMaxDepth) throw JsonError("nested too deeply");
    open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    Json done = std::move(open.back());
    open.pop_back();
    return Put(std::move(done));
  }

  std::vector<Json> open;
  std::vector<std::string_view> keys;
};

double Finite(double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // NaN is tested first, because clamp would let it through.
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

Library ToLibrary(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Int: return json.AsInt();
    case Json::Kind::Double: return Finite(json.AsDouble());
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array: {
      Library::array_t array;
      array.reserve(json.Items().size());
      for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
      return array;
    }
    case Json::Kind::Object: {
      Library::object_t object;
      object.reserve(json.Members().size());
      // Appends directly, as the ordered map's own insertion would search all earlier keys each
      // time.
      for (const auto& [key, value] : json.Members()) object.emplace_back(key, ToLibrary(value));
      return object;
    }
  }
  return nullptr;
}

}  // namespace

// These are defined here because Member is still incomplete inside the class body.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind(Kind::Bool), whole(value) {}
Json::Json(int value) : kind(Kind::Int), whole(value) {}
Json::Json(int64_t value) : kind(Kind::Int), whole(value) {}
Json::Json(double value) : kind(Kind::Double), real(value) {}
// Without this overload a string literal would choose the bool constructor.
Json::Json(const char* text) : kind(Kind::String), text(text) {}
Json::Json(std::string_view text) : kind(Kind::String), text(text) {}
Json::Json(std::string text) : kind(Kind::String), text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::operator==(const Json& other) const {
  // Int 3 differs from Double 3.0, and objects with the same members in another order are unequal.
  return kind == other.kind && whole == other.whole && real == other.real && text == other.text &&
         items == other.items && members == other.members;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.kind = Kind::Object;
  object.members = std::move(members);
  return object;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The first true refuses text after the value, the second skips comments. Errors leave as
  // exceptions thrown by Builder, so the returned bool is not needed.
  Library::sax_parse(text, &builder, Library::input_format_t::json, true, true);
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(members, key, &Member::key);
  return found != members.end() ? &found->value : nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // One lasting null serves every missing key, so lookups can be chained: json["a"]["b"] is null
  // when "a" is absent.
  static const Json kNull;
  const Json* found = Find(key);
  return found ? *found : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  // Any other kind is replaced as well, and what it held is lost.
  if (!IsObject()) *this = Object();
  if (Json* found = Find(key)) return *found = std::move(value);
  members.push_back({std::string(key), std::move(value)});
  return members.back().value;
}

Json Json::Take(std::string_view key) {
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found == members.end()) return {};
  Json value = std::move(found->value);
  // The members after it move up, so their order stays but pointers to them from Find no longer
  // hold.
  members.erase(found);
  return value;
}

Json& Json::Push(Json value) {
  if (!IsArray()) *this = Array();
  return items.emplace_back(std::move(value));
}

}  // namespace Engine
