#pragma once

#include <map>
#include <optional>

#include "core/registry/static_behaviour.h"
#include "core/types/asset_bundle_type.h"
#include "engine/content/bundle.h"
#include "engine/prelude.h"

namespace Qavo {

// Content that is not built into the game, by kind. A request for a bundle that is not there (yet) is logged
// and gives nothing. T is an asset class, given as Shared<T>, or SceneObject for templates, given as
// pointers.
class IAssetBundlesLoader {
 public:
  static constexpr StaticType kKey = StaticType::AssetBundlesLoader;
  virtual ~IAssetBundlesLoader() = default;

  // By its name below "Assets/Qavo/_Scenes/", and by its whole path.
  virtual void LoadScene(AssetBundleType type, const std::string& scene) = 0;
  virtual void LoadSceneFullPath(AssetBundleType type, const std::string& scene) = 0;
  virtual std::vector<std::string> GetAllScenesPath(AssetBundleType type) = 0;

  template <class T>
  auto GetAll(AssetBundleType type) {
    const Bundle* bundle = BundleToList(type);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return bundle ? Resources::LoadTemplates(bundle->Folder()) : std::vector<SceneObject*>();
    } else {
      return bundle ? Resources::LoadAll<T>(bundle->Folder()) : std::vector<Shared<T>>();
    }
  }

  template <class T>
  auto Get(AssetBundleType type, std::string_view path) {
    const std::string found = ResourcePathOf(type, path);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return found.empty() ? nullptr : Resources::LoadTemplate(found);
    } else {
      return found.empty() ? nullptr : Resources::Load<T>(found);
    }
  }

 protected:
  virtual const Bundle* BundleToList(AssetBundleType type) = 0;
  virtual std::string ResourcePathOf(AssetBundleType type, std::string_view path) = 0;
};

// One bundle to load.
struct AssetBundleData {
  static void Describe(Fields<AssetBundleData>& fields);

  std::string path;  // its file's name, in the bundle folder and on the server
  AssetBundleType type = AssetBundleType::None;
  // Ends the names of its assets, though the store finds one in any format it reads.
  // For scenes it is the files' own extension without the dot: "json".
  std::string extension = ".prefab";
  int64_t version = 0;         // a download is cached by its address and this
  std::string additionalPath;  // goes before the names of its assets

  float progress = 0;  // of the download, 0..1
  std::optional<Bundle> bundle;
};

// On start, takes each bundle from the data folder's "assetbundles", from the files shipped with the game, or
// else from the content server. Those that are files are ready as soon as it has started. It does not try
// again.
class AssetBundlesLoader : public StaticBehaviour, public IAssetBundlesLoader {
 public:
  static void Describe(Fields<AssetBundlesLoader>& fields);
  AssetBundlesLoader() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }

  void LoadScene(AssetBundleType type, const std::string& scene) override;
  void LoadSceneFullPath(AssetBundleType type, const std::string& scene) override;
  std::vector<std::string> GetAllScenesPath(AssetBundleType type) override;

  float SummaryProgress() const;

  std::string url;
  std::vector<AssetBundleData> bundles;  // of two of one type, the later counts
  bool debug = true;
  int64_t bundleVersion = 0;

 private:
  void Start() override;
  const Bundle* BundleToList(AssetBundleType type) override;
  std::string ResourcePathOf(AssetBundleType type, std::string_view path) override;

  Routine LoadBundles();
  std::optional<Bundle> LoadFromFile(const std::string& path) const;
  Routine Download(AssetBundleData* entry);
  Routine Fetch(AssetBundleData* entry, std::string address, std::string cacheFile);
  // Logs why, when there is none.
  const AssetBundleData* FindLoaded(AssetBundleType type) const;

  std::map<AssetBundleType, const AssetBundleData*> dictionary;  // those whose loading has ended
};

// The scenes among a bundle's files.
std::vector<std::string> ScenePathsOf(const Bundle& bundle);

}  // namespace Qavo
