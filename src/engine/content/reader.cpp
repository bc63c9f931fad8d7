/*
 * Turns link texts into objects or components of the template being read, words content faults
 * with their place, and finds the copies made while cloning a tree. Link splits its text into a
 * path and a class, and a LinkSearch walks the tree outward from the object being read. A failed
 * search reports the closest name that would have fitted. Faults are only logged, so control
 * returns to the caller.
 */
#include "engine/content/reader.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// Levenshtein distance without regard to case, kept in one row: row[j] is the distance from the
// letters of `a` taken so far to the first j letters of `b`. For "a" and "ab" the row goes from 0
// 1 2 to 1 0 1, so the result is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[j - 1]));
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + differs}));
    }
  }
  return row.back();
}

struct LinkSearch {
  // Without a class name the object itself is tried before its components; with one, only
  // components of exactly that class are.
  void* Match(SceneObject* candidate) const {
    if (!candidate) return nullptr;
    if (void* itself = className.empty() ? cast(candidate) : nullptr) return itself;
    for (Component* component : candidate->Components()) {
      if (!className.empty() && component->ClassInfo().name != className) continue;
      if (void* match = cast(component)) return match;
    }
    return nullptr;
  }

  // Compares names from the last one upwards: for "Panel/Title" the candidate must be Title and
  // its parent Panel.
  bool HasPath(const SceneObject* candidate) const {
    std::string_view rest = path;
    for (; candidate; candidate = candidate->Parent()) {
      // Without a slash this is npos, and npos + 1 wraps to 0, so the whole rest is compared.
      const size_t slash = rest.rfind('/');
      if (candidate->name != rest.substr(slash + 1)) return false;
      if (slash == rest.npos) return true;
      rest = rest.substr(0, slash);
    }
    return false;
  }

  // Breadth first, so that the shallowest match wins.
  void* Under(SceneObject* top, const SceneObject* searched) const {
    std::vector<SceneObject*> queue{top};
    for (size_t i = 0; i < queue.size(); ++i) {
      SceneObject* candidate = queue[i];
      // Skips the whole subtree, since its children are never queued.
      if (candidate == searched) continue;
      if (void* match = HasPath(candidate) ? Match(candidate) : nullptr) return match;
      queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
  }

  void* From(SceneObject* start) {
    if (path.starts_with('/'))
      return Match(path == "/" ? start->Root() : start->Root()->Find(path.substr(1)));
    // Each ".." goes one parent up and takes its slash along: "../../Door" leaves "Door" two
    // levels up. Going above the root leaves `start` null, which ends in no match.
    for (; start && path.starts_with(".."); start = start->Parent()) {
      path.remove_prefix(std::min<size_t>(3, path.size()));
    }
    if (path.empty() || path == ".") return Match(start);
    // Each round moves to the parent and passes over the subtree just searched.
    for (const SceneObject* searched = nullptr; start; searched = std::exchange(start, start->Parent())) {
      if (void* match = Under(start, searched)) return match;
    }
    return nullptr;
  }

  std::string_view path;
  std::string_view className;
  Caster cast;
};

// Uses only the class and the cast, so it does not matter that From has shortened the path.
void GatherNames(SceneObject& object, const LinkSearch& search, std::vector<std::string>& names) {
  if (search.Match(&object)) names.push_back(object.name);
  for (SceneObject* child : object.Children()) GatherNames(*child, search, names);
}

}  // namespace

// The old length is saved before anything is added, so steps must end in reverse order, as nested
// scopes do. Nested steps give places like "items[2].color".
Reader::Step::Step(Reader& reader, std::string_view name) : reader(reader), length(reader.place.size()) {
  if (length > 0) reader.place += '.';
  reader.place += name;
}

Reader::Step::Step(Reader& reader, size_t index) : reader(reader), length(reader.place.size()) {
  reader.place += '[' + std::to_string(index) + ']';
}

void Reader::Fault(std::string_view problem) const {
  Log::Fault("{}: {}{}{}", file, place, place.empty() ? "" : ": ", problem);
}

void Reader::Expected(std::string_view what, const Json& found) const {
  Fault(fmt::format("expected {}, found {}", what, found.Dump().substr(0, 60)));
}

void Reader::Unknown(std::string_view what, std::string_view name,
                     const std::vector<std::string>& known) const {
  const auto nearest = std::ranges::min_element(
      known, {}, [&](const std::string& other) { return EditDistance(name, other); });
  const std::string hint = nearest == known.end() ? "" : fmt::format("; the nearest is \"{}\"", *nearest);
  Fault(fmt::format("\"{}\" is not a known {}{}", name, what, hint));
}

void* Reader::Link(const Json& json, Caster cast, const std::type_info& wanted) const {
  if (!json.IsString() || !object) {
    Expected("the name of an object of this template", json);
    return nullptr;
  }
  const std::string_view text = json.AsString();
  if (text.empty()) return nullptr;
  const size_t colon = text.find(':');
  // "Title:Text" gives path "Title" and class "Text". Both are views into the JSON text.
  LinkSearch search{text.substr(0, colon), colon == text.npos ? "" : text.substr(colon + 1), cast};
  if (void* match = search.From(object)) return match;

  std::vector<std::string> candidates;
  GatherNames(*object->Root(), search, candidates);
  Unknown("object with a " + ShortName(wanted), text, candidates);
  return nullptr;
}

Object* Cloner::CopyOf(ObjectId original) const {
  const auto found = copies.find(original.index);
  // Entries are keyed by index alone, so the id must also be alive to count.
  return found != copies.end() && original.Alive() ? found->second : nullptr;
}

}  // namespace Engine
