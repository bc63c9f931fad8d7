/*
 * Drives the file layer, and the settings, log and lock that rest on it, against real files, so
 * that pipes, links, errors and kills are met as the system presents them. New contents wait in
 * temporary files beside their targets until a commit renames them. A journal lists a set of files
 * first, so that opening the data folder can finish or undo a set that was interrupted. The open
 * folder, the settings and the last trouble of writing are shared by the whole process, so the
 * fixture closes the folder before it removes the files.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <set>

#include "engine/platform/credential_store.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/file_descriptor.h"
#include "engine/platform/log_file.h"
#include "engine/platform/settings_store.h"
#include "support/save_kills.h"
#include "support/unwritable.h"

namespace Engine {
namespace {

using Names = std::vector<std::string>;

class Storage : public testing::Test {
 protected:
  void TearDown() override {
    // Closing comes before the removal, so that nothing the open folder still has to write lands
    // in a folder already removed.
    DataFolder::Close();
    std::filesystem::remove_all(folder);
  }

  // The process id keeps test runs at the same time apart. Nothing creates the folder here: a test
  // makes it itself, or leaves that to the first write or to DataFolder::Open.
  const std::string folder = testing::TempDir() + "qavo-storage-" + std::to_string(getpid());
};

TEST_F(Storage, ABatchReplacesAllOfItsFilesOrNone) {
  ASSERT_TRUE(Disk::Write(folder + "/gold", "old"));
  Disk::Batch batch;
  EXPECT_TRUE(batch.Stage(folder + "/gold", "new"));
  // "gold" is a file, so no folder can be made in its place and this stage fails. That spoils the
  // whole batch: Commit refuses, "gold" keeps its old text although its own stage succeeded, and
  // no temporary file stays behind.
  EXPECT_FALSE(batch.Stage(folder + "/gold/below-a-file", "new"));
  EXPECT_FALSE(batch.Commit());
  EXPECT_EQ(Disk::Read(folder + "/gold"), "old");
  EXPECT_EQ(Disk::ListFiles(folder), Names{"gold"});

  // The same batch serves again, since the failed Commit left no trace of the failed stage in it.
  batch.Stage(folder + "/gold", "new");
  batch.Stage(folder + "/ships", "new");
  // Staging alone changes nothing that a reader sees; the targets change at Commit.
  EXPECT_EQ(Disk::Read(folder + "/gold"), "old");
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(Disk::Read(folder + "/gold"), "new");
  EXPECT_EQ(Disk::ListFiles(folder), (Names{"gold", "ships"}));
}

TEST_F(Storage, PathsFromOutsideCannotClimb) {
  // A ".." is refused as a whole part of the path even where it would not climb out, as in "a/..".
  // Two dots within a longer name, as in "a..b", are an ordinary name.
  for (const char* path : {"", "/etc", "..", "../x", "a/../../x", "a/..", "a\\b"})
    EXPECT_FALSE(Disk::IsContainedPath(path)) << path;
  for (const char* path : {"a", "a/b.json", "a..b", "..a/b"})
    EXPECT_TRUE(Disk::IsContainedPath(path)) << path;
}

TEST_F(Storage, TheDataFolderHasOneUserAtATime) {
  DataFolder::Open(folder);
  // A second launch finds who has it, to bring that one's window up.
  EXPECT_EQ(DataFolder::HolderOf(folder), getpid());
  // A flock belongs to the opened file, not to the process, so a second open of the lock file
  // competes for it just as another launch would.
  const FileDescriptor other(open((folder + "/lock").c_str(), O_RDWR));
  EXPECT_NE(flock(other.id, LOCK_EX | LOCK_NB), 0);
  DataFolder::Close();
  // The lock must be held here, or the Open below would succeed and prove nothing.
  ASSERT_EQ(flock(other.id, LOCK_EX | LOCK_NB), 0);
  try {
    DataFolder::Open(folder);
    ADD_FAILURE() << "a held folder was opened";
  } catch (const DataFolder::InUse& inUse) {
    // The exception carries the resolved path, which differs from the one passed in if the
    // temporary folder is reached through a link.
    EXPECT_EQ(inUse.folder, std::filesystem::canonical(folder).string());
  }
  EXPECT_FALSE(DataFolder::Exists());
}

TEST_F(Storage, SettingsKeepTheirValueAndKindAcrossRuns) {
  DataFolder::Open(folder);
  SettingsStore::SetInt("count", -3);
  // A whole float has to stay a float on disk: read back as an integer it gives the default, 7,
  // and not 2.
  SettingsStore::SetFloat("whole", 2);
  // A third has no exact decimal form, so the equality below holds only if enough digits are
  // written to give back the same float.
  SettingsStore::SetFloat("third", 1.0f / 3);
  SettingsStore::SetString("name", "Ёж \"1\"");
  DataFolder::Close();
  // Closing also drops the values from memory, so what is read after the next Open has come from
  // the file.
  EXPECT_FALSE(SettingsStore::Has("count"));

  DataFolder::Open(folder);
  EXPECT_EQ(SettingsStore::GetInt("count"), -3);
  EXPECT_EQ(SettingsStore::GetFloat("whole"), 2);
  EXPECT_EQ(SettingsStore::GetInt("whole", 7), 7);
  EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3);
  EXPECT_EQ(SettingsStore::GetString("name"), "Ёж \"1\"");

  SettingsStore::DeleteAll();
  DataFolder::Open(folder);
  EXPECT_FALSE(SettingsStore::Has("count"));
}

TEST_F(Storage, DamagedSettingsAreSetAsideNotOverwritten) {
  const std::string file = folder + "/settings.json", aside = file + ".damaged";
  // In turn: text cut short, valid JSON that is a list and not an object, a folder that is not
  // empty, a pipe, and very deep nesting. A plain open of the pipe for reading would wait forever,
  // since nothing writes to it.
  const std::function<void()> damages[] = {
      [&] { Disk::Write(file, "{\"count\": "); },
      [&] { Disk::Write(file, "[1]"); },
      [&] { std::filesystem::create_directories(file + "/inside"); },
      [&] { mkfifo(file.c_str(), 0644); },
      // Too deep to quote, or to drop by recursion, at any start.
      [&] {
        Disk::Write(file, "{\"Language\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
      },
  };
  for (const auto& damage : damages) {
    // Each damage starts from an empty folder, so the ".damaged" name is free again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    damage();
    std::vector<std::string> logged;
    Object listener;
    Log::Written().Add(&listener, [&](const LogEntry& entry) { logged.emplace_back(entry.text); });
    {
      // Lines logged while this object lives are held back. They reach the listener when the block
      // ends, so the list is empty inside it and filled after it.
      const Log::Holding beforeTheLogOpens;
      DataFolder::Open(folder);
      EXPECT_TRUE(logged.empty());
    }
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [&](const std::string& line) {
                                      return line.find("It is kept as '" + aside + "'") != std::string::npos;
                                    }),
              1)
        << testing::PrintToString(logged);
    // Setting a value after the damage must neither bring back the old contents nor touch the copy
    // set aside, so the new file holds this one key alone.
    SettingsStore::SetInt("count", 1);
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(Disk::Read(file), "{\n  \"count\": 1\n}\n");
    DataFolder::Close();
  }
}

// A log line names a damaged value by its kind, and a key or a journal's line by a short piece of it.
TEST_F(Storage, NoLogLineQuotesMoreThanAShortPieceOfAFile) {
  // One mebibyte, used as a key, as a value and as a name in the journal, so that any line quoting
  // one of them in full breaks the limit of 600 characters.
  const std::string huge(1 << 20, 'x');
  std::filesystem::create_directories(folder);
  std::string settings = "{\"" + huge + "\": [[1]], \"_name\": \"Ann\"";
  for (int key = 0; key < 20; ++key) settings += fmt::format(", \"_{}\": [\"{}\"]", key, huge);
  Disk::Write(folder + "/settings.json", settings + "}");
  Disk::Write(folder + "/saving.journal", "qavo save set 1\n../" + huge + "\nend\n");
  std::vector<std::string> logged;
  Object listener;
  Log::Written().Add(&listener, [&](const LogEntry& entry) { logged.emplace_back(entry.text); });
  DataFolder::Open(folder);
  EXPECT_EQ(SettingsStore::GetString("_name"), "Ann");
  EXPECT_TRUE(std::filesystem::exists(folder + "/settings.json.damaged"));
  ASSERT_GE(logged.size(), 2u);
  for (const std::string& line : logged) EXPECT_LT(line.size(), 600u) << line.substr(0, 600);
  // Of the 21 values refused, the 20 numbered ones and the one under the huge key, five are named
  // and 21 - 5 = 16 are counted. The keys come in text order, so "_10" follows "_1", and the huge
  // key, which starts with "x", sorts after them all.
  EXPECT_EQ(std::ranges::count_if(logged,
                                  [](const std::string& line) {
                                    return line.find(
                                               "'_0' holds a list; '_1' holds a list; '_10' holds a list; "
                                               "'_11' holds a list; '_12' holds a list; and 16 more") !=
                                           std::string::npos;
                                  }),
            1)
      << testing::PrintToString(logged);
}

TEST_F(Storage, SettingsTheStoreCannotHoldAreSetAsideAndTheRestKept) {
  // The last number is 2^64 - 1, more than a signed 64-bit integer holds. The flag and the null
  // are kinds that the store does not keep.
  const std::string text = R"({"_name": "Zoë", "_volume": 0.5, "_whole": 3, "_flag": true, "_none": null, )"
                           R"("_huge": 18446744073709551615})";
  Disk::Write(folder + "/settings.json", text);
  DataFolder::Open(folder);
  // The copy is the original text to the byte, so the refused values can still be found there once
  // the settings file is written without them.
  EXPECT_EQ(Disk::Read(folder + "/settings.json.damaged"), text);
  EXPECT_EQ(SettingsStore::GetString("_name"), "Zoë");
  EXPECT_EQ(SettingsStore::GetFloat("_volume"), 0.5f);
  EXPECT_EQ(SettingsStore::GetFloat("_whole"), 3.0f);
  EXPECT_FALSE(SettingsStore::Has("_flag"));
  EXPECT_FALSE(SettingsStore::Has("_huge")) << "a whole number that does not fit is not read as another";
  DataFolder::Close();
  EXPECT_EQ(Disk::Read(folder + "/settings.json"), R"({
  "_name": "Zoë",
  "_volume": 0.5,
  "_whole": 3
}
)");
}

// Three files with a journal, killed before each write, fsync, rename and removal in turn.
TEST_F(Storage, ASetOfFilesIsWholeAfterAKillAtAnyStep) {
  DataFolder::Open(folder);
  const std::vector<std::string> names{"gold", "ships", "sub/crew"};
  for (const std::string& name : names) ASSERT_TRUE(Disk::Write(folder + "/" + name, "old " + name));
  const auto save = [&] {
    // The journal makes the set recoverable: without one, a kill between two renames would leave
    // some files new and others old.
    Disk::Batch batch(DataFolder::JournalPath());
    for (const std::string& name : names) batch.Stage(folder + "/" + name, "new " + name);
    batch.Commit();
  };
  const Testing::KillReport report = Testing::KillAtEachStep(folder, save);
  EXPECT_EQ(report.changedFiles, 3u);
  // This comes to 16: a write and an fsync for each of the three files make 6, then 3, 3, 2 and 2.
  // The two folders are the data folder and "sub", which holds "crew".
  EXPECT_EQ(report.steps, 3 * 2 + 3 + 3 + 2 + 2)
      << "files, journal and its folder, renames, folders, its end";
  EXPECT_TRUE(report.mixtures.empty()) << testing::PrintToString(report.mixtures);
  EXPECT_FALSE(Disk::Exists(DataFolder::JournalPath()));
}

// The same three files on a disk that answers an error at one step, or at every step from it on, through a
// save, a start and another save, until it heals: every reader finds one whole set all along, the set that
// was listed is finished before a new one begins, and the next save after the disk heals is whole again.
TEST_F(Storage, ASetOfFilesIsWholeThroughErrorsAtAnyStep) {
  DataFolder::Open(folder);
  const std::vector<std::string> names{"gold", "ships", "sub/crew"};
  // The results of Stage are ignored because a failed one makes Commit return false.
  const auto save = [&](std::string_view age) {
    Disk::Batch batch(DataFolder::JournalPath());
    for (const std::string& name : names) batch.Stage(folder + "/" + name, fmt::format("{} {}", age, name));
    return batch.Commit();
  };
  // The age that every file holds, or "mixed".
  const auto read = [&] {
    // The first word of each text is its age: "new gold" gives "new", and a missing file counts as
    // "none". One age in the set means the files agree.
    std::set<std::string> ages;
    for (const std::string& name : names) {
      const std::string text = Disk::Read(folder + "/" + name).value_or("none");
      ages.insert(text.substr(0, text.find(' ')));
    }
    return ages.size() == 1 ? *ages.begin() : "mixed";
  };
  // Closing and opening stands for a restart; opening is what runs the recovery from the journal.
  const auto start = [&] {
    DataFolder::Close();
    DataFolder::Open(folder);
  };
  // count numbers the steps since it was last reset, failAt is the step that fails, and keeps
  // makes every later step fail as well. renameAt, while above zero, counts down to the one rename
  // that fails.
  int count = 0, failAt = 0, error = 0, renameAt = 0;
  bool keeps = false;
  // The hook runs at each step on the disk and returns the error to answer with, or 0 to let the
  // step go ahead. Because count is raised first, a failAt of 0 matches no step.
  Disk::SetStepFailure([&](Disk::Step step, const std::string&) {
    ++count;
    // While the countdown runs, no other step fails. Once it reaches zero the line below decides
    // again, and by then count is past failAt, so with keeps off nothing more fails.
    if (renameAt > 0) return step == Disk::Step::Rename && --renameAt == 0 ? error : 0;
    return count == failAt || (keeps && count > failAt) ? error : 0;
  });
  // The first save creates the files and "sub". The steps are counted on the second, which
  // replaces files already there, as the saves in the loops do.
  ASSERT_TRUE(save("old"));
  count = 0;
  ASSERT_TRUE(save("new"));
  const int steps = count;
  ASSERT_EQ(steps, 16);

  constexpr int kErrors[] = {EIO, ENOSPC, EACCES};
  for (const int renames : {0, 1, 2, 3}) {  // 0: the start's recovery fails at every rename
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", the start's rename " << renames);
      ASSERT_TRUE(save("old"));
      // At step 5, for example, the error is kErrors[5 % 3], EACCES: steps 1 to 4 succeed, and the
      // fifth and all after it fail.
      count = 0, failAt = step, error = kErrors[step % 3], keeps = true;
      save("new");
      // Which age shows depends on how far the save came before the error, so it is recorded
      // instead of expected. Only a mixture is wrong, and the age must not change until a later
      // save succeeds.
      const std::string seen = read();
      EXPECT_NE(seen, "mixed");
      EXPECT_FALSE(save("newer"));
      EXPECT_NE(Disk::WriteTrouble(), Disk::Trouble::None) << "a save failed untold";
      EXPECT_EQ(read(), seen) << "a new set began before the one listed was finished";
      // The disk heals except for one rename, so the recovery in start() is itself interrupted
      // part of the way. With renames at 0 the disk goes on failing through the restart.
      if (renames > 0) keeps = false, renameAt = renames;
      start();
      EXPECT_EQ(read(), seen);
      if (renames == 0) EXPECT_FALSE(save("newer"));
      // Now the disk is whole again. A countdown that met too few renames is cleared too, or it
      // would spoil the save below.
      keeps = false, renameAt = 0;
      ASSERT_TRUE(save("newer"));
      EXPECT_EQ(read(), "newer");
      start();
      EXPECT_EQ(read(), "newer");
      EXPECT_FALSE(Disk::Exists(DataFolder::JournalPath()));
      // A temporary file left here would mean that a set was dropped without being cleaned up.
      for (const std::string& name : Disk::ListFiles(folder)) EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
  }
  // One error alone: the save after it puts everything right.
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(save("old"));
    count = 0, failAt = step, error = EIO;
    save("new");
    EXPECT_NE(read(), "mixed");
    ASSERT_TRUE(save("newer"));
    start();
    EXPECT_EQ(read(), "newer");
  }
  // The hook refers to variables of this test, and the fixture still closes the folder after they
  // are gone.
  Disk::SetStepFailure(nullptr);
}

TEST_F(Storage, AJournalCutShortUndoesItsSetAndAWholeOneFinishesIt) {
  DataFolder::Open(folder);
  Disk::Write(folder + "/a", "old a");
  Disk::Write(folder + "/a.tmp", "new a");
  Disk::Write(folder + "/b.tmp", "new b");
  // The last line should be "end". Cut off at "en", the list may be incomplete, so recovery
  // removes the temporary files it names and leaves the old ones in place.
  Disk::Write(DataFolder::JournalPath(), "qavo save set 1\na\nb\nen");
  EXPECT_TRUE(Disk::Recover(DataFolder::JournalPath()));
  EXPECT_EQ(Disk::ListFiles(folder), (Names{"a", "lock"}));
  EXPECT_EQ(Disk::Read(folder + "/a"), "old a");

  Disk::Write(folder + "/b.tmp", "new b");
  // With its end the list is complete, and "b.tmp" becomes "b". "a" has no temporary file by now,
  // as if it had been renamed before the interruption, and is left as it is.
  Disk::Write(DataFolder::JournalPath(), "qavo save set 1\na\nb\nend\n");
  EXPECT_TRUE(Disk::Recover(DataFolder::JournalPath()));
  EXPECT_EQ(Disk::ListFiles(folder), (Names{"a", "b", "lock"}));
  EXPECT_EQ(Disk::Read(folder + "/b"), "new b");
  // The journal was removed once it was dealt with, and without one there is nothing to recover.
  EXPECT_FALSE(Disk::Recover(DataFolder::JournalPath()));

  // A journal is a file in the player's folder: what it names outside that folder is never touched, and
  // without its head it names nothing at all.
  const std::string outside = folder + "-outside";
  Disk::Write(outside + "/x.tmp", "theirs");
  Disk::Write(folder + "/c.tmp", "new c");
  // The first is complete and would rename the file outside, by a climbing path and by an absolute
  // one. The second is cut short and would remove it. The third lacks the head, so its "c" must be
  // neither renamed nor removed.
  for (const std::string& journal :
       {"qavo save set 1\n../" + std::filesystem::path(outside).filename().string() + "/x\n" + outside +
            "/x\nend\n",
        "qavo save set 1\n" + outside + "/x\n", std::string("not a journal\nc\nend\n")}) {
    Disk::Write(DataFolder::JournalPath(), journal);
    EXPECT_TRUE(Disk::Recover(DataFolder::JournalPath()));
    EXPECT_EQ(Disk::ListFiles(outside), (Names{"x.tmp"})) << journal;
    EXPECT_TRUE(Disk::Exists(folder + "/c.tmp")) << journal;
  }
  std::filesystem::remove_all(outside);
  Disk::Remove(folder + "/c.tmp");

  // A folder in the journal's place cannot be read as a journal, but it must not block the saves
  // that follow.
  std::filesystem::create_directories(DataFolder::JournalPath());
  EXPECT_FALSE(Disk::Recover(DataFolder::JournalPath()));
  Disk::Batch batch(DataFolder::JournalPath());
  batch.Stage(folder + "/a", "newer a");
  batch.Stage(folder + "/b", "newer b");
  EXPECT_TRUE(batch.Commit());
}

// Links planted in the data folder lead nothing out of it: the lock, the log, a folder of settings files and
// the names in a journal. Each link where a file or folder of ours belongs is kept aside and named in the
// log, and the file outside is never written, renamed or removed.
TEST_F(Storage, LinksPlantedInTheDataFolderAreKeptAsideAndNeverFollowed) {
  namespace fs = std::filesystem;
  const std::string outside = folder + "-outside", victim = outside + "/victim";
  fs::create_directories(outside);
  fs::create_directories(folder + "/qavo.log.old");
  fs::create_directories(folder + "/bundles/json");
  ASSERT_TRUE(Disk::Write(victim, "theirs"));
  // The journal below names "esc/victim". If the link were followed, this temporary file would be
  // renamed over the victim, so the test would notice.
  ASSERT_TRUE(Disk::Write(victim + ".tmp", "theirs too"));
  fs::create_symlink(victim, folder + "/lock");
  fs::create_symlink(victim, folder + "/qavo.log");
  fs::create_symlink(outside, folder + "/bundles/json/pickups");
  fs::create_symlink(outside, folder + "/esc");
  ASSERT_TRUE(Disk::Write(folder + "/saving.journal", "qavo save set 1\nesc/victim\nend\n"));
  std::vector<std::string> logged;
  Object listener;
  Log::Written().Add(&listener, [&](const LogEntry& entry) { logged.emplace_back(entry.text); });
  // Tells whether any line logged so far contains the text.
  const auto told = [&](const std::string& text) {
    return std::ranges::any_of(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
  };

  DataFolder::Open(folder);
  EXPECT_TRUE(told("lock' is not a file. It is kept as '" + folder + "/lock.damaged'"));
  EXPECT_TRUE(told("names 'esc/victim', whose way passes a link"));
  {
    // The log file opens with a note about its own link, since that is what stood in its place;
    // the line written comes after it.
    LogFile log(folder + "/qavo.log");
    log.Write("a line");
  }
  EXPECT_EQ(Disk::Read(folder + "/qavo.log"), "'" + folder + "/qavo.log' was not a file. It is kept as '" +
                                                  folder + "/qavo.log.damaged'\na line\n");
  // The link is moved away and a real folder made under its name, so the file lands inside the
  // data folder.
  EXPECT_TRUE(Disk::Write(folder + "/bundles/json/pickups/Health.json", "ours"));
  EXPECT_TRUE(told("pickups' is a link where a folder belongs. It is kept as '" + folder +
                   "/bundles/json/pickups.damaged'"));
  EXPECT_EQ(Disk::Read(folder + "/bundles/json/pickups/Health.json"), "ours");
  // A link on the way is not followed by a reader either.
  EXPECT_FALSE(Disk::Exists(folder + "/esc/victim"));
  EXPECT_EQ(Disk::Read(folder + "/esc/victim"), std::nullopt);
  EXPECT_FALSE(Disk::Write(folder + "/gold/../esc/victim", "ours"));
  // Nor by a save, which keeps a link in its file's place aside too.
  fs::create_symlink(victim, folder + "/gold");
  EXPECT_TRUE(Disk::Write(folder + "/gold", "ours"));
  EXPECT_TRUE(told("gold' is a link, not a file. It is kept as '" + folder + "/gold.damaged'"));
  EXPECT_EQ(Disk::Read(folder + "/gold"), "ours");

  // is_symlink looks at the link itself, which shows that the link was moved and not a copy of
  // what it points to.
  for (const char* link :
       {"lock.damaged", "qavo.log.damaged", "bundles/json/pickups.damaged", "gold.damaged"})
    EXPECT_TRUE(fs::is_symlink(folder + "/" + link)) << link;
  // An exact list also shows that nothing was added outside, not even a temporary file.
  EXPECT_EQ(Disk::ListFiles(outside), (Names{"victim", "victim.tmp"}));
  EXPECT_EQ(Disk::Read(victim), "theirs");
  EXPECT_EQ(Disk::Read(victim + ".tmp"), "theirs too");
  fs::remove_all(outside);
}

// A dangling or looping link in the place of the settings is kept aside, not taken as none.
TEST_F(Storage, ALinkInTheSettingsPlaceIsKeptAside) {
  namespace fs = std::filesystem;
  // The first target does not exist, and the second makes the link point to itself. Opening either
  // fails, which could be mistaken for there being no settings yet.
  for (const std::string& target : {folder + "/unmounted/settings.json", folder + "/settings.json"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_symlink(target, folder + "/settings.json");
    DataFolder::Open(folder);
    EXPECT_TRUE(fs::is_symlink(folder + "/settings.json.damaged")) << target;
    SettingsStore::SetInt("count", 1);
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(Disk::Read(folder + "/settings.json"), "{\n  \"count\": 1\n}\n");
    // A save that went through the dangling link and made the missing folders would have created
    // this one.
    EXPECT_FALSE(fs::exists(folder + "/unmounted"));
    DataFolder::Close();
  }
}

TEST_F(Storage, OnlyRegularFilesAreReadAndWhyWritesFailIsKnown) {
  std::filesystem::create_directories(folder + "/folder");
  ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0644), 0);
  EXPECT_EQ(Disk::Read(folder + "/pipe"), std::nullopt);  // at once, though nothing writes to it
  EXPECT_EQ(Disk::Read(folder + "/folder"), std::nullopt);
  // Nor does a pipe hold a save that puts its temporary file there, or a log that adds its lines to it.
  ASSERT_EQ(mkfifo((folder + "/gold.tmp").c_str(), 0644), 0);
  // The pipe occupies the name that the save needs for its temporary file, and opening it for
  // writing would wait for a reader.
  EXPECT_TRUE(Disk::Write(folder + "/gold", "new"));
  EXPECT_EQ(Disk::Read(folder + "/gold"), "new");
  EXPECT_FALSE(Disk::Append(folder + "/pipe", "line\n"));
  EXPECT_FALSE(Disk::Append(folder + "/folder", "line\n"));
  EXPECT_TRUE(Disk::Append(folder + "/log", "one\n"));
  EXPECT_TRUE(Disk::Append(folder + "/log", "two\n"));
  EXPECT_EQ(Disk::Read(folder + "/log"), "one\ntwo\n");

  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // Only the soft limit is lowered to 4 bytes. The hard one stays, so the process may raise the
  // limit again afterwards.
  const rlimit small{4, previous.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error instead, so it is set before the limit and restored after it.
  const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_FALSE(Disk::Write(folder + "/big", "too big"));
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(Disk::WriteTrouble(), Disk::Trouble::NoRoom);
  // The 7 bytes of text may be written in part before the limit stops them; that part must not
  // appear under the file's name.
  EXPECT_FALSE(Disk::Exists(folder + "/big"));
  EXPECT_TRUE(Disk::Write(folder + "/big", "fits now"));
  EXPECT_EQ(Disk::WriteTrouble(), Disk::Trouble::None);

  {
    const Testing::Unwritable locked(folder);
    // Root writes to the folder whatever its mode, so there the refusal cannot be tested and the
    // rest is skipped.
    if (!locked.Works()) GTEST_SKIP() << "no folder is read-only to root";
    EXPECT_FALSE(Disk::Write(folder + "/big", "newer"));
    EXPECT_EQ(Disk::WriteTrouble(), Disk::Trouble::NoPermission);
  }
  EXPECT_EQ(Disk::Read(folder + "/big"), "fits now");
  EXPECT_EQ(Disk::Read(folder + "/missing"), std::nullopt);  // a read that fails is no trouble of writing
  // The trouble stays as the last failed write left it until a write succeeds, as the next lines
  // show.
  EXPECT_EQ(Disk::WriteTrouble(), Disk::Trouble::NoPermission);
  EXPECT_TRUE(Disk::Write(folder + "/big", "newer"));
  EXPECT_EQ(Disk::WriteTrouble(), Disk::Trouble::None);
}

TEST_F(Storage, TheLogKeepsTheNewestLinesWithinItsLimit) {
  std::filesystem::create_directories(folder);
  // The limit of 10 bytes counts line ends. "one" and "two" take 8, and "three" would make 14, so
  // they move to the old file. "four" would make 6 + 5 = 11, so "three" replaces them there.
  // "four" and "five" make exactly 10 and still fit.
  LogFile log(folder + "/log", 10);
  for (const char* line : {"one", "two", "three", "four", "five"}) log.Write(line);
  EXPECT_EQ(Disk::Read(folder + "/log.old"), "three\n");
  EXPECT_EQ(Disk::Read(folder + "/log"), "four\nfive\n");
}

TEST_F(Storage, WithoutAKeyringAPasswordIsHeldInMemoryOnly) {
  DataFolder::Open(folder);
  // False says that the password was not stored lastingly, though Find still returns it from
  // memory.
  EXPECT_FALSE(CredentialStore::Store("pilot", "secret"));
  EXPECT_EQ(CredentialStore::Find("pilot"), "secret");
  // The settings are saved before the folder is listed, so a password kept among them would show
  // up as a file beside the lock.
  SettingsStore::Save();
  EXPECT_EQ(Disk::ListFiles(folder), Names{"lock"});
  CredentialStore::Forget("pilot");
  EXPECT_EQ(CredentialStore::Find("pilot"), std::nullopt);
}

}  // namespace
}  // namespace Engine
