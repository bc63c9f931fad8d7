// The one file that knows tinygltf.

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <mutex>
#include <numeric>
#include <ranges>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/platform/disk.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

namespace gltf = tinygltf;

// Flips x, and with it the handedness, of positions and normals; applied twice it changes nothing.
const Vec3 kMirror(-1, 1, 1);
// The same flip for a quaternion in x, y, z, w order: a turn about x stays, one about y or z runs
// the other way. A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 kMirrorTurn(1, -1, -1, 1);

// Every check on a file's contents ends here: a failed one throws, and the exception leaves
// FromFile with no half-built model returned.
void Require(bool sound, const char* problem) {
  if (!sound) throw std::runtime_error(problem);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
  // An absent reference is -1 in tinygltf, so it fails here too unless the caller has dealt with
  // it first.
  Require(index >= 0 && index < std::ssize(list), "an index is out of range");
  return list[index];
}

// glTF's colours are linear; the engine's are as the screen shows them.
Color FromLinear(Vec4 color) {
  // The sRGB curve, with its straight piece near black: a linear 0.5 becomes 1.055 * 0.5^(1/2.4) -
  // 0.055 = 0.735. Alpha is no light and stays as it is.
  const auto encode = [](float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
  };
  return {encode(color.r), encode(color.g), encode(color.b), color.a};
}

// Lays up to four numbers over the fallback. An absent list leaves the fallback whole, and a list
// of three, such as an emissive factor, keeps the fallback's fourth component.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i)
    fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  T number;
  // Copied rather than cast, because the bytes need not be aligned for T.
  std::memcpy(&number, bytes, sizeof number);
  const auto value = static_cast<float>(number);
  // Signed types reach one further below zero than above: an int8_t of -128 gives -1.008, which is
  // held at -1, while a uint8_t of 255 gives exactly 1.
  return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : value;
}

Json ToJson(const gltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  // Asked before IsNumber, which holds for integers as well and would turn them all into doubles.
  if (value.IsInt()) return value.Get<int>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  return value.IsString() ? Json(value.Get<std::string>()) : Json();
}

const gltf::Value& MemberOf(const gltf::Value& object, const std::string& key) {
  // Static, since a reference to it is returned. Has is false for anything but an object, so a
  // member can be looked up in absent extras without a check.
  static const gltf::Value kNothing;
  return object.Has(key) ? object.Get(key) : kNothing;
}

// The files that a model names are resources beside it, never paths on the disk.
bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string*, const std::string& path, void*) {
  // Without a dot rfind gives npos, which min brings down to the length: the whole path is then
  // the name and the extension is empty. "rock.bin" splits into "rock" and ".bin".
  const size_t dot = std::min(path.rfind('.'), path.size());
  const std::optional<ResourceFile> file = Resources::Read(path.substr(0, dot), path.substr(dot));
  if (file) bytes->assign(file->bytes.begin(), file->bytes.end());
  return file.has_value();
}

// Stands in for the parser's own decoder and only stores the bytes; ImportImage decodes them later
// and keeps the encoded form as well.
bool KeepEncoded(gltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
  image->image.assign(bytes, bytes + size);
  return true;
}

// A worker thread reads no resources, so a model that names other files is parsed on the main thread.
bool RefuseNeighbour(std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }

