/*
 * Loads template files and resolves what they extend, their parameters, repeated list entries and
 * overrides into one plain JSON tree. Open parses a file once and caches it; ExpandFile copies the
 * cached JSON, applies the arguments and passes it to an expander, ExpandNode for object trees or
 * ExpandData for data assets. The expander calls TakeBase, which goes back to ExpandFile for the
 * extended file, and then lays its own JSON over the result. Forget empties the cache, after which
 * files are read anew.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "engine/base/log.h"
#include "engine/content/templates.h"

namespace Engine {
namespace {

// The file asked for has depth 0, and one at depth 33 is refused. This is what ends a circle such
// as A extending B extending A.
constexpr int kDeepestExtension = 32;

struct Source {
  std::string origin;
  Json json;
};

// Which file is being expanded. `skip` counts the files of the same path that hide it.
struct Context {
  std::string path;
  int skip;
  int depth;
  // Belongs to the file being expanded, so faults found in an extended file are reported under
  // that file's origin.
  Reader& reader;
};

// Keyed by path and skip. An empty optional records a file that is missing or failed to parse, so
// it is neither looked up nor reported by Import again until Forget.
std::map<std::pair<std::string, int>, std::optional<Source>> parsed;

auto& Formats() {
  static std::map<std::string, std::function<Json(const ResourceFile&)>> formats;
  return formats;
}

std::optional<Json> Import(const ResourceFile& file) {
  if (file.extension == ".json") return Templates::Parse(file);
  try {
    // An extension without an importer makes at() throw, which is logged like an importer's own
    // failure.
    return Formats().at(file.extension)(file);
  } catch (const std::exception& error) {
    Log::Fault("{}: {}", file.origin, error.what());
    return std::nullopt;
  }
}

// The pointer stays valid while other files are opened, as a map doesn't move its entries, but not
// past Forget.
const Source* Open(const std::string& path, int skip) {
  const std::pair key{path, skip};
  if (!parsed.contains(key)) {
    const auto file = Resources::Read(path, Templates::Extensions(), skip);
    auto json = file ? Import(*file) : std::nullopt;
    parsed[key] = json ? std::optional(Source{file->origin, std::move(*json)}) : std::nullopt;
  }
  const auto& source = parsed[key];
  return source ? &*source : nullptr;
}

// Objects merge member by member, unless they are of different classes; all else is replaced.
void Merge(Json& base, Json over) {
  if (!base.IsObject() || !over.IsObject() || (over.Find("class") && over["class"] != base["class"])) {
    base = std::move(over);
    return;
  }
  for (auto& [key, value] : over.Members()) {
    if (Json* known = base.Find(key)) {
      Merge(*known, std::move(value));
    } else {
      base.Set(key, std::move(value));
    }
  }
}

// "$name" becomes the parameter's value, "${name}" its text. A member left without a value goes.
void Substitute(Json& json, const Json& values) {
  const auto unset = [&](const Json& value) {
    const Json* given = value.AsString().starts_with('$') ? values.Find(value.AsString().substr(1)) : nullptr;
    return given && given->IsNull();
  };
  // This must come before the values are filled in. A member set to null would clear the inherited
  // one in Merge, while a missing member lets it show through.
  std::erase_if(json.Members(), [&](const Json::Member& member) { return unset(member.value); });
  for (Json& item : json.Items()) Substitute(item, values);
  for (auto& member : json.Members()) Substitute(member.value, values);
  if (json.AsString().find('$') == std::string::npos) return;

  std::string text = json.AsString();
  for (const auto& [name, value] : values.Members()) {
    // A text that is the bare "$size" takes the value with its type, so 3 stays a number, while
    // "${size}px" becomes the text "3px".
    if (text == '$' + name) {
      json = value;
      return;
    }
    const std::string mark = "${" + name + '}';
    const std::string written = value.IsString() ? value.AsString() : value.Dump();
    // The search goes on behind the inserted text, so a value that contains its own mark can't
    // loop forever.
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + written.size())) {
      text.replace(at, mark.size(), written);
    }
  }
  json = std::move(text);
}

// Fills in the file's own parameters and hands the other arguments on to the file it extends.
void ApplyArguments(Json& json, Json arguments, Reader& caller) {
  Json values = json.Take("params");
  for (auto& [name, value] : values.Members()) {
    // A null argument counts as not given: the default stays, and Take has removed the argument,
    // so it isn't handed on either.
    if (Json given = arguments.Take(name); !given.IsNull()) value = std::move(given);
  }
  // Done before arguments are handed on, so the file's own "with" may use its parameters. A file
  // without "params" keeps its "$" texts as they are.
  if (values.IsObject()) Substitute(json, values);
  // With params {"size": 2} and arguments {"size": 3, "color": "red"}, size is used up above and
  // color goes into "with" for the extended file. Without "extends" nobody is left to take it, so
  // it is reported to the caller.
  for (auto& [name, value] : arguments.Members()) {
    if (json.Find("extends")) {
      (json.Find("with") ? *json.Find("with") : json.Set("with", {})).Set(name, std::move(value));
    } else {
      std::vector<std::string> known;
      for (const auto& parameter : values.Members()) known.push_back(parameter.key);
      caller.Unknown("parameter", name, known);
    }
  }
}

using Expander = Json (*)(Json, const Context&);

Json ExpandFile(const std::string& path, int skip, Json arguments, int depth, Reader& caller,
                Expander expand) {
  const Source* source = Open(path, skip);
  if (!source || depth > kDeepestExtension) {
    source ? caller.Fault(fmt::format("\"{}\" extends itself", path))
           : caller.Unknown("file to extend", path, Resources::List("", ".json"));
    return Json::Object();
  }
  // A copy, as the steps below take members out and the cached JSON must serve later expansions
  // unchanged.
  Json json = source->json;
  // Dropped so that a file extending an abstract one doesn't inherit the mark.
  json.Take("abstract");
  ApplyArguments(json, std::move(arguments), caller);
  Reader reader(source->origin);
  return expand(std::move(json), {path, skip, depth, reader});
}

// What `json` extends, or an empty object. A file that extends its own path gets the one it hides.
Json TakeBase(Json& json, const Context& context, Expander expand) {
  const Json extends = json.Take("extends");
  Json arguments = json.Take("with");
  if (extends.IsNull()) return Json::Object();
  const std::string& path = extends.AsString();
  // A path extending itself moves on from skip 0 to 1, then 2, and so on; any other path starts at
  // the foremost file again.
  const int skip = path == context.path ? context.skip + 1 : 0;
  return ExpandFile(path, skip, std::move(arguments), context.depth + 1, context.reader, expand);
}

// A list's entry with "each" stands for one entry per element, the element laid over it. With "columns" the
// elements are the rows of a table instead, whose cells fill in the entry's parameters.
std::vector<Json> Multiply(Json list, Reader& reader) {
  std::vector<Json> all;
  for (Json& entry : list.Items()) {
    // Taken out before the entry is copied, so the copies don't carry it. An empty "each" makes
    // the entry vanish, as no element asks for a copy.
    Json each = entry.Take("each");
    const Json columns = each.IsNull() ? Json() : entry.Take("columns");
    if (each.IsNull()) all.push_back(entry);
    for (Json& element : each.Items()) {
      if (columns.IsNull()) {
        Merge(all.emplace_back(entry), std::move(element));
      } else if (element.Items().size() != columns.Items().size()) {
        reader.Fault(fmt::format("the row {} does not fit the columns {}", element.Dump(), columns.Dump()));
      } else {
        Json cells = Json::Object();
        for (size_t i = 0; const Json& name : columns.Items())
          cells.Set(name.AsString(), element.Items()[i++]);
        // Columns ["item", "cost"] and the row ["Sword", 5] turn {"title": "$item", "price":
        // "$cost"} into {"title": "Sword", "price": 5}.
        Substitute(all.emplace_back(entry), cells);
      }
    }
  }
  return all;
}

void MultiplyLists(Json& json, Reader& reader) {
  if (json.IsArray()) json = Json::Array(Multiply(std::move(json), reader));
  for (Json& item : json.Items()) MultiplyLists(item, reader);
  for (auto& member : json.Members()) MultiplyLists(member.value, reader);
}

Json ExpandData(Json json, const Context& context) {
  MultiplyLists(json, context.reader);
  Json base = TakeBase(json, context, &ExpandData);
  // Set first because Merge replaces an object of another class outright, and a record that
  // changes its class should still keep the inherited members.
  if (json.Find("class")) base.Set("class", json["class"]);
  Merge(base, std::move(json));
  return base;
}

std::vector<Json>& ChildrenOf(Json& node) {
  // Makes an empty list where there is none, so callers can walk or extend the result without a
  // check.
  if (!node["children"].IsArray()) node.Set("children", Json::Array());
  return node.Find("children")->Items();
}

// The shallowest descendant whose path ends with `path`.
Json* FindDescendant(Json& top, const std::string& path, std::vector<std::string>& seen) {
  std::vector<std::pair<Json*, std::string>> queue{{&top, ""}};
  for (size_t i = 0; i < queue.size(); ++i) {
    // Copied, not referenced, because adding children to the queue can move its elements.
    const auto [node, at] = queue[i];
    // The leading slash makes whole names match: "Button" fits "/Panel/Button" but not
    // "/Panel/OkButton". The top node has an empty path and so is not found itself.
    if (at.ends_with('/' + path)) return node;
    seen.push_back((*node)["name"].AsString());
    for (Json& child : ChildrenOf(*node)) queue.emplace_back(&child, at + '/' + child["name"].AsString());
  }
  return nullptr;
}

Json ExpandNode(Json json, const Context& context);

void Overlay(Json& node, Json over, const Context& context) {
  if (!over.IsObject()) return context.reader.Expected("an object", over);
  // An overlay with its own "extends" replaces the node instead of merging into it; only the name
  // is carried over when none is given.
  if (over.Find("extends")) {
    if (!over.Find("name")) over.Set("name", node["name"]);
    node = ExpandNode(std::move(over), context);
    return;
  }
  // Both are taken out before Merge, which would otherwise replace the inherited list of children
  // as a whole.
  Json children = over.Take("children");
  Json overrides = over.Take("override");
  if (!children.IsNull() && !children.IsArray()) context.reader.Expected("a list of children", children);
  Merge(node, std::move(over));

  std::vector<Json>& own = ChildrenOf(node);
  // Only the children present now can be matched by name. Two new children with the same name
  // therefore both stay, instead of the second merging into the first.
  const size_t inherited = own.size();
  for (Json& child : Multiply(std::move(children), context.reader)) {
    // Found afresh for each child, since push_back may move the list.
    const auto last = own.begin() + static_cast<ptrdiff_t>(inherited);
    const auto same =
        std::find_if(own.begin(), last, [&](const Json& other) { return other["name"] == child["name"]; });
    if (same != last && child.Find("name")) {
      Overlay(*same, std::move(child), context);
    } else {
      own.push_back(ExpandNode(std::move(child), context));
    }
  }
  // Overrides come after the children, so they can reach the ones just added.
  for (auto& [path, change] : overrides.Members()) {
    std::vector<std::string> names;
    if (Json* target = FindDescendant(node, path, names)) {
      Overlay(*target, std::move(change), context);
    } else {
      context.reader.Unknown("object to override", path, names);
    }
  }
}

Json ExpandNode(Json json, const Context& context) {
  const std::string extends = json["extends"].AsString();
  // TakeBase also removes "extends" from the JSON. Were it still there, Overlay would call
  // ExpandNode with it again without end.
  Json node = TakeBase(json, context, &ExpandNode);
  // Extending "ui/Button" gives the name "Button" if the extended file has none; a name in this
  // JSON is laid over it next.
  if (!extends.empty() && !node.Find("name")) node.Set("name", extends.substr(extends.rfind('/') + 1));
  Overlay(node, std::move(json), context);
  return node;
}

// Follows "extends" to learn whether the file is a data asset.
bool IsRecord(const std::string& path, int skip = 0, int depth = 0) {
  const Source* source = depth <= kDeepestExtension ? Open(path, skip) : nullptr;
  if (!source || source->json.Find("class")) return source != nullptr;
  const std::string& base = source->json["extends"].AsString();
  return !base.empty() && IsRecord(base, base == path ? skip + 1 : 0, depth + 1);
}

}  // namespace

void Resources::AddTemplateFormat(std::string_view extension,
                                  std::function<Json(const ResourceFile&)> import) {
  Formats()[std::string(extension)] = std::move(import);
}

std::optional<Json> Templates::Parse(const ResourceFile& file) {
  try {
    return Json::Parse(file.bytes);
  } catch (const JsonError& error) {
    Log::Fault("{}: {}", file.origin, error.what());
    return std::nullopt;
  }
}

std::vector<std::string_view> Templates::Extensions() {
  std::vector<std::string_view> extensions{".json"};
  for (const auto& [extension, import] : Formats()) extensions.push_back(extension);
  return extensions;
}

bool Templates::IsWhole(const std::string& path) {
  const Source* source = Open(path, 0);
  // Only the file's own "abstract" counts here, not that of a file it extends.
  if (!source || source->json["abstract"].AsBool() || IsRecord(path)) return false;
  return std::ranges::any_of(source->json.Members(), [](const Json::Member& member) {
    return member.key == "extends" || member.key == "children" ||
           (member.value.IsObject() && Types::Find(member.key));
  });
}

Json Templates::Expand(const std::string& path, Reader& reader) {
  const Source* source = Open(path, 0);
  if (!source || IsRecord(path)) return {};
  reader.file = source->origin;
  Json json = ExpandFile(path, 0, {}, 0, reader, &ExpandNode);
  // The file's own name wins over an inherited one: "ui/Shop" extending a template named "Window"
  // becomes "Shop".
  if (!source->json.Find("name")) json.Set("name", path.substr(path.rfind('/') + 1));
  return json;
}

Json Templates::ExpandRecord(const std::string& path, Reader& reader) {
  // Open can't give null here, as IsRecord has already found the file.
  if (!IsRecord(path) || Open(path, 0)->json["abstract"].AsBool()) return {};
  reader.file = Open(path, 0)->origin;
  return ExpandFile(path, 0, {}, 0, reader, &ExpandData);
}

void Templates::Forget() { parsed.clear(); }

}  // namespace Engine
