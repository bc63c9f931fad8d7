#pragma once

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/files/files.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class IProfileCommon : public IPayer {
 public:
  static constexpr StaticType kKey = StaticType::ProfileCommon;

  // The whole profile as one dictionary, a key for each collection. Reading it ends with ProfileLoaded.
  virtual Json Serialize() const = 0;
  virtual void Deserealize(const Json& dictionary) = 0;
  virtual std::string GetJSON() const = 0;
  // The JSON text of each collection that is not ignored, by key.
  virtual std::map<std::string, std::string> GetJSONValues() const = 0;

  // Asks for a save at the next autosave check.
  virtual void Save() = 0;
  // Writes every changed collection now, with the settings store, all or none; a collection whose file holds
  // it already is not written. What fails stays changed, for the next check.
  virtual void SaveImmediate() = 0;
};

// Owns the player's collections and pays every price. It loads one collection a frame, reporting
// LoadingProgress to the UI hub, and then sends ProfileLoaded. It saves at intervals, on pause, focus loss
// and quit, and before it or a service it needs is destroyed.
//
// A game adds its collections as members, in the order they load:
//   class ProfileCraft : public ProfileBase {
//    public:
//     DataCubes* const cubes = Keep<DataCubes>("cubes");
//   };
class ProfileBase : public StaticBehaviour, public IProfileCommon {
  struct Kept {
    std::string key;
    Shared<DataCollection> collection;
    bool loaded = false;  // until then, a save would replace the player's file with an empty one
  };
  std::vector<Kept> kept;  // first, because the members below add to it

 public:
  static void Describe(Fields<ProfileBase>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int64_t GetDependence(ReferenceType type, std::string_view referenceId) override;
  DataCollection* FindDatas(ReferenceType type) override;
  // In load order.
  std::vector<DataCollection*> Collections() const;
  // True from ProfileLoaded on.
  bool IsLoaded() const { return loaded; }

  // Other ways in than the start-up's: every collection from its file within this frame, then ProfileLoaded;
  // and one collection from the entry under the empty key.
  void Load();
  void Load(DataCollection& collection, const Json& dictionary);

  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;
  std::string GetJSON() const override;
  std::map<std::string, std::string> GetJSONValues() const override;
  void Save() override { changed = true; }
  void SaveImmediate() override;

  float autoSaveInterval = 10;  // seconds of game time
  std::vector<std::string> ignoreKeys{"actions",     "timeWarps", "roulettes", "features", "randomBonuses",
                                      "timeBonuses", "tops",      "longs",     "bools"};
  // Collections of the framework's own kinds that a template adds, after those that code keeps.
  std::vector<ReferenceType> extraCollections;

  DataResources* const resources = Keep<DataResources>("resources");
  DataStrings* const strings = Keep<DataStrings>("strings");
  DataBools* const bools = Keep<DataBools>("bools");
  DataLongs* const longs = Keep<DataLongs>("longs");

 protected:
  // Makes a collection that lives as long as the profile. `key` names it in the whole-profile dictionary.
  template <class Collection>
  Collection* Keep(std::string key) {
    auto collection = std::make_shared<Collection>();
    kept.push_back({std::move(key), collection});
    return collection.get();
  }

  // Sends ProfileLoaded.
  virtual void Loaded();

  void OnCreated() override;
  void Start() override;
  void OnPaused(bool paused) override;
  void OnQuit() override { SaveImmediate(); }
  void OnDestroyed() override;

 private:
  void KeepStandard(ReferenceType type);
  void Subscribe(DataCollection& collection);
  Routine Waiter();
  bool LoadSingleFile();
  Routine LoadingRoutine();
  Routine AutoSave();
  Routine SaveOverFrames();
  std::vector<std::pair<ReferenceType, Json>> TakeUnsaved();
  void Saved(bool saved);
  void BeginSpreadSave();
  void FinishSpreadSave();
  void TellTrouble();

  std::unique_ptr<SpreadSave> spreading;  // the autosave under way
  std::vector<DataCollection*> unsaved;   // what it, or the save under way, writes

  bool changed = false;
  Disk::Trouble told = Disk::Trouble::None;  // what the player last heard of saving
  bool loaded = false;
};

}  // namespace Qavo