// Runs on both threads, so it keeps everything it changes in locals. The callers differ only in
// how they let the parser read other files.
gltf::Model ParseNow(const ResourceFile& file, gltf::ReadWholeFileFunction readNeighbour) {
  gltf::TinyGLTF parser;
  parser.SetImageLoader(KeepEncoded, nullptr);
  // Every file is said to exist and its path is left alone, so that `readNeighbour` alone decides
  // what can be read.
  parser.SetFsCallbacks({[](const std::string&, void*) { return true; },
                         [](const std::string& path, void*) { return path; }, readNeighbour, nullptr,
                         nullptr});
  gltf::Model model;
  std::string error, warning;
  // "models/tree.gltf" gives "models/". Without a slash npos + 1 wraps to 0, and the folder is
  // empty.
  const std::string folder = file.path.substr(0, file.path.rfind('/') + 1);
  const auto size = static_cast<unsigned>(file.bytes.size());
  const bool parsed =
      file.extension == ".glb"
          ? parser.LoadBinaryFromMemory(&model, &error, &warning,
                                        reinterpret_cast<const unsigned char*>(file.bytes.data()), size,
                                        folder)
          : parser.LoadASCIIFromString(&model, &error, &warning, file.bytes.data(), size, folder);
  if (!parsed) throw std::runtime_error("not a glTF file: " + error.substr(0, error.find('\n')));
  return model;
}

// The models of the first frame, parsed ahead on a worker thread. The list of them is kept beside the
// pictures, one path a line under a first line of its own; what it names that is not a model is passed over.
constexpr std::string_view kAheadHeading = "qavo models of the first frame 1";
// Bounds both the files read ahead from a list and the length of a list that is written.
constexpr size_t kMostAhead = 256;

// How far one file has come. The worker moves it from Waiting through Parsing to Parsed; Taken is
// the end, reached when the main thread asks for the file or when it is dropped, and a model is
// never handed out from there. Both threads change the state, each time under Ahead's mutex.
struct AheadFile {
  enum class State { Waiting, Parsing, Parsed, Taken };
  ResourceFile file;
  State state = State::Waiting;
  std::optional<gltf::Model> parsed;  // none when it could not be parsed there
};

// What the main thread and the worker share, together with the record of this launch's models from
// which the next launch's list is made. The worker touches only `mutex`, `files` and `dropped`;
// the destructor must join it, since destroying a joinable std::thread ends the program.
struct Ahead {
  // A program that ends while the worker parses waits for it.
  ~Ahead() { StopWorker(); }

  // What the worker has not finished is left to it, unless `all` is waited for.
  void StopWorker(bool all = false) {
    if (!all) Drop();
    // Drop has let go of the mutex by now; were it still held, the worker could never finish and
    // the join would hang. A worker that was never started or is already joined is not joinable,
    // so repeated calls do no harm.
    if (worker.joinable()) worker.join();
  }

  // All that was not asked for.
  void Drop() {
    const std::scoped_lock lock(mutex);
    // Tells the worker to throw away the file it is on, which the loop below leaves in its Parsing
    // state.
    dropped = true;
    for (AheadFile& entry : files) {
      if (entry.state == AheadFile::State::Parsing) continue;
      entry.state = AheadFile::State::Taken;
      entry.parsed.reset();
      entry.file.bytes = {};
    }
  }

  std::mutex mutex;
  // The worker walks this vector without the lock, and a growing vector could move its entries
  // away, so ParseAhead joins the worker before it clears and refills it.
  std::vector<AheadFile> files;  // fixed while the worker runs
  std::thread worker;
  bool dropped = false;  // what the worker finishes from now on
  bool recording = false;
  std::vector<std::string> loaded;  // in the order of first loading
  std::string listPath;
  // Compared with the new list, so that an unchanged one is not written again.
  std::string list;  // as it was read
};

Ahead& TheAhead() {
  static Ahead ahead;
  return ahead;
}

