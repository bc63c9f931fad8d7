#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members' order, and 3 stays apart from 3.0.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Double, String, Array, Object };
  struct Member;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::vector<Member> members);

  // Comments are allowed. Throws JsonError, naming the line, for bad syntax or UTF-8, a repeated
  // key, or nesting deeper than 64.
  static Json Parse(std::string_view text);
  // One line when `indent` is negative. Always parses again: NaN is written as 0, an infinity as
  // the largest finite number, and broken UTF-8 is replaced.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInt() const { return kind == Kind::Int; }
  bool IsDouble() const { return kind == Kind::Double; }
  bool IsNumber() const { return IsInt() || IsDouble(); }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  // Each gives false, 0 or "" for a value of another kind; AsDouble also reads whole numbers.
  bool AsBool() const { return IsBool() && whole != 0; }
  int64_t AsInt() const { return IsInt() ? whole : 0; }
  double AsDouble() const { return IsInt() ? static_cast<double>(whole) : real; }
  const std::string& AsString() const { return text; }

  // Empty for a value that is not an array, or not an object.
  const std::vector<Json>& Items() const { return items; }
  std::vector<Json>& Items() { return items; }
  const std::vector<Member>& Members() const { return members; }
  std::vector<Member>& Members() { return members; }

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // The member, or a null value when there is none.
  const Json& operator[](std::string_view key) const;
  // Adds or replaces a member; a null value becomes an object first.
  Json& Set(std::string_view key, Json value);
  // Removes a member and returns it; null when there was none.
  Json Take(std::string_view key);
  // Appends an item; a null value becomes an array first.
  Json& Push(Json value);

  bool operator==(const Json& other) const;

 private:
  Kind kind = Kind::Null;
  int64_t whole = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member& other) const { return key == other.key && value == other.value; }
};

}  // namespace Engine
