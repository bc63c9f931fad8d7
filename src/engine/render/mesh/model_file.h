#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"

namespace Engine {

class AnimationClip;
class Mesh;
struct Skeleton;

// A glTF file, mirrored in x into the engine's axes. It also serves as a template whose objects are its
// nodes.
class ModelFile : public SharedObject {
 public:
  static constexpr std::array<std::string_view, 2> kExtensions{".glb", ".gltf"};
  static Shared<ModelFile> FromFile(const ResourceFile& file);

  // Parses on a worker thread, while the display opens, the models that the game's last launch loaded
  // before FinishParsingAhead, listed beside the picture cache; a model's load takes its parsed form if its
  // file is still the same, and parses it itself if the worker has not finished it. FinishParsingAhead (when
  // the game has loaded) drops what was not asked for and keeps the list of this launch's models. Off when
  // the picture cache is.
  static void ParseAhead(std::string_view game);
  static void FinishParsingAhead();
  // Until the worker has parsed all that it was given.
  static void WaitForParsingAhead();

  // All of its meshes as one, with a part for each material.
  const Shared<Mesh>& WholeMesh();

  // Null when there is none of that name.
  Shared<Mesh> FindMesh(std::string_view nodeName) const;
  Shared<AnimationClip> FindClip(std::string_view name) const;

  std::vector<std::string> ClipNames() const;

  Json AsTemplate() const;

  Shared<Skeleton> skeleton;
  std::vector<Shared<Mesh>> meshes;  // of each node; null for a node without
  std::vector<Shared<AnimationClip>> clips;

 private:
  Json ChildrenOf(int parent, const std::string& linkToRoot) const;

  Shared<Mesh> whole;
};

}  // namespace Engine