// From the last of the list back, while the main thread asks for them from the first, so that the two meet
// once. What the main thread took meanwhile (it never waits) is dropped.
void ParseAheadOnWorker() {
  Ahead& ahead = TheAhead();
  for (AheadFile& entry : std::views::reverse(ahead.files)) {
    {
      // Held only to claim the entry, never during the parse, so that TakeAhead on the main thread
      // is not kept waiting for a whole model.
      const std::scoped_lock lock(ahead.mutex);
      if (entry.state != AheadFile::State::Waiting) continue;
      entry.state = AheadFile::State::Parsing;
    }
    std::optional<gltf::Model> parsed;
    // An exception that left the thread's function would end the program. Here it leaves `parsed`
    // empty, and TakeAhead then has nothing to give.
    try {
      parsed = ParseNow(entry.file, RefuseNeighbour);
    } catch (const std::exception&) {
      // parsed again on the main thread, which reports what is wrong
    }
    const std::scoped_lock lock(ahead.mutex);
    // Looked at again because the lock was free during the parse: the main thread may have asked
    // for this file, or dropped them all, in the meantime.
    if (entry.state == AheadFile::State::Taken || ahead.dropped) {
      entry.state = AheadFile::State::Taken;
      entry.file.bytes = {};
      continue;
    }
    entry.parsed = std::move(parsed);
    entry.state = AheadFile::State::Parsed;
  }
}

// The file parsed ahead, if it was and its bytes are those read now; the main thread parses it itself when
// the worker has not finished it (and the worker then passes it by or drops it).
std::optional<gltf::Model> TakeAhead(const ResourceFile& file) {
  Ahead& ahead = TheAhead();
  const std::scoped_lock lock(ahead.mutex);
  // Recorded whether or not the file was parsed ahead, so that a model new to this launch gets
  // into the next list. Each path goes in once, however often it is loaded.
  if (ahead.recording && std::ranges::find(ahead.loaded, file.path) == ahead.loaded.end())
    ahead.loaded.push_back(file.path);
  const auto entry = std::ranges::find_if(ahead.files, [&](const AheadFile& known) {
    return known.file.path == file.path && known.file.extension == file.extension;
  });
  if (entry == ahead.files.end()) return std::nullopt;
  // Set in every case: a Waiting entry is then passed over by the worker, and a second request for
  // the same file finds nothing and parses it anew.
  const AheadFile::State was = std::exchange(entry->state, AheadFile::State::Taken);
  if (was == AheadFile::State::Parsing) return std::nullopt;
  std::optional<gltf::Model> taken;
  if (was == AheadFile::State::Parsed && entry->file.bytes == file.bytes) taken = std::move(entry->parsed);
  // An optional that was moved from still holds a model, emptied, so it is reset as well.
  entry->parsed.reset();
  entry->file.bytes = {};
  return taken;
}

gltf::Model Parse(const ResourceFile& file) {
  if (std::optional<gltf::Model> parsed = TakeAhead(file)) return std::move(*parsed);
  return ParseNow(file, ReadNeighbour);
}

// Turns one parsed glTF into a ModelFile, mirrored in x throughout. Import is meant to run once,
// and its order matters: materials look up textures, meshes look up materials, and bones and
// tracks look up the places that AddNode gave to the nodes.
class Importer {
 public:
  explicit Importer(const ResourceFile& file) : source(Parse(file)), placeOf(source.nodes.size(), -1) {}

  Shared<ModelFile> Import() {
    // One texture for each image and one material for each glTF material, in the file's order,
    // because the file refers to them by index.
    for (const gltf::Image& image : source.images) textures.push_back(ImportImage(image));
    for (const gltf::Material& material : source.materials) materials.push_back(ImportMaterial(material));
    model->skeleton = std::make_shared<Skeleton>();
    // A file that names no default scene has -1 there and gets its first; one without any scene
    // fails in At.
    for (int root : At(source.scenes, std::max(source.defaultScene, 0)).nodes) AddNode(root, -1, 0);

    // One slot for each skeleton node, null where the node has no mesh. The size is known only
    // once AddNode has walked the whole scene.
    model->meshes.resize(model->skeleton->nodes.size());
    for (size_t node = 0; node < source.nodes.size(); ++node) {
      if (placeOf[node] < 0 || source.nodes[node].mesh < 0) continue;
      // Nodes that use the same mesh with the same skin share one Mesh, which bears the name of
      // the first of them. The skin belongs to the key because the bones are stored in the Mesh.
      Shared<Mesh>& mesh = meshes[{source.nodes[node].mesh, source.nodes[node].skin}];
      if (!mesh) mesh = ImportMesh(source.nodes[node]);
      model->meshes[placeOf[node]] = mesh;
    }
    for (const gltf::Animation& animation : source.animations) model->clips.push_back(ImportClip(animation));
    return model;
  }

