/*
 * Loads recipe files and flattens their references into one JSON tree. Loader::Load reads a file
 * and Resolve works on it: embedded models first, then the base recipe, the included ones and the
 * file's own content merged in that order, and at last the removals, changes and additions by part
 * name. References load recursively, and the stack `open` holds the chain of files being read,
 * which serves both to detect cycles and to search beside the current file. The remaining
 * functions check keys and convert values for the rest of the baker.
 */
#include "model_recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace Bake {
namespace {
namespace fs = std::filesystem;

// Calls `visit(list, index)` for the first part of that name, at any depth.
template <class Visit>
bool VisitPart(ModelRecipe& holder, const std::string& name, Visit visit) {
  // The search descends through "parts" lists alone, so a part inside an embedded model is not
  // found.
  if (!holder.contains("parts")) return false;
  ModelRecipe& parts = holder["parts"];
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].value("name", "") == name || parts[i].value("id", "") == name) {
      visit(parts, i);
      // Returns at once, because the visit may have erased entry i.
      return true;
    }
    if (VisitPart(parts[i], name, visit)) return true;
  }
  return false;
}

template <class Visit>
void EditPart(ModelRecipe& recipe, const std::string& name, Visit visit) {
  if (!VisitPart(recipe, name, visit))
    throw std::runtime_error(fmt::format("no part is called \"{}\"", name));
}

void AppendParts(ModelRecipe& holder, const ModelRecipe& parts) {
  for (const auto& part : parts) holder["parts"].push_back(part);
}

void Merge(ModelRecipe& into, const ModelRecipe& from) {
  for (const auto& [key, value] : from.items()) {
    if (key == "parts") {
      AppendParts(into, value);
    } else if (key == "palette" || key == "materials" || key == "clips" || key == "skinned" || key == "uv" ||
               key == "scale") {
      // A merge patch treats null as a deletion: {"trim": null} removes "trim" from the palette. A
      // plain value such as "scale" is replaced, not multiplied.
      into[key].merge_patch(value);
    }
  }
}

class Loader {
 public:
  Loader(const std::vector<fs::path>& roots, std::set<fs::path>& filesRead)
      : roots(roots), filesRead(filesRead) {}

  ModelRecipe Load(const fs::path& file) {
    try {
      // Only files still being read count, so two includes may share a third.
      if (std::ranges::any_of(open, [&](const fs::path& other) { return fs::equivalent(other, file); }))
        throw std::runtime_error("includes itself");
      std::ifstream stream(file);
      if (!stream) throw std::runtime_error("cannot be read");
      filesRead.insert(file);
      open.push_back(file);
      // The last argument lets recipes contain comments.
      ModelRecipe recipe = Resolve(ModelRecipe::parse(stream, nullptr, true, true));
      open.pop_back();
      return recipe;
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }

 private:
  ModelRecipe Resolve(ModelRecipe own) {
    CheckKeys(own, "extends include palette materials skinned uv scale parts remove change add clips");
    EmbedModels(own);
    ModelRecipe recipe = ModelRecipe::object();
    if (own.contains("extends")) recipe = Load(Find(own["extends"]));
    // [] on a missing key yields null, over which the loops here run zero times.
    for (const auto& name : own["include"]) Merge(recipe, Load(Find(name)));
    Merge(recipe, own);
    // The edits run on the merged recipe and so reach inherited parts too.
    for (const auto& name : own["remove"]) {
      EditPart(recipe, name, [](ModelRecipe& parts, size_t i) { parts.erase(i); });
    }
    for (const auto& change : own["change"].items()) {
      // "parts" in a change replaces the part's whole list, whereas "add" appends to it.
      EditPart(recipe, change.key(),
               [&](ModelRecipe& parts, size_t i) { parts[i].merge_patch(change.value()); });
    }
    for (const auto& add : own["add"].items()) {
      EditPart(recipe, add.key(), [&](ModelRecipe& parts, size_t i) { AppendParts(parts[i], add.value()); });
    }
    return recipe;
  }

  void EmbedModels(ModelRecipe& value) {
    if (!value.is_structured()) return;
    // Children first: a loaded recipe comes back with its own models embedded, and walking it
    // would look those objects up as names.
    for (auto& child : value) EmbedModels(child);
    if (value.contains("model")) value["model"] = Load(Find(value["model"]));
  }

  fs::path Find(const std::string& name) const {
    std::vector<fs::path> folders{open.back().parent_path()};
    // The current file's folder comes before the roots, and within a folder .model before .parts;
    // the first hit wins.
    folders.insert(folders.end(), roots.begin(), roots.end());
    for (const fs::path& folder : folders) {
      for (const char* extension : {".model", ".parts"}) {
        // The canonical path gives a file one entry in filesRead, however the search reached it.
        const fs::path file = fs::weakly_canonical(folder / (name + extension));
        // A game's recipe may extend the common one of the same name.
        if (fs::exists(file) && !fs::equivalent(file, open.back())) return file;
      }
    }
    throw std::runtime_error(fmt::format("no recipe is called \"{}\"", name));
  }

  const std::vector<fs::path>& roots;
  std::set<fs::path>& filesRead;
  std::vector<fs::path> open;
};

template <int N>
glm::vec<N, float> ToVector(const ModelRecipe& value) {
  if (value.is_number()) return glm::vec<N, float>(value.get<float>());
  if (!value.is_array() || value.size() != N) {
    throw std::runtime_error(fmt::format("expected {} numbers, not {}", N, value.dump()));
  }
  glm::vec<N, float> result;
  for (int i = 0; i < N; ++i) result[i] = value[i];
  return result;
}

}  // namespace

ModelRecipe LoadModelRecipe(const fs::path& file, const std::vector<fs::path>& roots,
                            std::set<fs::path>& filesRead) {
  return Loader(roots, filesRead).Load(file);
}

void CheckKeys(const ModelRecipe& object, std::string_view known) {
  if (!object.is_object()) throw std::runtime_error(fmt::format("expected an object, not {}", object.dump()));
  // The spaces make whole words match: without them "at" would pass as a piece of "material".
  const std::string padded = fmt::format(" {} ", known);
  for (const auto& item : object.items()) {
    if (padded.find(" " + item.key() + " ") == std::string::npos) {
      throw std::runtime_error(fmt::format("unknown key \"{}\" (known: {})", item.key(), known));
    }
  }
}

glm::vec2 ToVec2(const ModelRecipe& value) { return ToVector<2>(value); }
glm::vec3 ToVec3(const ModelRecipe& value) { return ToVector<3>(value); }

glm::vec3 Vec3At(const ModelRecipe& object, const char* key, float fallback) {
  return object.contains(key) ? ToVec3(object[key]) : glm::vec3(fallback);
}

glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value) {
  // Replaces the first occurrence only. MakeClip relies on text without the placeholder coming
  // back unchanged.
  if (const size_t at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace Bake
