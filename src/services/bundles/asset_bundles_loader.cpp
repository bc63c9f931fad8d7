/*
 * Mounts the listed bundles one after another and then serves lookups of their resources and
 * scenes. Each bundle is sought in the local folders first, then in the download cache, and only
 * then on the server. Entries are filed by type as their turn ends, and every lookup goes through
 * FindLoaded, which yields only mounted bundles. The dictionary points into `bundles`, so that
 * vector must not be resized once loading has begun.
 */
#include "services/bundles/asset_bundles_loader.h"

#include "core/formats/text_format.h"
#include "core/interfaces/development_info.h"
#include "engine/content/content_roots.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/web_request.h"

namespace Qavo {
namespace {

// Lower case, to match the lowered path that ResourcePathOf appends; the comparison of scene paths
// below keeps its capitals.
constexpr std::string_view kAssetsFolder = "assets/qavo/_assetbundles/";
constexpr std::string_view kScenesFolder = "Assets/Qavo/_Scenes/";

// Named by a hash (FNV-1a), so that no address can steer where it is written.
std::string CacheFileOf(std::string_view address, int64_t version) {
  uint64_t hash = 0xcbf29ce484222325;
  // Read as unsigned, since a signed byte of 0x80 or more would be sign-extended and flip the
  // upper bits of the hash.
  for (const unsigned char letter : address) hash = (hash ^ letter) * 0x100000001b3;
  // The version is part of the name, so raising it misses the old file and leads to a new
  // download.
  return DataFolder::PathOf(fmt::format("cache/{:016x}-{}.zip", hash, version));
}

void ReportProgress(AssetBundleData& entry, float progress) {
  entry.progress = progress;
  // The cast cuts the fraction off: 0.456 is logged as 45%.
  Log::Info("{0}: {1}%", entry.type, static_cast<int>(progress * 100));
}

}  // namespace

std::vector<std::string> ScenePathsOf(const Bundle& bundle) {
  std::vector<std::string> scenes = bundle.Files();
  std::erase_if(scenes, [](const std::string& file) { return !file.starts_with(kScenesFolder); });
  return scenes;
}

void AssetBundleData::Describe(Fields<AssetBundleData>& fields) {
  fields.Optional("path", &AssetBundleData::path)
      .Required("type", &AssetBundleData::type)
      .Optional("extension", &AssetBundleData::extension)
      .Optional("version", &AssetBundleData::version)
      .Optional("additionalPath", &AssetBundleData::additionalPath);
}

void AssetBundlesLoader::Describe(Fields<AssetBundlesLoader>& fields) {
  fields.Optional("url", &AssetBundlesLoader::url)
      .Optional("bundles", &AssetBundlesLoader::bundles)
      .Optional("debug", &AssetBundlesLoader::debug)
      .Optional("bundleVersion", &AssetBundlesLoader::bundleVersion);
}

void AssetBundlesLoader::Start() {
  if (IStatic* hub = Instance(StaticType::UI)) AddSubscriber(hub);
  StartRoutine(LoadBundles());
}

// The mean over all entries: with four bundles, two done and one halfway, it gives 0.25 + 0.25 +
// 0.125 = 0.625. An empty list gives 0, as the division is never reached.
float AssetBundlesLoader::SummaryProgress() const {
  float sum = 0;
  for (const AssetBundleData& entry : bundles) sum += entry.progress / static_cast<float>(bundles.size());
  return sum;
}

Routine AssetBundlesLoader::LoadBundles() {
  for (AssetBundleData& entry : bundles) {
    entry.bundle = LoadFromFile(entry.path);
    if (!entry.bundle) co_await Download(&entry);
    if (entry.bundle) entry.progress = 1;
    // Filed even if the bundle is missing, which lets FindLoaded tell a failed load from an
    // unknown type. Of two entries with one type, the later is found.
    dictionary[entry.type] = &entry;
  }
}

// The first folder that yields a bundle wins, so a file in the data folder takes precedence over
// the streaming folder, and that over the baked content.
std::optional<Bundle> AssetBundlesLoader::LoadFromFile(const std::string& path) const {
  if (!Disk::IsContainedPath(path)) return std::nullopt;
  for (const std::string& folder : {DataFolder::PathOf("assetbundles"), Application::StreamingFolder(),
                                    Content::BakedFolderOf("common") + "/Bundles"}) {
    const std::string file = folder + "/" + path;
    if (debug) Log::Error("Try to load from file '{0}': '{1}'", path, file);
    if (auto bundle = Bundle::MountFile(file)) return bundle;
  }
  return std::nullopt;
}

Routine AssetBundlesLoader::Download(AssetBundleData* entry) {
  const Handle<IDevelopmentInfo> development = Instance<IDevelopmentInfo>();
  // The platform name is a part of the address, so without this service there is nothing to ask
  // the server for. The entry then keeps its empty bundle and its progress.
  if (!development) {
    Log::Error("Put 'DevelopmentData' into 'SystemInstantiator' folder! {0}", Owner()->name);
    co_return;
  }
  co_await NextFrame();
  const std::string address =
      fmt::format("{}/{}/{}/{}", url, bundleVersion, development->Platform(), entry->path);
  const std::string cacheFile = CacheFileOf(address, entry->version);
  if (debug) Log::Error("Try to load asset from server '{0}', '{1}'", entry->type, address);

  // A cached copy of this address and version spares the request.
  entry->bundle = Bundle::MountFile(cacheFile);
  if (!entry->bundle) co_await Fetch(entry, address, cacheFile);
  // Set on failure as well, so that the summary can still reach 1. Full progress therefore means
  // that the attempt is over; whether there is a bundle is for FindLoaded to say.
  ReportProgress(*entry, 1);
  if (!entry->bundle) {
    Log::Error("Bundle is null on load '{0}' from '{1}' is '{2}'", entry->type, address, "!");
  } else if (debug) {
    Log::Error("{}",
               FormatString(fmt::format("Loading done! asset from server '{0}', '{1}'", entry->type, address),
                            "color:green"));
  }
}

// The strings are taken by value, so the coroutine owns them while it is suspended between frames.
Routine AssetBundlesLoader::Fetch(AssetBundleData* entry, std::string address, std::string cacheFile) {
  WebRequest request(address);
  while (!request.Poll()) {
    ReportProgress(*entry, request.Progress());
    co_await NextFrame();
  }
  if (request.IsNetworkError())
    Log::Error("Network Error on load '{0}' from '{1}' is '{2}'", entry->type, address, request.Error());
  if (request.IsHttpError())
    Log::Error("HTTP Error on load '{0}' from '{1}' is '{2}'", entry->type, address, request.Error());
  // The two checks above only choose the message; any error text at all ends the fetch with the
  // bundle still empty.
  if (!request.Error().empty()) co_return;
  entry->bundle = Bundle::Mount(address, request.Body());
  if (entry->bundle) Disk::Write(cacheFile, request.Body());  // only what proved sound is kept
}

// Checks in turn that the loader has started, that the type is filed and that its bundle is
// mounted, with a message of its own for each case. A non-null result thus has a bundle, which
// callers dereference without a further check.
const AssetBundleData* AssetBundlesLoader::FindLoaded(AssetBundleType type) const {
  const auto entry = dictionary.find(type);
  if (!HasStarted()) {
    Log::Error("Dicionary is null");
  } else if (entry == dictionary.end()) {
    Log::Warning("Bundles data '{0}' is not found!", type);
  } else if (!entry->second->bundle) {
    Log::Error("Bundles data '{0}' is not loaded yet!", type);
  } else {
    return entry->second;
  }
  return nullptr;
}

const Bundle* AssetBundlesLoader::BundleToList(AssetBundleType type) {
  const AssetBundleData* entry = FindLoaded(type);
  if (!entry) return nullptr;
  if (debug) Log::Info("Try to loadAll '{0}'", type);
  // Points into the loader's own entry, so the caller must not keep it beyond the loader's life.
  return &*entry->bundle;
}

std::string AssetBundlesLoader::ResourcePathOf(AssetBundleType type, std::string_view path) {
  const AssetBundleData* entry = FindLoaded(type);
  if (!entry) return "";
  // With additionalPath "ui/", path "Icons/Gun" and extension ".png" this gives
  // "assets/qavo/_assetbundles/ui/icons/gun.png". Only the path is lowered, and the extension must
  // bring its own dot.
  const std::string name =
      fmt::format("{}{}{}{}", kAssetsFolder, entry->additionalPath, ToLower(path), entry->extension);
  if (debug) Log::Error("Try to load '{0}': '{1}'", type, name);
  return entry->bundle->ResourcePath(name);
}

std::vector<std::string> AssetBundlesLoader::GetAllScenesPath(AssetBundleType type) {
  const AssetBundleData* entry = FindLoaded(type);
  // An empty list may mean a bundle that is not loaded or one without scenes; only the log tells
  // them apart.
  return entry ? ScenePathsOf(*entry->bundle) : std::vector<std::string>();
}

void AssetBundlesLoader::LoadScene(AssetBundleType type, const std::string& scene) {
  if (const AssetBundleData* entry = FindLoaded(type)) {
    // The dot is added here, so a scene bundle's extension is written without one: "Arena" and
    // "unity" give "Assets/Qavo/_Scenes/Arena.unity".
    LoadSceneFullPath(type, fmt::format("{}{}.{}", kScenesFolder, scene, entry->extension));
  }
}

void AssetBundlesLoader::LoadSceneFullPath(AssetBundleType type, const std::string& scene) {
  const AssetBundleData* entry = FindLoaded(type);
  if (!entry) return;
  const std::vector<std::string> scenes = ScenePathsOf(*entry->bundle);
  for (size_t i = 0; i < scenes.size(); ++i) Log::Info("[{0}]: {1}", i, scenes[i]);
  // The comparison is exact, capitals included, and a scene that is not listed is refused before
  // Scene::Load is reached.
  if (std::ranges::count(scenes, scene) == 0)
    return Log::Error("Bundle '{0}' does not contain scene '{1}'!", type, scene);
  Scene::Load(entry->bundle->ResourcePath(scene));
}

}  // namespace Qavo