 private:
  // A vector for each element, its missing components taken from `fallback`; four for each matrix.
  std::vector<Vec4> Read(int index, Vec4 fallback = Vec4(0)) const {
    const gltf::Accessor& accessor = At(source.accessors, index);
    // A sparse accessor patches some of its values from a second list; read without it, the
    // numbers would be wrong.
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const gltf::BufferView& view = At(source.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = At(source.buffers, view.buffer).data;
    const int components = gltf::GetNumComponentsInType(accessor.type);
    const int size = gltf::GetComponentSizeInBytes(accessor.componentType);
    // For a view that gives no stride this is the size of one element, and it is -1 where the
    // file's stride is invalid.
    const int stride = accessor.ByteStride(view);
    Require(components > 0 && size > 0 && stride > 0, "an accessor has an unknown type");
    // The last element needs only its own bytes, not a whole stride: ten elements of three floats
    // at a stride of 16 need 9 * 16 + 12 = 156 bytes. Count and offsets are first compared one by
    // one, so that a huge offset cannot wrap the sum round to a small number.
    Require(accessor.count > 0 &&
                std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= data.size() &&
                view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + components * size <=
                    data.size(),
            "an accessor reaches beyond its buffer");

    // All of an accessor's numbers are of one type: it is chosen once, not for each number.
    const size_t perElement = (components + 3) / 4;
    // Filled beforehand, so that components the file lacks keep the fallback: a colour of three
    // numbers read with a fallback of 1 gets an alpha of 1.
    std::vector<Vec4> vectors(accessor.count * perElement, fallback);
    const unsigned char* first = &data[view.byteOffset + accessor.byteOffset];
    const auto fill = [&]<class T>(bool normalized) {
      Vec4* vector = vectors.data();
      for (size_t element = 0; element < accessor.count; ++element, vector += perElement) {
        const unsigned char* bytes = first + element * stride;
        for (int i = 0; i < components; ++i)
          vector[i / 4][i % 4] = ReadNumber<T>(bytes + i * sizeof(T), normalized);
      }
    };
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: fill.template operator()<int8_t>(accessor.normalized); break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        fill.template operator()<uint8_t>(accessor.normalized);
        break;
      case TINYGLTF_COMPONENT_TYPE_SHORT: fill.template operator()<int16_t>(accessor.normalized); break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        fill.template operator()<uint16_t>(accessor.normalized);
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: fill.template operator()<uint32_t>(false); break;
      default:
        Require(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT,
                "an accessor has an unknown component type");
        // Read as they stand: the components of an element lie next to each other, as in the vectors.
        for (size_t element = 0; element < accessor.count; ++element) {
          std::memcpy(&vectors[element * perElement], first + element * stride, components * sizeof(float));
        }
        // The fallback's components are finite, so any that is not was read.
        Require(std::ranges::all_of(vectors,
                                    [](const Vec4& v) {
                                      return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
                                             std::isfinite(v.w);
                                    }),
                "a number is not finite");
    }
    return vectors;
  }

  std::vector<Vec4> Attribute(const gltf::Primitive& primitive, const char* name, size_t count,
                              Vec4 fallback) const {
    const auto found = primitive.attributes.find(name);
    // A missing attribute still yields a value for each vertex, so callers can index the result
    // without asking whether it was there.
    if (found == primitive.attributes.end()) return std::vector(count, fallback);
    std::vector<Vec4> values = Read(found->second, fallback);
    Require(values.size() == count, "the attributes of a mesh differ in length");
    return values;
  }

