#include "core/data/profile_base.h"

#include <algorithm>

#include "core/data/data_bonuses.h"
#include "core/data/data_offers.h"
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/files/files.h"
#include "core/files/json_helper.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/disk.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/settings_store.h"

namespace Qavo {

namespace {

void ReportProgress(const Parameters& progress) {
  Registry::Reaction(StaticType::UI, Message::LoadingProgress, progress);
}

}  // namespace

void ProfileBase::Describe(Fields<ProfileBase>& fields) {
  fields.Base<StaticBehaviour>()
      .Optional("autoSaveInterval", &ProfileBase::autoSaveInterval)
      .Optional("ignoreKeys", &ProfileBase::ignoreKeys)
      .Optional("collections", &ProfileBase::extraCollections);
}

void ProfileBase::KeepStandard(ReferenceType type) {
  switch (type) {
    case ReferenceType::PermatentBonuses: Keep<DataPermanentBonuses>("permanentBonuses"); break;
    case ReferenceType::TimeBonuses: Keep<DataTimeBonuses>("timeBonuses"); break;
    case ReferenceType::Actions: Keep<DataActions>("actions"); break;
    case ReferenceType::TimeWarps: Keep<DataTimeWarps>("timeWarps"); break;
    case ReferenceType::LootBox: Keep<DataLootBoxes>("roulettes"); break;
    case ReferenceType::RewardsCounter: Keep<DataRewardsCounter>("counterRewards"); break;
    case ReferenceType::Tops: Keep<DataTops>("tops"); break;
    case ReferenceType::Quests: Keep<DataQuests>("quests"); break;
    default: Log::Fault("{}: only code can add a collection of '{}'", Description(), type);
  }
}

void ProfileBase::OnCreated() {
  for (const ReferenceType type : extraCollections) {
    if (!FindDatas(type)) KeepStandard(type);
  }
  StaticBehaviour::OnCreated();
}

void ProfileBase::Start() {
  Registry::AddSubscriber(StaticType::Files, this);
  Registry::AddSubscriber(StaticType::ReferencesContainer, this);
  if (IStatic* hub = Instance(StaticType::UI)) AddSubscriber(hub);
  Application::FocusLost().Add(this, &ProfileBase::SaveImmediate);
  ReportProgress({0});
  StartRoutine(Waiter());
  StartRoutine(AutoSave());
}

// A save needs both services, and they announce their end while they are still registered.
void ProfileBase::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::DestroyStatic) return;
  const auto key = parameters.Get<StaticType>();
  if (key == StaticType::Files || key == StaticType::ReferencesContainer) SaveImmediate();
}

void ProfileBase::OnPaused(bool paused) {
  if (paused) SaveImmediate();
}

void ProfileBase::OnDestroyed() {
  FrameLoop::SetLoading(false);
  SaveImmediate();
  if (loaded) SettingsStore::SetKeptWith(nullptr);
  StaticBehaviour::OnDestroyed();
}

Routine ProfileBase::Waiter() {
  // Nothing moves on the loading screen but its progress, so its frames need not wait for the display.
  FrameLoop::SetLoading(true);
  co_await EndOfFrame();
  if (!LoadSingleFile()) co_await LoadingRoutine();
  FrameLoop::SetLoading(false);
  for (const Kept& entry : kept) Subscribe(*entry.collection);
  changed = true;
}

void ProfileBase::Subscribe(DataCollection& collection) {
  collection.OnChangedCollection.AddOnce(this, &ProfileBase::Save);
}

void ProfileBase::Load() {
  for (Kept& entry : kept) {
    entry.collection->LoadFile();
    entry.loaded = true;
  }
  Loaded();
}

void ProfileBase::Load(DataCollection& collection, const Json& dictionary) {
  collection.LoadEntry("", dictionary);
  Subscribe(collection);
}

// An old installation has the whole profile in one file. It is read until the first save has made the
// resources file, and is never written.
bool ProfileBase::LoadSingleFile() {
  auto* files = Instance<IFiles>();
  if (!files || !files->Exists(FileType::Profile) || files->Exists(ReferenceType::Resources)) return false;
  const Json& profile = files->GetFromFile(FileType::Profile);
  if (!profile.IsObject()) return false;
  Deserealize(profile);
  return true;
}

Routine ProfileBase::LoadingRoutine() {
  ReportProgress({0});
  for (size_t i = 0; i < kept.size(); ++i) {
    kept[i].collection->LoadFile();
    kept[i].loaded = true;
    ReportProgress({static_cast<float>(i + 1) / static_cast<float>(kept.size())});
    co_await EndOfFrame();
  }
  ReportProgress({1.0f});
  co_await EndOfFrame();
  SaveImmediate();
  co_await EndOfFrame();
  Loaded();
}

void ProfileBase::Loaded() {
  loaded = true;
  // From now on the settings store is written with the collections, so that the two never disagree.
  SettingsStore::SetKeptWith([this] {
    if (!Instance<IFiles>()) return false;
    if (!spreading) StartRoutine(SaveOverFrames());
    return true;
  });
  Event(Message::ProfileLoaded);
}

Routine ProfileBase::AutoSave() {
  for (;;) {
    co_await Seconds(autoSaveInterval);
    if (!spreading && (changed || SettingsStore::HasChanges())) co_await SaveOverFrames();
  }
}

