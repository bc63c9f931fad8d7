#pragma once

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <map>
#include <string>
#include <vector>

namespace Bake {

// A model between its recipe and its file: the engine's axes, sRGB colours.
struct ModelData {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec2 uv;
    int joint;  // the node whose space the vertex is in
  };
  // Three vertices a triangle, wound so that cross(b - a, c - a) points outwards; keyed by material name.
  using Surfaces = std::map<std::string, std::vector<Vertex>>;

  struct Node {
    std::string name;
    int parent = -1;  // always before its children
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    Surfaces surfaces;
  };
  struct Material {
    glm::vec4 color{1};
    bool blend = false;
    bool unlit = false;
    bool twoSided = false;
  };
  enum class Property { Position, Rotation, Scale };
  struct Channel {
    int node;
    Property property;
    std::vector<glm::vec4> samples;  // evenly spaced over the clip, both ends included; rotations are xyzw
  };
  struct Clip {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<Channel> channels;
    std::multimap<float, std::string> events;  // by seconds
  };

  std::vector<Node> nodes;  // the first is the root
  std::map<std::string, Material> materials;
  std::vector<Clip> clips;
  bool skinned = false;
  bool hasUv = false;
};

void WriteGlb(const ModelData& model, const std::filesystem::path& output);

}  // namespace Bake