  int PlaceOf(int node) const {
    // A node has a place only after AddNode has reached it from the scene's roots. Animated nodes
    // are looked up here as well as bones.
    Require(At(placeOf, node) >= 0, "a bone is not in the scene");
    return placeOf[node];
  }

  static Shared<Texture> ImportImage(const gltf::Image& image) {
    // The PNG is a small part of its pixels, and all that a new context needs.
    auto png = std::make_shared<const std::string>(image.image.begin(), image.image.end());
    auto bitmap = Bitmap::DecodePng(*png);
    Require(bitmap.has_value(), "an image is missing or not a PNG");
    // The callback shares ownership of the encoded bytes, so they stay alive for as long as it
    // does, and it decodes them afresh at each call.
    auto texture = std::make_shared<Texture>(std::move(*bitmap), Texture::Sampling::Tiled,
                                             [png] { return Bitmap::DecodePng(*png).value_or(Bitmap()); });
    texture->name = image.name;
    return texture;
  }

  Shared<Material> ImportMaterial(const gltf::Material& written) const {
    auto material = std::make_shared<Material>();
    const gltf::PbrMetallicRoughness& surface = written.pbrMetallicRoughness;
    material->name = written.name;
    material->color = FromLinear(ToVector(surface.baseColorFactor, Vec4(1)));
    material->glow = FromLinear(ToVector(written.emissiveFactor, {0, 0, 0, 1}));
    if (surface.baseColorTexture.index >= 0) {
      // Two steps: the material names a texture, and that names the image from which `textures`
      // was filled.
      material->texture = At(textures, At(source.textures, surface.baseColorTexture.index).source);
    }
    // Masked materials are blended too, since only "OPAQUE" is told apart.
    material->blending = written.alphaMode == "OPAQUE" ? Blending::Opaque : Blending::Alpha;
    material->unlit = written.extensions.contains("KHR_materials_unlit");
    material->doubleSided = written.doubleSided;
    return material;
  }

  void AddNode(int index, int parent, int depth) {
    const gltf::Node& written = At(source.nodes, index);
    // A node met a second time has two parents or lies on a cycle. The limit on depth keeps a long
    // chain of nodes from exhausting the stack.
    Require(placeOf[index] < 0 && depth < 100, "the nodes are not a tree");

    Skeleton::Node node{written.name.empty() ? "Node" : written.name, parent};
    // ImportTrack refers to nodes by name, so each name must be unique. A second "Arm" at index 7
    // becomes "Arm_7", and if that is taken as well, "Arm_7_7".
    std::ranges::replace_if(
        node.name, [](char letter) { return letter == '/' || letter == '$'; }, '_');
    while (!names.insert(node.name).second) node.name += '_' + std::to_string(index);

    Vec4 turn = ToVector(written.rotation, {0, 0, 0, 1});
    node.position = ToVector(written.translation, Vec4(0));
    node.scale = ToVector(written.scale, Vec4(1));
    // A node may give a matrix instead of its parts; it is taken apart here and then replaces all
    // three.
    if (written.matrix.size() == 16) {
      const Mat4 matrix(glm::make_mat4(written.matrix.data()));
      glm::mat3 axes(matrix);
      node.position = matrix[3];
      node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
      // A quaternion cannot hold a reflection, so a matrix that mirrors passes its negative sign
      // to the x scale. Dividing the axes by the scale then leaves a plain rotation for quat_cast.
      if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
      for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis];
      turn = ToTrackValue(glm::quat_cast(axes));
    }
    // Position and rotation change with the mirroring; a scale along the axes is the same on both
    // sides of it.
    node.position *= kMirror;
    node.rotation = ToRotation(turn * kMirrorTurn);

