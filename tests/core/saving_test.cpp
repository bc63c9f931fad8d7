/*
 * Runs the test game against files on disk and checks what a save writes and what a load makes of
 * the files it finds. The usual path is to start the game with Boot, change records through the
 * accessors of TestGame, then end it with Restart or Shutdown, or let RunFor reach the autosave,
 * and read the file back. Failures come from outside the saving code: a file size limit, a locked
 * folder, hooks set in Disk, or a child process that is killed. Warnings are taken from the hub
 * and log lines are counted with Logged, so several tests clear the log just before the part they
 * count.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include "core/files/files.h"
#include "core/references/references_container.h"
#include "core/test_game.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/settings_store.h"
#include "support/save_kills.h"
#include "support/unwritable.h"

namespace Qavo {
namespace {

using Testing::Frames;
using Testing::RunFor;

// The readers here go back to the disk on each call, so they show what was saved, while Gold(),
// Gems() and Long() show what the profile holds in memory. Many tests compare the two.
class Saving : public TestGame {
 protected:
  // A file that cannot be read comes back as the text "missing", which tests compare with to see
  // that no file was written.
  std::string Text(ReferenceType type) const { return Disk::Read(FileOf(type)).value_or("missing"); }
  Json Element(ReferenceType type, size_t position = 0) const {
    return Json::Parse(Text(type))["items"].Items().at(position);
  }
  double SavedGold() const { return Element(ReferenceType::Resources)["value"].AsDouble(); }
  // ASSERT_TRUE returns from the function that holds it, so this one has to return void, and the
  // test body itself goes on after a failed write.
  void Put(ReferenceType type, std::string_view text) const { ASSERT_TRUE(Disk::Write(FileOf(type), text)); }
  // The texts of the warnings that the player was shown.
  std::vector<std::string> Told() const {
    std::vector<std::string> keys;
    for (const Parameters& warning : hub.Heard(Message::ShowWarning))
      keys.push_back(warning.Get<std::string>());
    return keys;
  }

  // Past the first autosave check, which writes whatever loading has left changed.
  void BootAndSettle() {
    // The next autosave check is then another RunFor(10) away, so a test knows how long its
    // changes stay in memory before they reach a file.
    Boot();
    RunFor(10);
  }
};

// Makes writes past a size fail, as they do on a full disk.
class FullDisk {
 public:
  // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error instead, and the game can react to it. The limit holds
  // for each file by itself, so files smaller than it are still written.
  explicit FullDisk(rlim_t bytesPerFile) : previousHandler(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit goes down. The hard limit keeps its value, because an ordinary process
    // could not raise it again in the destructor.
    const rlimit limited{bytesPerFile, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FullDisk() {
    // The limit goes back before the handler, so at no moment does the low limit meet a handler
    // that would end the process.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit previous{};
  sighandler_t previousHandler;
};

TEST_F(Saving, AFirstRunLoadsOneCollectionAFrameAndWritesEveryFile) {
  Launch();
  const auto count = static_cast<int>(Profile()->Collections().size());
  // One frame for each collection and two more leave the load a single frame short of its end,
  // which the next Frames() supplies.
  Frames(count + 2);
  EXPECT_TRUE(hub.Heard(Message::ProfileLoaded).empty());
  EXPECT_TRUE(FrameLoop::IsLoading());  // the main loop runs these frames back to back
  Frames();
  EXPECT_EQ(hub.Heard(Message::ProfileLoaded).size(), 1u);
  EXPECT_FALSE(FrameLoop::IsLoading());

  // Two zeros, one fraction for each collection and a closing 1. With four collections that is 0,
  // 0, 0.25, 0.5, 0.75, 1, 1: the last collection reports 1 by itself and the end of the load
  // repeats it. The floats are compared exactly, so the fraction is a division of floats.
  std::vector<float> expected{0, 0}, reported;
  for (int i = 1; i <= count; ++i) expected.push_back(static_cast<float>(i) / static_cast<float>(count));
  expected.push_back(1);
  for (const Parameters& progress : hub.Heard(Message::LoadingProgress))
    reported.push_back(progress.Get<float>());
  EXPECT_EQ(reported, expected);

  // One small file is compared as a whole, which fixes the indentation and the order of the keys.
  // The other files are checked below through their first element in compact form.
  EXPECT_EQ(Text(ReferenceType::TimeWarps), R"({
  "items": [
    {
      "id": "0",
      "refId": "timeWarps.hours4",
      "type": 109,
      "count": 0
    }
  ]
})");
  const std::pair<ReferenceType, std::string> firstElements[] = {
      {ReferenceType::Resources, R"("resources.gold","type":1,"value":100.0})"},
      {ReferenceType::Bools, R"("bools.privacyPolicy","type":16,"value":false})"},
      {ReferenceType::Longs, R"("longs.kills","type":18,"value":0,"clearVersion":""})"},
      {ReferenceType::PermatentBonuses, R"("permanentBonuses.discount","type":105,"grade":0})"},
      {ReferenceType::TimeBonuses, R"("timeBonuses.earning","type":106,"endTS":0.0})"},
      {ReferenceType::Actions, R"("actions.gold","type":108,"reward":0})"},
      {ReferenceType::LootBox, R"("roulettes.main","type":110,"boughts":{},"count":0.0})"},
      {ReferenceType::RewardsCounter, R"("rewards.counter.daily","type":20})"},
      {ReferenceType::Tops,
       R"("tops.earnings","type":10,"entered":false,"lastPlace":0,"rewardedVersion":-1,"rewardPlace":0})"},
      {ReferenceType::Quests,
       R"("quests.ads","type":112,"amount":0.0,"lastAmount":0.0,"level":0,"state":0})"},
  };
  // The table leaves out the opening that these elements share, the id "0" and the name of the
  // reference key, and it is put in front here.
  for (const auto& [type, rest] : firstElements)
    EXPECT_EQ(Element(type).Dump(), R"({"id":"0","refId":)" + rest);
  // Only the start of the generated name is compared, and what follows the dot is left open.
  EXPECT_TRUE(Element(ReferenceType::Strings)["value"].AsString().starts_with("Player_1750000000."));
}

TEST_F(Saving, APlayedGameComesBackTheSame) {
  Boot();
  Resource("gems").Set(1000.5);
  Resource("ads").Increment(2);
  Long("kills").Set(30);
  Quest("kills").Collect(Profile());
  GetData<DataString>(ReferenceType::Strings, "strings.login")->Set("Zoë \"Z\"");
  GetData<DataBool>(ReferenceType::Bools, "bools.settings.music")->Set(false);
  GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses, "permanentBonuses.discount")->Buy(Profile());
  GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning")->Buy(Profile(), false);
  GetData<DataLootBox>(ReferenceType::LootBox, "roulettes.main")->Buy(Profile(), false);
  GetData<DataTop>(ReferenceType::Tops, "tops.earnings")->Enter();
  // Taken before the restart, so it is the state in memory that the files have to reproduce,
  // quotes and non-ASCII letters included.
  const std::string played = Profile()->GetJSON();
  Restart();
  EXPECT_EQ(Profile()->GetJSON(), played);
  EXPECT_TRUE(Profile()->GetJSONValues().contains("quests"));
  EXPECT_FALSE(Profile()->GetJSONValues().contains("longs"));
}

TEST_F(Saving, AnAutosaveWritesOnlyWhatChanged) {
  BootAndSettle();
  // Bools has no changes, so its file would come back only if the autosave wrote unchanged
  // collections too.
  Disk::Remove(FileOf(ReferenceType::Bools));
  // Listeners run inside Set, and the collection has to be marked as changed by then, so that a
  // save started from a listener would include it.
  Resource("gold").OnChangedItem.Add(&hub, [] { EXPECT_TRUE(Profile()->resources->changed); });
  Resource("gold").Set(7);
  // Nine of the ten are not enough and the file still holds the starting 100. The tenth brings the
  // check that writes 7.
  RunFor(9);
  EXPECT_EQ(SavedGold(), 100);
  RunFor(1);
  EXPECT_EQ(SavedGold(), 7);
  EXPECT_EQ(Text(ReferenceType::Bools), "missing");
}

TEST_F(Saving, PauseQuitAndEveryTeardownSaveFirst) {
  const std::function<void()> endings[] = {
      [] { Scene::SetPaused(true), Scene::SetPaused(false); },
      [] { Application::ReportFocus(false), Application::ReportFocus(true); },
      [] { Scene::Quit(); },
      [] { DestroyNow(Profile()->Owner()); },
      [] { DestroyNow(Instance<Files>()->Owner()); },
      [] { DestroyNow(Instance<ReferencesContainer>()->Owner()); },
      [] { Scene::Reset(); },
  };
  // Each round saves its own amount, 1 to 7, so a file left by the round before cannot pass for a
  // save made by this ending.
  double gold = 0;
  for (const auto& end : endings) {
    Restart();
    Resource("gold").Set(++gold);
    end();
    EXPECT_EQ(SavedGold(), gold);
  }
}

TEST_F(Saving, FilesSurviveAQuitWhileLoadingAndMissingDesignData) {
  Boot();
  Long("kills").Set(42);
  Shutdown();
  const std::string saved = Text(ReferenceType::Longs);

  // A single frame is too few to finish the load, so this shutdown meets a profile that is partly
  // read. Writing longs in that state would replace the saved 42 kills, even after Send has been
  // called on it.
  Launch();
  Frames();
  Profile()->longs->Send();
  Shutdown();
  EXPECT_EQ(Text(ReferenceType::Longs), saved);

  Launch();
  // The collection is taken out between Launch and Boot, before the load gets to it. The saved
  // longs then have no design data to belong to, and their file has to stay as it is.
  std::erase_if(Instance<ReferencesContainer>()->collections,
                [](const auto& collection) { return collection->type == ReferenceType::Longs; });
  Boot();
  Shutdown();
  EXPECT_EQ(Text(ReferenceType::Longs), saved);
}

TEST_F(Saving, OddElementsAreMergedDroppedOrRenumbered) {
  // The two records for longs.kills end as one with the later value 8. The record with an empty
  // id, the bare 17 and longs.gone, which is not among the records afterwards, are dropped. The
  // season still carries clearVersion "1", so its 99 is replaced by 5 on loading.
  Put(ReferenceType::Longs, R"({"items": [
    {"id": "2", "referenceId": "longs.kills", "type": 18, "value": 1},
    {"id": "2", "refId": "longs.kills", "type": 18, "value": 8},
    {"id": "", "refId": "longs.daily", "type": 18, "value": 2}, 17,
    {"id": "3", "refId": "longs.gone", "type": 18, "value": 3},
    {"id": "4", "refId": "longs.season", "type": 18, "value": 99, "clearVersion": "1"}]})");
  Put(ReferenceType::Strings,
      R"({"items": [{"id": "0", "refId": "strings.login", "type": 7, "value": null}]})");
  Boot();
  EXPECT_EQ(Long("season").value, 5);
  // The clearing belongs to one version and happens once: this 6 has to outlive the restart and
  // not fall back to 5.
  Long("season").Set(6);
  Restart();
  std::string longs;
  for (const DataLong* one : Profile()->longs->Records())
    longs += fmt::format("{} {}={};", one->id, one->referenceId, one->value);
  // Kept records keep their ids 2 and 4. Records that the file lacked, or whose element was
  // dropped, are numbered on from the highest kept id, so daily gets 5 and months 6, and the free
  // 3 is not used again.
  EXPECT_EQ(longs, "2 longs.kills=8;4 longs.season=6;5 longs.daily=0;6 longs.months=0;");
  EXPECT_EQ(Logged("longs.season clear in version 2"), 1);
  EXPECT_TRUE(Element(ReferenceType::Strings)["value"].IsNull());
}

TEST_F(Saving, ADamagedFileIsKeptAsideAndTheOthersLoad) {
  Boot();
  Resource("gold").Set(77);
  Shutdown();
  const std::string whole = Text(ReferenceType::Longs);
  const std::string aside = FileOf(ReferenceType::Longs) + ".damaged";
  // In order: a text cut in half, an empty file, a list where an object belongs, items that are
  // not a list, nesting deep enough to exhaust the stack of a parser that recurses without a
  // limit, and bytes that are not UTF-8.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("[1, 2]"),
                                     std::string(R"({"items": 5})"), std::string(200000, '['),
                                     std::string("{\"items\": [], \"a\": \"\xff\xfe\"}")}) {
    SCOPED_TRACE(damaged.substr(0, 20));
    Put(ReferenceType::Longs, damaged);
    log.clear();
    Boot();
    EXPECT_EQ(Gold(), 77);
    // With its file set aside, the longs start afresh, and 5 is the value that season begins with.
    // Gold comes from another file and keeps its 77.
    EXPECT_EQ(Long("season").value, 5);
    // The copy has to match byte for byte, so nothing of the damaged file is lost when Shutdown
    // writes a new one in its place.
    EXPECT_EQ(Disk::Read(aside), damaged);
    EXPECT_EQ(Logged(aside), 1);
    Shutdown();
    Disk::Remove(aside);
  }
}

TEST_F(Saving, NonFiniteAmountsNeverReachAFile) {
  Boot();
  // JSON has no number for NaN or infinity. Adding NaN leaves the 100 gold as it was, and adding
  // infinity stops at the largest finite double.
  Resource("gold").Increment(std::numeric_limits<double>::quiet_NaN());
  Resource("gems").Increment(std::numeric_limits<double>::infinity());
  Restart();
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Gems(), std::numeric_limits<double>::max());
}

TEST_F(Saving, AFailedPassReplacesNothingAndIsTriedAgain) {
  BootAndSettle();
  const std::string longs = Text(ReferenceType::Longs);
  // One digit replaces another here, so the new text of the longs is as long as the old one and
  // fits under the limit set below.
  Long("daily").Set(2);
  Resource("gold").Set(7);
  log.clear();
  {
    const FullDisk full(longs.size() + 10);  // room for the longs, but not for the resources
    RunFor(10);
  }
  EXPECT_EQ(Logged("Cannot write"), 1) << ::testing::PrintToString(log);
  // The longs fitted on the disk, yet their old file is still in place: a pass replaces files only
  // once each of them has been written.
  EXPECT_EQ(Text(ReferenceType::Longs), longs);
  EXPECT_EQ(SavedGold(), 100);
  // The failed pass left its changes marked as unsaved, so the next check writes them without a
  // further Set.
  RunFor(10);
  EXPECT_NE(Text(ReferenceType::Longs), longs);
  EXPECT_EQ(SavedGold(), 7);
}

// A folder made read-only keeps the old files. The player hears why saves fail once, again when the reason
// changes, and once when saving works again; every autosave tries.
TEST_F(Saving, AReadOnlyFolderKeepsTheOldFilesAndThePlayerHearsWhy) {
  BootAndSettle();
  log.clear();
  {
    // No file fits in ten bytes, so the first reason heard is a lack of room.
    const FullDisk full(10);
    Resource("gold").Set(6);
    RunFor(10);
  }
  {
    // No time passes between the end of the full disk and this lock, so no save succeeds in
    // between, and the reason changes without a message that saving works again.
    const Testing::Unwritable locked(std::filesystem::path(FileOf(ReferenceType::Resources)).parent_path());
    // Root ignores the permission bits of a folder, so under root the saves would succeed and the
    // rest of the test would prove nothing.
    if (!locked.Works()) GTEST_SKIP() << "no folder is read-only to root";
    for (int save = 0; save < 3; ++save) {
      Resource("gold").Set(save + 7);
      RunFor(10);
    }
  }
  EXPECT_EQ(Told(), (std::vector<std::string>{"c_saves_no_room", "c_saves_no_permission"}));
  EXPECT_EQ(Logged("Progress cannot be saved: the game may not write to its folder"), 1)
      << ::testing::PrintToString(log);
  EXPECT_EQ(SavedGold(), 100);
  RunFor(10);
  EXPECT_EQ(Told(),
            (std::vector<std::string>{"c_saves_no_room", "c_saves_no_permission", "c_saves_work_again"}));
  // Three amounts, 7, 8 and 9, were set while the folder was locked. The save that succeeds writes
  // the latest one.
  EXPECT_EQ(SavedGold(), 9);
}

TEST_F(Saving, AnOldSingleFileIsCarriedOverOnce) {
  Launch();
  auto& files = *Instance<IFiles>();
  // The single file holds nothing but gold. What it lacks comes from the design data, such as the
  // 10 gems below.
  files.PutIntoFile(FileType::Profile, Json::Parse(R"({"resources": {"items": [
    {"id": "0", "refId": "resources.gold", "type": 1, "value": 555.0}]}})"));
  Boot();
  // The single file is loaded in one step, so there is one progress message and not one for each
  // collection.
  EXPECT_EQ(hub.Heard(Message::LoadingProgress).size(), 1u);
  EXPECT_EQ(Gold(), 555);
  EXPECT_EQ(Gems(), 10);
  // Loading the old file does not by itself write the separate ones; they come with a later save.
  EXPECT_EQ(Text(ReferenceType::Quests), "missing");
  Resource("gold").Increment(1);
  Restart();
  // Had the single file been read again, the gold would be back at 555.
  EXPECT_EQ(Gold(), 556);
}

// The player gains a day and a coin together, without end, and is killed somewhere in that.
TEST_F(Saving, AKillAtAnyMomentLeavesEveryFileWhole) {
  // A fixed seed gives the same series of waiting factors on each run, though the waits themselves
  // depend on how fast the disk is.
  std::mt19937 random(1);
  Boot();
  Resource("gold").Set(0);
  for (int round = 0; round < 200; ++round) {
    // Days and coins start each round equal and saved. Since play raises both by one before it
    // saves, a difference found after the kill can only come from a mix of two saves.
    Resource("gold").Set(Long("daily").AmountValue());
    Profile()->SaveImmediate();
    const auto began = std::chrono::steady_clock::now();
    const auto play = [] {
      Long("daily").Increment(1);
      Resource("gold").Increment(1);
      Profile()->SaveImmediate();
    };
    play();
    // The time of one save sets the scale for the kill below, which comes after zero to three
    // times as long and so may fall before, inside or between the child's saves.
    const auto onePass = std::chrono::steady_clock::now() - began;
    const double before = Gold();

    // The pipe is a starting signal that carries no data. Once the parent has closed its own
    // writing end, read returns 0 as soon as the child has closed the other one, which shows that
    // the child is running.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[1]);
      // The child stays in this loop until it is killed, so it never gets back into the test
      // runner or the teardown of the fixture.
      for (;;) play();
    }
    close(ready[1]);
    char none = 0;
    EXPECT_EQ(read(ready[0], &none, 1), 0);  // the child is running
    close(ready[0]);
    std::this_thread::sleep_for(onePass * std::uniform_real_distribution(0.0, 3.0)(random));
    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a save. Waiting
    // for it makes sure that it is gone before its files are read.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Restart();  // this process has nothing unsaved, so it finds what the child left
    // The amount in before was saved ahead of the fork, so whatever the child was doing, the files
    // may not fall behind it.
    ASSERT_GE(Gold(), before);
    ASSERT_EQ(Long("daily").AmountValue(), Gold()) << "the day and the coin come from different saves";
  }
  // The parent adds one coin in each of the 200 rounds, so exactly 200 would mean that no child
  // added any. Anything above that was saved by a child.
  EXPECT_GT(Gold(), 200) << "no child ever finished a save";
  EXPECT_EQ(Logged(".damaged"), 0);
}

// Counts what reaches the disk while it lives.
class DiskSteps {
 public:
  // The hook keeps a pointer to this object, which therefore has to stay where it is until the
  // destructor takes the hook away.
  DiskSteps() {
    Disk::SetStepHook([this](Disk::Step step, const std::string& path) {
      steps.push_back(path);
      syncs += step == Disk::Step::Sync;
    });
  }
  ~DiskSteps() { Disk::SetStepHook(nullptr); }

  // Holds one path for each step and not for each file, so a single saved file adds several
  // entries.
  std::vector<std::string> steps;
  int syncs = 0;
};

TEST_F(Saving, AStartAndAnAutosaveWithNothingChangedWriteNothing) {
  // The first start writes every file, and the shutdown leaves nothing unsaved. The quiet start
  // measured next needs both.
  BootAndSettle();
  Shutdown();
  {
    const DiskSteps disk;
    BootAndSettle();
    RunFor(30);
    EXPECT_TRUE(disk.steps.empty()) << testing::PrintToString(disk.steps);
  }
  const DiskSteps disk;
  GetData<DataBool>(ReferenceType::Bools, "bools.settings.music")->Set(false);
  RunFor(10);
  EXPECT_EQ(disk.steps.size(), 4u) << "the one changed file: written, synced, renamed, and its folder synced";
  EXPECT_NE(Text(ReferenceType::Bools).find(R"("refId": "bools.settings.music",
      "type": 16,
      "value": false)"),
            std::string::npos);
}

// So that no frame waits for every fsync of a save; a save that cannot wait drops the one under way.
TEST_F(Saving, AnAutosaveWritesAFileAFrame) {
  BootAndSettle();
  const auto play = [](int day) {
    Long("daily").Set(day);
    Resource("gold").Set(day);
    SettingsStore::SetInt("_day", day);
  };
  play(1);
  const DiskSteps disk;
  std::vector<int> syncs;
  // Long enough to reach the autosave and see it through. Frames without a sync are left out of
  // the list, which thus shows how the syncs are spread over the frames that had any.
  for (int frame = 0; frame < 700; ++frame) {
    const int before = disk.syncs;
    Frames();
    if (disk.syncs > before) syncs.push_back(disk.syncs - before);
  }
  EXPECT_EQ(syncs, (std::vector<int>{1, 1, 1, 1, 2, 2})) << "four files, the list of the set, then its place";
  EXPECT_EQ(SavedGold(), 1);

  // The first save made 1 + 1 + 1 + 1 + 2 + 2 = 8 syncs. As soon as the count leaves 8, the second
  // autosave has begun, and the one frame after that leaves it half done when SaveImmediate takes
  // over.
  play(2);
  while (disk.syncs == 8) Frames();
  Frames();
  Profile()->SaveImmediate();
  EXPECT_EQ(SavedGold(), 2);
  EXPECT_NE(Text(ReferenceType::Longs).find(R"("refId": "longs.daily",
      "type": 18,
      "value": 2,)"),
            std::string::npos);
  // The dropped save had written some of its files under temporary names. Neither those nor a
  // journal may remain, as a later start could take them for a save to complete.
  for (const std::string& name : Disk::ListFiles(dataFolder)) EXPECT_FALSE(name.ends_with(".tmp")) << name;
  EXPECT_FALSE(Disk::Exists(DataFolder::JournalPath()));
}

TEST_F(Saving, ASaveOfSeveralFilesAndASettingIsWholeAfterAKillAtAnyStep) {
  BootAndSettle();
  Long("daily").Set(3);
  Resource("gold").Set(3);
  SettingsStore::SetInt("_day", 3);
  const Testing::KillReport report = Testing::KillAtEachStep(dataFolder, [] { Profile()->SaveImmediate(); });
  EXPECT_EQ(report.changedFiles, 4u) << "the day, the gold, the quest that counts gold, the setting";
  // Four files written and synced make 8 steps, the journal and its folder 3, the renames 4, the
  // folder 1 and the end of the journal 2, so 18 moments to be killed at.
  EXPECT_EQ(report.steps, 4 * 2 + 3 + 4 + 1 + 2)
      << "files, journal and folder, renames, folder, journal's end";
  // A mixture is a state with some files from before the save and some from after it.
  EXPECT_TRUE(report.mixtures.empty()) << testing::PrintToString(report.mixtures);
}

// Values of a kind that a field cannot hold: the file stays as it was, aside, and what can be read is kept.
TEST_F(Saving, AValueOfTheWrongKindKeepsItsFileAsideAndNamesIt) {
  Boot();
  Resource("gems").Set(40);
  Shutdown();
  struct Case {
    const char* value;
    double gold, gems;  // as read
    bool named;         // whether the log names the record and field
    // The gold's value is replaced, or the state or kind of the first quest.
    ReferenceType file = ReferenceType::Resources;
    int64_t state = 0;  // as read
  };
  // A plain 12 is refused because the game writes doubles with a point, as in 100.0. The two large
  // numbers are 2^32 + 1 and 2^32 + 112: cut to 32 bits they would pass for the valid 1 and 112,
  // so the range has to be checked before the number is narrowed.
  const Case cases[] = {
      {R"("value": "12")", 0, 40, true},
      {R"("value": {})", 0, 40, true},
      {R"("value": null)", 0, 40, true},
      {R"("value": [12])", 0, 40, true},
      {R"("value": true)", 0, 40, true},
      {R"("value": 12)", 0, 40, true},
      // Too large for a double: the file does not parse, and none of it can be read.
      {R"("value": 1e999)", 100, 10, false},
      {R"("value": -1e999)", 100, 10, false},
      // What the game writes reads as it is, however extreme; gold has no bounds.
      {R"("value": -1e308)", -1e308, 40, false},
      {R"("value": 12.5)", 12.5, 40, false},
      // An enumeration is stored as a member's number, which a 32-bit one must hold.
      {R"("state": 7)", 100, 40, true, ReferenceType::Quests},
      {R"("state": -1)", 100, 40, true, ReferenceType::Quests},
      {R"("state": 4294967297)", 100, 40, true, ReferenceType::Quests},
      {R"("state": 1)", 100, 40, false, ReferenceType::Quests, 1},
      // So is the kind of collection that every record names, which its own code reads.
      {R"("type": 113)", 100, 40, true, ReferenceType::Quests},
      {R"("type": 4294967408)", 100, 40, true, ReferenceType::Quests},
      {R"("type": 112)", 100, 40, false, ReferenceType::Quests},
  };
  for (const auto& [value, gold, gems, named, file, state] : cases) {
    SCOPED_TRACE(value);
    const std::string whole = Text(file);
    const std::string aside = FileOf(file) + ".damaged";
    // Cuts the name out of its quotes: in "state": 7 the second quote is at index 6, so five
    // characters from index 1 give state.
    const std::string_view key = std::string_view(value).substr(1, std::string_view(value).find('"', 1) - 1);
    const std::string stored = key == "state"  ? R"("state": 0)"
                               : key == "type" ? R"("type": 112)"
                                               : R"("value": 100.0)";
    const std::string field = fmt::format(
        "record '{}', field '{}'", file == ReferenceType::Quests ? "quests.ads" : "resources.gold", key);
    // Without this check, a text that is not found would make the replace below throw for a
    // position past the end.
    ASSERT_NE(whole.find(stored), std::string::npos);
    std::string edited = whole;
    edited.replace(edited.find(stored), stored.size(), value);
    Put(file, edited);
    log.clear();
    Boot();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Gems(), gems);
    // Numbers such as 1e999 make the whole file unreadable, so no field is named, yet the file is
    // set aside too. Gems falling back from 40 to 10 is the sign of that.
    const bool refused = named || gems != 40;
    EXPECT_EQ(Disk::Read(aside), refused ? std::optional(edited) : std::nullopt);
    EXPECT_EQ(Logged(field), named ? 1 : 0);
    EXPECT_EQ(Logged(aside), refused ? 1 : 0);
    Shutdown();
    EXPECT_EQ(Element(ReferenceType::Resources)["value"].AsDouble(), gold);
    EXPECT_EQ(Element(ReferenceType::Quests)["state"].AsInt(), state);
    EXPECT_EQ(Element(ReferenceType::Quests)["type"].AsInt(), 112);
    Disk::Remove(aside);
    // Shutdown has written this case's values to the file, so the original text is put back for
    // the next one.
    Put(file, whole);
  }
}

// What the player hears is why the disk refused: each reason once, and the end of it.
TEST_F(Saving, ThePlayerHearsWhySavesFailAndWhenTheyWorkAgain) {
  BootAndSettle();
  const std::pair<int, std::string> cases[] = {{EROFS, "c_saves_read_only"},
                                               {EIO, "c_saves_disk_error"},
                                               {EACCES, "c_saves_no_permission"},
                                               {ENOSPC, "c_saves_no_room"}};
  std::vector<std::string> expected;
  for (const auto& [error, reason] : cases) {
    SCOPED_TRACE(reason);
    // The hook returns the error that a step is to fail with, and 0 lets the step go ahead.
    // Failing the writes alone is enough to stop a save.
    Disk::SetStepFailure(
        [error](Disk::Step step, const std::string&) { return step == Disk::Step::Write ? error : 0; });
    // The second failure for the same reason has to pass without a second message.
    for (int save = 0; save < 2; ++save) {
      Resource("gold").Set(Gold() + 1);
      RunFor(10);
    }
    Disk::SetStepFailure(nullptr);
    expected.push_back(reason);
    EXPECT_EQ(Told(), expected);
    RunFor(10);
    // The end of a full disk has a text of its own, while the other three reasons share one.
    expected.push_back(error == ENOSPC ? "c_saves_again" : "c_saves_work_again");
    EXPECT_EQ(Told(), expected);
    EXPECT_EQ(SavedGold(), Gold());
  }
}

// A large damaged file names its first few faults and counts the rest, so that neither its message nor what
// reading it costs grows beyond those of a sound file.
TEST_F(Saving, ALargeDamagedFileNamesItsFirstFaultsAndCountsTheRest) {
  Boot();
  Shutdown();
  std::string text = R"({"items": [)";
  for (int record = 0; record < 20000; ++record) {
    // The values have no decimal point, so each of the 20000 records holds a fault. Three are
    // spelled out and 20000 - 3 = 19997 are counted.
    text += fmt::format(R"({}{{"id": "{}", "refId": "resources.gold", "type": 1, "value": {}}})",
                        record == 0 ? "" : ", ", record, record);
  }
  text += "]}";
  Put(ReferenceType::Resources, text);
  log.clear();
  Boot();
  const std::string fault = "record 'resources.gold', field 'value': whole number where double belongs";
  EXPECT_EQ(Logged(fmt::format("({0}; {0}; {0}; and 19997 more, in 20000 records in all)", fault)), 1)
      << ::testing::PrintToString(log);
  for (const std::string& line : log) EXPECT_LT(line.size(), 1000u) << line.substr(0, 1000);
  EXPECT_EQ(Disk::Read(FileOf(ReferenceType::Resources) + ".damaged"), text);
}

TEST_F(Saving, ACountOutsideItsBoundsIsBroughtInsideAndLogged) {
  Put(ReferenceType::TimeWarps,
      R"({"items": [{"id": "0", "refId": "timeWarps.hours4", "type": 109, "count": -7}]})");
  Put(ReferenceType::PermatentBonuses,
      R"({"items": [{"id": "0", "refId": "permanentBonuses.discount", "type": 105, "grade": -2}]})");
  Boot();
  EXPECT_EQ(GetData<DataTimeWarp>(ReferenceType::TimeWarps, "timeWarps.hours4")->count, 0);
  EXPECT_EQ(GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses, "permanentBonuses.discount")->grade,
            0);
  EXPECT_EQ(Logged("record 'timeWarps.hours4', field 'count' held -7, outside its bounds; it is now 0"), 1);
  EXPECT_EQ(Logged("record 'permanentBonuses.discount', field 'grade' held -2"), 1);
  // A count out of bounds has the right kind and can be corrected, so unlike a value of the wrong
  // kind it does not send the file aside.
  EXPECT_EQ(Logged(".damaged"), 0);
  // The correction counts as a change, so the next autosave writes the 0 without anything else
  // being set.
  RunFor(10);
  EXPECT_EQ(Element(ReferenceType::TimeWarps)["count"].AsInt(), 0);
}

TEST_F(Saving, APipeOrAFolderInAFilesPlaceIsKeptAsideWithoutWaiting) {
  Boot();
  Resource("gold").Set(77);
  Shutdown();
  for (const bool pipe : {true, false}) {
    const std::string longs = FileOf(ReferenceType::Longs);
    Disk::Remove(longs);
    // Opening a pipe for reading waits until someone writes to it, so a load that simply opened
    // whatever has the file's name would hang here. A folder can be opened but not read as a file.
    ASSERT_EQ(pipe ? mkfifo(longs.c_str(), 0644) : mkdir(longs.c_str(), 0755), 0);
    log.clear();
    Boot();
    EXPECT_EQ(Gold(), 77);
    EXPECT_EQ(Logged(longs + ".damaged"), 1);
    Shutdown();
    // Once the pipe or folder has been moved aside, the name is free again and the shutdown can
    // write a proper file there.
    EXPECT_NE(Text(ReferenceType::Longs), "missing");
    std::filesystem::remove_all(longs + ".damaged");
  }
}

TEST_F(Saving, AFullDiskIsToldOnceAndSoIsItsEnd) {
  BootAndSettle();
  {
    const FullDisk full(10);
    for (int save = 0; save < 3; ++save) {
      Resource("gold").Set(save + 1);
      // Three autosaves fail in a row, and one warning has to cover them.
      RunFor(10);
    }
  }
  EXPECT_EQ(Told(), std::vector<std::string>{"c_saves_no_room"});
  EXPECT_EQ(SavedGold(), 100);
  RunFor(10);
  EXPECT_EQ(Told(), (std::vector<std::string>{"c_saves_no_room", "c_saves_again"}));
  EXPECT_EQ(SavedGold(), 3);
}

}  // namespace
}  // namespace Qavo