// An autosave writes a file a frame, so that no frame waits for all of their fsyncs. The other saves cannot
// wait, since the program may end right after them.
Routine ProfileBase::SaveOverFrames() {
  BeginSpreadSave();
  while (spreading && spreading->Step()) co_await NextFrame();
  if (spreading) FinishSpreadSave();
}

std::vector<std::pair<ReferenceType, Json>> ProfileBase::TakeUnsaved() {
  std::vector<std::pair<ReferenceType, Json>> dictionaries;
  unsaved.clear();
  for (const Kept& entry : kept) {
    if (!entry.loaded || !entry.collection->NeedsSaving()) continue;
    unsaved.push_back(entry.collection.get());
    dictionaries.emplace_back(entry.collection->Type(), entry.collection->Serialize());
    entry.collection->changed = false;  // a change from now on is for the next save
  }
  changed = false;
  return dictionaries;
}

// What failed, or was dropped unfinished, is tried again at the next check.
void ProfileBase::Saved(bool saved) {
  if (!saved) {
    for (DataCollection* collection : unsaved) collection->changed = true;
    changed = !unsaved.empty();
  }
  unsaved.clear();
  TellTrouble();
}

void ProfileBase::BeginSpreadSave() {
  if (auto* files = Instance<IFiles>()) spreading = files->BeginSave(TakeUnsaved());
}

void ProfileBase::FinishSpreadSave() { Saved(std::exchange(spreading, nullptr)->Finish()); }

void ProfileBase::SaveImmediate() {
  if (spreading) {
    spreading.reset();
    Saved(false);
  }
  auto* files = Instance<IFiles>();
  if (!files) return;
  std::vector<std::pair<ReferenceType, Json>> dictionaries = TakeUnsaved();
  if (unsaved.empty() && !SettingsStore::HasChanges()) return;
  // One set with the settings store: a crash leaves all of it as of this moment or all as before.
  Saved(files->PutIntoFiles(std::move(dictionaries)));
}

// The log may be on the failing disk, so the player hears of it on screen: once when saves begin to fail,
// again only if they fail for another reason, and once when they work again. Every autosave tries again.
void ProfileBase::TellTrouble() {
  using enum Disk::Trouble;
  struct Telling {
    const char* text;    // for the player
    const char* reason;  // for the log
  };
  const auto telling = [](Disk::Trouble trouble) -> Telling {
    switch (trouble) {
      case None: break;
      case NoRoom: return {"c_saves_no_room", "there is no room on the disk"};
      case ReadOnly: return {"c_saves_read_only", "the disk is read-only"};
      case NoPermission: return {"c_saves_no_permission", "the game may not write to its folder"};
      case DiskError: return {"c_saves_disk_error", "the disk reports an error"};
    }
    return {"", ""};
  };
  const Disk::Trouble trouble = Disk::WriteTrouble();
  if (trouble == told) return;
  const Disk::Trouble before = std::exchange(told, trouble);
  if (trouble != None) {
    Log::Warning("Progress cannot be saved: {}. It is tried again at each save", telling(trouble).reason);
    Registry::Reaction(StaticType::UI, Message::ShowWarning, {std::string(telling(trouble).text), 8});
  } else {
    Log::Warning("Progress is saved again");
    // Good news, so with a tick in place of the warning sign.
    const char* text = before == NoRoom ? "c_saves_again" : "c_saves_work_again";
    Registry::Reaction(StaticType::UI, Message::ShowWarning,
                       {std::string(text), 4, std::string("UI/Kit/Icons/Check")});
  }
}

int64_t ProfileBase::GetDependence(ReferenceType type, std::string_view referenceId) {
  const DataCollection* collection = FindDatas(type);
  if (!collection) Log::Error("Data collection of '{0}' is null", type);
  const Data* record = collection ? collection->GetItem(referenceId) : nullptr;
  return record ? record->PriceDependenceValue() : 0;
}

DataCollection* ProfileBase::FindDatas(ReferenceType type) {
  for (const Kept& entry : kept) {
    if (entry.collection->Type() == type) return entry.collection.get();
  }
  return nullptr;
}

std::vector<DataCollection*> ProfileBase::Collections() const {
  std::vector<DataCollection*> collections;
  for (const Kept& entry : kept) collections.push_back(entry.collection.get());
  return collections;
}

Json ProfileBase::Serialize() const {
  Json dictionary = Json::Object();
  for (const Kept& entry : kept) dictionary.Set(entry.key, entry.collection->Serialize());
  return dictionary;
}

void ProfileBase::Deserealize(const Json& dictionary) {
  for (Kept& entry : kept) {
    entry.collection->LoadEntry(entry.key, dictionary);
    entry.loaded = true;
  }
  Loaded();
}

std::string ProfileBase::GetJSON() const { return JsonHelper::ToJSON(Serialize()); }

std::map<std::string, std::string> ProfileBase::GetJSONValues() const {
  std::map<std::string, std::string> values;
  for (const Kept& entry : kept) {
    if (std::find(ignoreKeys.begin(), ignoreKeys.end(), entry.key) != ignoreKeys.end()) continue;
    values[entry.key] = JsonHelper::ToJSON(entry.collection->Serialize());
  }
  return values;
}

}  // namespace Qavo