    // Set before the children are visited, because they take it as their parent's place and the
    // check for a tree relies on it. Parents thus always come before their children in the
    // skeleton.
    placeOf[index] = static_cast<int>(model->skeleton->nodes.size());
    model->skeleton->nodes.push_back(std::move(node));
    for (int child : written.children) AddNode(child, placeOf[index], depth + 1);
  }

  Shared<Mesh> ImportMesh(const gltf::Node& node) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = node.name;
    // Bones come before the primitives, whose influences are checked against the number of bones.
    if (node.skin >= 0) AddBones(*mesh, At(source.skins, node.skin));
    for (const gltf::Primitive& primitive : At(source.meshes, node.mesh).primitives) {
      // Points, lines, strips and fans are passed over.
      if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddPrimitive(*mesh, primitive);
    }
    mesh->Changed();
    return mesh;
  }

  void AddBones(Mesh& mesh, const gltf::Skin& skin) const {
    mesh.skeleton = model->skeleton;
    for (int joint : skin.joints) mesh.bones.push_back({PlaceOf(joint)});
    if (skin.inverseBindMatrices < 0) return;
    const std::vector<Vec4> columns = Read(skin.inverseBindMatrices);
    // Four columns for each bone, in the order of the joints; more than that is tolerated.
    Require(columns.size() >= 4 * mesh.bones.size(), "a skin lacks bind matrices");
    const Mat4 mirror = Compose({}, {}, kMirror);
    for (size_t i = 0; i < mesh.bones.size(); ++i) {
      const Vec4* column = &columns[4 * i];
      // The mirror is its own inverse: the first applied turns engine space back to the file's,
      // and the last turns the result over again. A shift of 2 along x becomes one of -2.
      mesh.bones[i].inverseBind = mirror * Mat4(column[0], column[1], column[2], column[3]) * mirror;
    }
  }

  void AddPrimitive(Mesh& mesh, const gltf::Primitive& primitive) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec4> positions = Read(primitive.attributes.at("POSITION"));
    const size_t count = positions.size();
    // Without normals every vertex points straight up.
    const std::vector<Vec4> normals = Attribute(primitive, "NORMAL", count, {0, 1, 0, 0});
    const std::vector<Vec4> uvs = Attribute(primitive, "TEXCOORD_0", count, Vec4(0));
    const bool coloured = primitive.attributes.contains("COLOR_0");
    const std::vector<Vec4> colors =
        coloured ? Attribute(primitive, "COLOR_0", count, Vec4(1)) : std::vector<Vec4>();

    // The file's indices count from 0 in each primitive, while the mesh holds all of them in one
    // array: with 100 vertices already there, index 5 becomes 105.
    const auto firstVertex = static_cast<uint32_t>(mesh.vertices.size());
    const auto bytes = [](const Color& color) -> std::array<uint8_t, 4> {
      const auto byte = [](float channel) {
        // Clamped first, since a channel above 1 would not fit in a byte.
        return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255));
      };
      return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    };
    const std::array<uint8_t, 4> white = bytes(FromLinear(Vec4(1)));
    // Neighbouring vertices mostly share a colour, which is then converted once.
    std::array<uint8_t, 4> color = white;
    for (size_t i = 0; i < count; ++i) {
      if (coloured && (i == 0 || colors[i] != colors[i - 1])) color = bytes(FromLinear(colors[i]));
      mesh.vertices.push_back({Vec3(positions[i]) * kMirror, Vec3(normals[i]) * kMirror, uvs[i], color});
    }
    // Adds one influence for each vertex just pushed, so that the two arrays stay in step across
    // primitives.
    if (mesh.IsSkinned()) AddInfluences(mesh, primitive, count);

    // Without an index list each three vertices in turn make a triangle, and iota writes 0, 1, 2
    // and so on. With one, this starts empty and the loop fills it.
    std::vector<uint32_t> indices(primitive.indices < 0 ? count : 0);
    std::iota(indices.begin(), indices.end(), 0);
    for (const Vec4& index : primitive.indices < 0 ? std::vector<Vec4>() : Read(primitive.indices)) {
      Require(index.x >= 0 && index.x < static_cast<float>(count), "a triangle names a missing vertex");
      indices.push_back(static_cast<uint32_t>(index.x));
    }
    Require(indices.size() % 3 == 0, "a triangle is incomplete");
    // The part notes where its indices will begin, so it must be pushed before they are appended
    // below.
    mesh.parts.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size()),
                          primitive.material < 0 ? plain : At(materials, primitive.material)});
    // Mirroring turned the triangles inside out.
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Swapping the last two corners restores the winding: (0, 1, 2) is stored as (0, 2, 1).
      for (size_t corner : {0, 2, 1}) mesh.indices.push_back(firstVertex + indices[i + corner]);
    }
  }

  void AddInfluences(Mesh& mesh, const gltf::Primitive& primitive, size_t count) const {
    const std::vector<Vec4> joints = Attribute(primitive, "JOINTS_0", count, Vec4(0));
    // Joints without weights hold each vertex wholly to its first joint.
    const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
    for (size_t i = 0; i < count; ++i) {
      Mesh::Influence& influence = mesh.influences.emplace_back();
      const float total = glm::dot(weights[i], Vec4(1));
      // Scaled to a sum of one: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. Weights that sum to zero
      // are not divided, and the influence keeps its defaults.
      if (total > 0) influence.weights = weights[i] / total;
      for (int k = 0; k < 4; ++k) {
        // Checked for all four joints, even those of no weight. The limit of 65536 lets every
        // accepted index fit the 16 bits it is stored in.
        Require(joints[i][k] >= 0 &&
                    joints[i][k] < static_cast<float>(std::min<size_t>(mesh.bones.size(), 65536)),
                "a vertex names a missing bone");
        influence.bones[k] = static_cast<uint16_t>(joints[i][k]);
      }
    }
  }

  Shared<AnimationClip> ImportClip(const gltf::Animation& animation) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    // A clip loops unless its extras say `false` outright; an absent member differs from `false`
    // too.
    clip->loop = ToJson(MemberOf(animation.extras, "loop")) != Json(false);
    for (const gltf::AnimationChannel& channel : animation.channels) {
      // A channel may lack a target node, and the weights of morph targets have no track here.
      if (channel.target_node < 0 || channel.target_path == "weights") continue;
      clip->tracks.push_back(ImportTrack(channel, At(animation.samplers, channel.sampler)));
      // Read refuses an empty accessor and ImportTrack unsorted times, so the last time exists and
      // is the track's latest. The longest track sets the clip's length.
      clip->length = std::max(clip->length, clip->tracks.back().times.back());
    }
    const gltf::Value& events = MemberOf(animation.extras, "events");
    // ArrayLen is 0 for anything but an array, so a clip without events skips the loop.
    for (size_t i = 0; i < events.ArrayLen(); ++i) {
      const auto member = [&](const char* key) {
        return ToJson(MemberOf(events.Get(static_cast<int>(i)), key));
      };
      clip->events.push_back(
          {static_cast<float>(member("time").AsDouble()), member("call").AsString(), member("argument")});
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    return clip;
  }

  Track ImportTrack(const gltf::AnimationChannel& channel, const gltf::AnimationSampler& sampler) const {
    Track track;
    track.target = model->skeleton->nodes[PlaceOf(channel.target_node)].name;
    track.property = channel.target_path == "translation" ? TrackProperty::Position
                     : channel.target_path == "rotation"  ? TrackProperty::Rotation
                                                          : TrackProperty::Scale;
    // Splines are played as straight lines between their values.
    track.ease = sampler.interpolation == "STEP" ? TrackEase::Step : TrackEase::Linear;
    for (const Vec4& time : Read(sampler.input)) track.times.push_back(time.x);

    // A spline's tangents, on either side of each value, are passed over.
    const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = Read(sampler.output);
    // Each key needs its value, or three vectors for a spline: 4 spline keys come with 12.
    Require(values.size() == track.times.size() * step && std::ranges::is_sorted(track.times),
            "a clip's keys are unsound");
    const Vec4 mirror = track.property == TrackProperty::Position   ? Vec4(kMirror, 0)
                        : track.property == TrackProperty::Rotation ? kMirrorTurn
                                                                    : Vec4(1);
    // With a step of 3 this takes 1, 4, 7 and so on, the middle of each three; with a step of 1 it
    // takes every value from 0.
    for (size_t i = step / 2; i < values.size(); i += step) track.values.push_back(values[i] * mirror);
    return track;
  }

  // Declared before `placeOf`, whose initializer takes its size from this: members are initialized
  // in the order of their declaration.
  const gltf::Model source;
  const Shared<ModelFile> model = std::make_shared<ModelFile>();
  const Shared<Material> plain = std::make_shared<Material>();
  std::vector<int> placeOf;  // of each node in the skeleton; -1 outside the scene
  std::set<std::string> names;
  std::vector<Shared<Texture>> textures;
  std::vector<Shared<Material>> materials;
  std::map<std::pair<int, int>, Shared<Mesh>> meshes;  // by mesh and skin
};

}  // namespace

