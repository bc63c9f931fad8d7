#pragma once

#include <string>
#include <string_view>

#include "core/registry/static_behaviour.h"
#include "core/types/asset_bundle_type.h"
#include "engine/base/json.h"

namespace Qavo {

// Settings records as compact JSON files: "assetbundles/Weapons/json/weapons/PATH.json" in the data folder.
// A record has `Json Serialize() const` and `void Deserealize(const Json&)`. A path that leaves its folder is
// refused.
class IJsonParcer {
 public:
  static constexpr StaticType kKey = StaticType::JsonParcer;
  virtual ~IJsonParcer() = default;

  virtual bool SaveDictionary(const Json& dictionary, AssetBundleType type, const std::string& path) = 0;
  // Null for a file that is missing, empty or damaged.
  virtual Json GetDictionary(AssetBundleType type, const std::string& path) = 0;

  template <class T>
  bool SaveData(const T& record, AssetBundleType type, const std::string& path) {
    return SaveDictionary(record.Serialize(), type, path);
  }

  template <class T>
  Shared<T> GetData(AssetBundleType type, const std::string& path) {
    const Json dictionary = GetDictionary(type, path);
    if (dictionary.IsNull()) return nullptr;
    auto record = std::make_shared<T>();
    record->Deserealize(dictionary);
    return record;
  }
};

class JsonParcer : public StaticBehaviour, public IJsonParcer {
 public:
  JsonParcer() : StaticBehaviour(Walk::ByPosition) {}

  static void Describe(Fields<JsonParcer>& fields);
  StaticType ServiceKey() const override { return kKey; }

  bool SaveDictionary(const Json& dictionary, AssetBundleType type, const std::string& path) override;
  Json GetDictionary(AssetBundleType type, const std::string& path) override;

  bool SaveTextToFile(std::string_view text, AssetBundleType type, const std::string& path) const;
  // Empty, with an error, for a missing file.
  static std::string LoadTextFromFile(const std::string& fileName);

  bool debug = true;
};

}  // namespace Qavo
