/*
 * Turns a ModelData into a binary glTF file. WriteGlb builds a Writer, whose constructor fills a
 * whole tinygltf model in memory, and then saves it. Nodes are added first and keep their order,
 * because parents, joints and animation channels refer to them by index. Vertex, skin and
 * animation data go through AddAccessor into one shared buffer, and the callers store only the
 * accessor index it returns. Positions, normals, rotations and bind matrices are mirrored in x on
 * the way.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <glm/gtc/color_space.hpp>

#include "model_data.h"

namespace Bake {
namespace {
using glm::mat4;
using glm::vec3;
using glm::vec4;
using Property = ModelData::Property;

// glTF is right-handed and the engine left-handed: they differ by a mirror in x.
vec3 Mirrored(vec3 v) { return {-v.x, v.y, v.z}; }
// The mirror reverses turns about y and z but not those about x, so only these two components
// change sign.
vec4 MirroredRotation(vec4 q) { return {q.x, -q.y, -q.z, q.w}; }

// Relies on the components of a glm vector lying one after another in memory.
template <int N>
std::vector<double> Numbers(glm::vec<N, float> v) {
  return {&v.x, &v.x + N};
}

// glTF objects refer to each other by index, which stays valid when the list grows; a reference to
// the item might not.
template <class T>
int Append(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

class Writer {
 public:
  explicit Writer(const ModelData& model) : model(model) {
    file.asset.generator = "qavo-bake";
    file.buffers.emplace_back();
    file.defaultScene = 0;
    // Node 0 is the scene's only root, so the other nodes must descend from it to be part of the
    // scene.
    file.scenes.emplace_back().nodes = {0};
    for (const auto& node : model.nodes) AddNode(node);
    if (model.skinned) AddSkin();
    // Meshes come from AddNode or, for a skinned model, from AddSkin, so this check has to follow
    // both.
    if (file.meshes.empty()) throw std::runtime_error("the model has no shape");
    for (const auto& clip : model.clips) AddClip(clip);
  }

  tinygltf::Model file;

 private:
  // Copies the values as raw bytes into a buffer view of their own. Every element type used here
  // is a multiple of 4 bytes long, so each view starts at a multiple of 4, as floats and 32-bit
  // indices need. A type such as three 16-bit values would break this for the data after it.
  template <class T>
  int AddAccessor(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& bytes = file.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* first = reinterpret_cast<const unsigned char*>(values.data());
    bytes.insert(bytes.end(), first, first + view.byteLength);
    tinygltf::Accessor accessor;
    accessor.bufferView = Append(file.bufferViews, view);
    accessor.type = type;
    accessor.componentType = component;
    accessor.count = values.size();
    return Append(file.accessors, accessor);
  }

  // A parent must come before its children in the model, because its entry is looked up here by
  // index. For a skinned model the nodes carry no mesh and serve as joints.
  void AddNode(const ModelData::Node& source) {
    tinygltf::Node node;
    node.name = source.name;
    const glm::quat q = source.rotation;
    node.translation = Numbers(Mirrored(source.position));
    node.rotation = Numbers(MirroredRotation({q.x, q.y, q.z, q.w}));
    node.scale = Numbers(source.scale);
    if (!model.skinned) node.mesh = AddMesh(source.name, source.surfaces);
    const int index = Append(file.nodes, node);
    if (source.parent >= 0) file.nodes[source.parent].children.push_back(index);
  }

  // Joins every node's shapes into one mesh in the rest pose; each vertex follows its own node alone.
  void AddSkin() {
    const mat4 mirror = glm::scale(mat4(1), vec3(-1, 1, 1));
    ModelData::Surfaces joined;
    std::vector<mat4> toModel, inverseBinds;
    tinygltf::Skin skin;
    for (const auto& node : model.nodes) {
      const mat4 local =
          glm::scale(glm::translate(mat4(1), node.position) * glm::mat4_cast(node.rotation), node.scale);
      const mat4 rest = node.parent < 0 ? local : toModel[node.parent] * local;
      // The index in toModel is also the node's index in file.nodes, since both follow the order
      // of model.nodes.
      skin.joints.push_back(Append(toModel, rest));
      // The mirror is its own inverse, so placing it on both sides restates the matrix in glTF's
      // space. The rest matrix itself stays in the engine's space, as MakePrimitive mirrors the
      // vertices later.
      inverseBinds.push_back(mirror * glm::inverse(rest) * mirror);
      // The inverse transpose keeps normals perpendicular to their faces under uneven scale, where
      // the plain matrix would tilt them.
      const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(rest)));
      for (const auto& [material, vertices] : node.surfaces) {
        for (ModelData::Vertex vertex : vertices) {
          vertex.position = rest * vec4(vertex.position, 1);
          vertex.normal = glm::normalize(toNormal * vertex.normal);
          joined[material].push_back(vertex);
        }
      }
    }
    // One matrix for each joint, in the order of skin.joints.
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    tinygltf::Node node;
    node.name = "Mesh";
    node.mesh = AddMesh(model.nodes[0].name, joined);
    node.skin = Append(file.skins, skin);
    const int index = Append(file.nodes, node);
    file.nodes[0].children.push_back(index);
  }

  int AddMesh(const std::string& name, const ModelData::Surfaces& surfaces) {
    // In tinygltf -1 means that a node has no mesh.
    if (surfaces.empty()) return -1;
    tinygltf::Mesh mesh;
    mesh.name = name;
    // "Default" comes last, so that a renderer's first material is the one that was named to be tinted.
    for (bool plain : {false, true}) {
      for (const auto& [material, vertices] : surfaces) {
        if ((material == "Default") == plain) mesh.primitives.push_back(MakePrimitive(material, vertices));
      }
    }
    return Append(file.meshes, mesh);
  }

  // Takes a copy of the corners, three to a triangle, because it reorders them.
  tinygltf::Primitive MakePrimitive(const std::string& material, std::vector<ModelData::Vertex> corners) {
    // A mirror turns triangles inside out; swapping two corners of each restores the side they
    // face.
    for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
    std::vector<vec3> positions, normals;
    std::vector<vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<uint32_t> indices;
    // Corners that agree in joint, position, normal, uv and colour, rounded to 1/10000, share one
    // vertex. Values of 0.50001 and 0.50004 both round to 5000 and can merge, while 0.50004 and
    // 0.50006 give 5000 and 5001 and stay apart. The first corner with a key supplies the stored
    // values.
    std::map<std::vector<long>, uint32_t> welded;
    vec3 low(1e9f), high(-1e9f);
    for (const auto& v : corners) {
      std::vector<long> key{v.joint};
      for (vec4 values : {vec4(v.position, v.uv.x), vec4(v.normal, v.uv.y), v.color}) {
        for (int i = 0; i < 4; ++i) key.push_back(std::lround(values[i] * 1e4f));
      }
      // The next free vertex number is used only if the key is new; otherwise the entry keeps its
      // earlier number.
      const auto [entry, added] = welded.try_emplace(key, static_cast<uint32_t>(positions.size()));
      indices.push_back(entry->second);
      if (!added) continue;
      positions.push_back(Mirrored(v.position));
      normals.push_back(Mirrored(v.normal));
      // glTF expects linear vertex colours. Alpha passes through unchanged.
      colors.push_back(glm::convertSRGBToLinear(v.color));
      uvs.push_back(v.uv);
      joints.push_back({static_cast<uint16_t>(v.joint), 0, 0, 0});
      // Measured after mirroring, because the bounds must match the positions as stored.
      low = glm::min(low, positions.back());
      high = glm::max(high, positions.back());
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(material);
    primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
    // The bounds belong to the accessor added last, so no other may be added between it and these
    // two lines.
    file.accessors.back().minValues = Numbers(low);
    file.accessors.back().maxValues = Numbers(high);
    attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3);
    attributes["COLOR_0"] = AddAccessor(colors, TINYGLTF_TYPE_VEC4);
    if (model.hasUv) attributes["TEXCOORD_0"] = AddAccessor(uvs, TINYGLTF_TYPE_VEC2);
    if (model.skinned) {
      attributes["JOINTS_0"] =
          AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
      // The whole weight rests on the first joint; the other three slots are filler.
      attributes["WEIGHTS_0"] = AddAccessor(std::vector(joints.size(), vec4(1, 0, 0, 0)), TINYGLTF_TYPE_VEC4);
    }
    return primitive;
  }

  // Materials are added at their first use, so they are numbered in the order in which primitives
  // ask for them, and unused ones are not written.
  int MaterialIndex(const std::string& name) {
    const auto known = std::ranges::find(file.materials, name, &tinygltf::Material::name);
    if (known != file.materials.end()) return static_cast<int>(known - file.materials.begin());
    const ModelData::Material& source = model.materials.at(name);
    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = Numbers(glm::convertSRGBToLinear(source.color));
    // Set explicitly because glTF's default is fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.alphaMode = source.blend ? "BLEND" : "OPAQUE";
    material.doubleSided = source.twoSided;
    if (source.unlit) {
      material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
      file.extensionsUsed = {"KHR_materials_unlit"};
    }
    return Append(file.materials, material);
  }

  // All channels share the time stamps made from the first one, so each must have as many samples
  // as that one, and at least two.
  void AddClip(const ModelData::Clip& clip) {
    using tinygltf::Value;
    tinygltf::Animation animation;
    animation.name = clip.name;
    std::vector<float> times(clip.channels.front().samples.size());
    for (size_t i = 0; i < times.size(); ++i) {
      // Five samples over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. Dividing first makes the last
      // fraction exactly 1, so the last time equals the maximum stored below.
      times[i] = clip.length * (static_cast<float>(i) / static_cast<float>(times.size() - 1));
    }
    const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
    file.accessors.back().minValues = {0};
    file.accessors.back().maxValues = {clip.length};
    for (const auto& source : clip.channels) {
      tinygltf::AnimationSampler sampler;
      sampler.input = input;
      sampler.output = AddSamples(source);
      tinygltf::AnimationChannel channel;
      channel.sampler = Append(animation.samplers, sampler);
      channel.target_node = source.node;
      // The names are picked by the enum's number, so Position, Rotation and Scale must be 0, 1
      // and 2.
      channel.target_path = std::array{"translation", "rotation", "scale"}[static_cast<int>(source.property)];
      animation.channels.push_back(channel);
    }
    // glTF animations have no field for looping or events, so both travel as extras, which a
    // loader has to look for by these names.
    Value::Object extras{{"loop", Value(clip.loop)}};
    Value::Array events;
    for (const auto& [time, name] : clip.events) {
      events.emplace_back(Value::Object{{"time", Value(static_cast<double>(time))}, {"call", Value(name)}});
    }
    if (!events.empty()) extras["events"] = Value(events);
    animation.extras = Value(extras);
    file.animations.push_back(animation);
  }

  // A channel has a single property, so only one of the two lists fills. Scale needs no mirroring,
  // as it has no direction along its axis.
  int AddSamples(const ModelData::Channel& channel) {
    std::vector<vec4> rotations;
    std::vector<vec3> vectors;
    for (vec4 sample : channel.samples) {
      switch (channel.property) {
        case Property::Position: vectors.push_back(Mirrored(sample)); break;
        case Property::Rotation: rotations.push_back(MirroredRotation(sample)); break;
        case Property::Scale: vectors.emplace_back(sample); break;
      }
    }
    return vectors.empty() ? AddAccessor(rotations, TINYGLTF_TYPE_VEC4)
                           : AddAccessor(vectors, TINYGLTF_TYPE_VEC3);
  }

  // Only a reference, so the model must outlive the writer.
  const ModelData& model;
};

}  // namespace

void WriteGlb(const ModelData& model, const std::filesystem::path& output) {
  // Done before the disk is touched, so a model without a shape leaves no directory behind.
  Writer writer(model);
  // The absolute path gives even a bare file name a parent directory.
  std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
  // The flags embed images and buffers, turn off pretty printing and choose the binary form.
  if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&writer.file, output.string(), true, true, false, true)) {
    throw std::runtime_error("cannot write " + output.string());
  }
}

}  // namespace Bake