Shared<ModelFile> ModelFile::FromFile(const ResourceFile& file) { return Importer(file).Import(); }

void ModelFile::ParseAhead(std::string_view game) {
  Ahead& ahead = TheAhead();
  // Closes a recording that is still open and writes its list; the join after it must come before
  // `files` is cleared, as the worker may still be using it.
  FinishParsingAhead();
  ahead.StopWorker();
  ahead.files.clear();
  ahead.dropped = false;
  // With no folder for the list nothing is recorded either, and models are parsed when they are
  // asked for.
  if (PictureCache::Folder().empty()) return;
  ahead.listPath = fmt::format("{}/first-models.{}", PictureCache::Folder(), game);
  ahead.list = Disk::Read(ahead.listPath).value_or("");
  std::istringstream lines(ahead.list);
  std::string line;
  const std::vector<std::string_view> extensions(kExtensions.begin(), kExtensions.end());
  // A list under any other heading is ignored, and a new one is written in its place later.
  if (std::getline(lines, line) && line == kAheadHeading) {
    while (std::getline(lines, line) && ahead.files.size() < kMostAhead) {
      if (auto file = Resources::Read(line, extensions)) ahead.files.push_back({.file = std::move(*file)});
    }
  }
  ahead.loaded.clear();
  ahead.recording = true;
  // Started last, when `files` has its final size. An empty list starts no thread.
  if (!ahead.files.empty()) ahead.worker = std::thread(ParseAheadOnWorker);
}

// Drops nothing: the worker goes through its whole list first, and its models stay there to be
// taken.
void ModelFile::WaitForParsingAhead() { TheAhead().StopWorker(true); }

void ModelFile::FinishParsingAhead() {
  Ahead& ahead = TheAhead();
  // The main thread does not wait for a file that the worker is still on: it is dropped when it is done.
  ahead.Drop();
  // Makes a second call harmless: the list is written at most once for each ParseAhead.
  if (!std::exchange(ahead.recording, false)) return;
  std::string list = std::string(kAheadHeading) + '\n';
  for (const std::string& path : ahead.loaded) list += path + '\n';
  // A list that is too long is not cut short; the one on the disk stays as it was.
  if (list == ahead.list || ahead.loaded.size() > kMostAhead) return;
  // Written beside and renamed over, so that a reader never sees half a list.
  std::error_code failed;
  std::filesystem::create_directories(PictureCache::Folder(), failed);
  const std::string partial = ahead.listPath + ".new";
  // The unnamed stream is closed at the end of this statement, so the file is flushed before it is
  // renamed.
  std::ofstream(partial, std::ios::binary | std::ios::trunc) << list;
  if (failed || std::rename(partial.c_str(), ahead.listPath.c_str()) != 0) std::remove(partial.c_str());
}

}  // namespace Engine
