/*
 * Plays a game from script text in virtual time. Run splits the script into lines, Command picks
 * an action by the first word and passes what it does not know to ReportCommand and then
 * InputCommand, and game time moves on through Frames, a fixed step of 1/60 s. Frames calls Begin,
 * so the game starts on first need. Restart ends the session and begins another under the same
 * Driver, which carries over the clock, the restart count and the seconds of monkey still to play.
 * SaveState and RestoreState carry the same things across processes, and RestoreState has to come
 * before the first Begin.
 */
#include "drive/driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/game.h"
#include "drive/records.h"
#include "drive/targets.h"
#include "engine/base/background.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/mesh/model_file.h"
#include "engine/widgets/widgets.h"
#include "services/local/local_ad_mediation.h"

namespace Qavo::Drive {
namespace {

// mkdtemp overwrites the six X in place, so path holds the real name only after the call. The
// returned "data" level is not created here; the destructor removes its parent.
std::string MakeTemporaryFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "qavo-drive-XXXXXX").string();
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  return path + "/data";  // a level down, because screenshots go beside the data folder
}

// Only the first letter is raised before the lookup, so "reward" is looked up as "Reward" and the
// other letters go through as written. The error quotes the word as raised.
template <class E>
E TakeEnum(Words& words, const char* what) {
  std::string name = words.Take();
  name[0] = static_cast<char>(std::toupper(name[0]));
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) throw BadUsage(fmt::format("\"{}\" is not {}", name, what));
  return *value;
}

std::string TakeKey(Words& words) {
  std::string key = words.Take();
  if (!Input::IsKeyName(key)) throw BadUsage("\"" + key + "\" is not a key");
  return key;
}

// One visible match is enough when a target names several objects. No match at all gives false, so
// the "hidden" condition also holds for a target that does not exist.
bool IsVisible(const std::string& target) {
  return std::ranges::any_of(Matches(target),
                             [](SceneObject* object) { return VisiblePoint(*object).has_value(); });
}

}  // namespace

// Leaves the game unstarted: session stays empty until Begin, which is what lets Launch or
// RestoreState come first. The settings made here are static ones, so a second Driver in the same
// process sets them anew for both.
Driver::Driver(const Game& game, Options chosen)
    : options(std::move(chosen)), game(game.name), info(LoadGame(game)) {
  // Has to be noted before the next line fills the path in, since afterwards a temporary folder
  // looks like a chosen one.
  temporaryData = options.data.empty();
  if (temporaryData) options.data = MakeTemporaryFolder();
  Screen::SetResolution(options.size.value_or(info.WindowSize()));
  Device::OverrideLanguage(options.language);
  Application::SetAddressOpener([](const std::string& address) { Log::Info("Would open {}", address); });
  LocalAdMediation::outcome = AdOutcome::Reward;
  // Time is virtual: what is drawn must not depend on how soon the background has finished.
  Background::SetWaitedFor(true);
}

Driver::~Driver() {
  // The session goes before the folder does, because its quit hooks still save into it.
  pilot.reset();
  session.reset();
  Display::Close();
  std::error_code ignored;
  // The error_code overload keeps a folder that cannot be removed from throwing out of a
  // destructor.
  if (temporaryData) std::filesystem::remove_all(std::filesystem::path(options.data).parent_path(), ignored);
}

void Driver::Begin(bool firstFrame) {
  // Also ends the recursion: Begin runs a first frame through Frames, which calls Begin again and
  // returns here because session is already set.
  if (session) return;
  // A run that goes on in a new process has its trace back from the one before.
  if (!options.trace.empty() && !trace)
    trace.emplace(options.trace, options.checkTrace ? Trace::Mode::kCheck : Trace::Mode::kWrite);
  // Each session gets its own seed, yet a repeated run gets the same ones: seed 1 after two
  // restarts gives 1 + 2 * 1000003 = 2000007.
  Random::Seed(options.seed + static_cast<uint64_t>(restarts) * 1'000'003);
  Clock::Set(options.clock);
  // The request outlives the session that made it. Left standing, it would make Monkey restart the
  // game again after its next move.
  Application::CancelQuit();
  if (options.window) OpenDisplay();
  session.emplace(info, options.data, options.verbose);
  // Launch passes false, because there the frame loop has to run the very first frame.
  if (firstFrame) Frames();
}

// As the player's program starts: the window open before the first frame, and frames run on the clock by
// its main loop, until a drawn one has something to tap.
Json Driver::Launch() {
  if (session) throw BadUsage("a launch comes first, before the game has started");
  ModelFile::ParseAhead(game);
  OpenDisplay();
  Begin(false);
  int frames = 0, drawn = 0;
  bool parsingAhead = true;
#ifdef QAVO_EMULATED
  constexpr int patience = 600;
#else
  constexpr int patience = 30;
#endif
  // The limit is real time, not virtual, since these frames run on the clock.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(patience);
  // The player's program leaves slow work to the background and draws on without it.
  Background::SetWaitedFor(false);
  FrameLoop::Run([&](bool shown) {
    ++frames;
    drawn += shown;
    // Done once, at the first frame after loading, and noted so that the call after the loop does
    // not repeat it.
    if (parsingAhead && !FrameLoop::IsLoading()) {
      ModelFile::FinishParsingAhead();
      parsingAhead = false;
    }
    // Tested before the time limit, so a frame that has something to tap counts even when it comes
    // late. Widgets of a frame that was not drawn do not count.
    if (shown && std::ranges::any_of(VisibleWidgets(), &VisibleWidget::tappable)) return true;
    if (std::chrono::steady_clock::now() > giveUp)
      throw Failure(fmt::format("nothing to tap after {} s of frames", patience));
    return false;
  });
  // For a loop that ended while the game was still loading.
  if (parsingAhead) ModelFile::FinishParsingAhead();
  Background::SetWaitedFor(true);
  return Json::Object({{"frames", frames}, {"drawn", drawn}, {"page", NameOf(CurrentPage())}});
}

void Driver::Restart(double secondsAway, bool killed) {
  // Goes on from the virtual time reached, including any jumps made by the clock command; Begin
  // then sets the clock from this option.
  options.clock = Clock::UtcNow() + secondsAway;
  // A killed process leaves its files as they are at this moment: whatever its quit would write is undone.
  namespace fs = std::filesystem;
  const fs::path data = options.data, left = data.string() + ".left";
  if (killed) {
    // An old copy would otherwise be merged with the new one.
    fs::remove_all(left);
    if (fs::exists(data)) fs::copy(data, left, fs::copy_options::recursive);
  }
  // From here on the quit may write to the data folder, so the copy for a kill has to be complete
  // by now.
  pilot.reset();
  session.reset();
  Screen::SetFullscreen(false);  // a new process opens a window
  if (killed) {
    // If there was no data folder at the time of the kill, no copy exists either, and the next
    // session starts without a folder.
    fs::remove_all(data);
    if (fs::exists(left)) fs::rename(left, data);
  }
  // A press does not carry over. Otherwise the next Press would first send a release into the new
  // session.
  pressing = false;
  ++restarts;
  // knownFaults is brought up to date after each script line, so a fault from earlier in the same
  // line is caught here too.
  if (Log::FaultCount() > knownFaults) throw Failure("expected a clean quit, but a fault was reported");
  // Comes once the files are settled and the clock and restart count are updated, because a new
  // process would take its state from SaveState at this point.
  if (betweenSessions) betweenSessions();
  Begin();
}

// Can be called at any time: a display that is already open is kept. Without the window option it
// is offscreen and does not wait for vsync, which is how Shot and Measure can draw in a run with
// no window.
void Driver::OpenDisplay() {
  if (Display::IsOpen()) return;
  Display::Open({.title = info.title,
                 .size = {static_cast<int>(Screen::WindowSize().x), static_cast<int>(Screen::WindowSize().y)},
                 .mode = options.window ? DisplayMode::Windowed : DisplayMode::Offscreen,
                 .vsync = options.window,
                 .windowClass = DesktopName(game),
                 .icon = IconOf(game)});
}

// A held press and the pilot are not included, as Restart has dropped both by the time
// betweenSessions runs. The enum values travel as plain numbers, so both processes must agree on
// their order.
Json Driver::SaveState() const {
  Json pages = Json::Array();
  for (const Page page : watcher.pagesSeen) pages.Push(static_cast<int>(page));
  return Json::Object({{"temporary", temporaryData},
                       {"clock", options.clock},
                       {"restarts", restarts},
                       {"monkey", monkeySeconds},
                       {"ads", static_cast<int>(LocalAdMediation::outcome)},
                       {"pages", pages},
                       {"traced", trace ? trace->Frames() : 0}});
}

void Driver::RestoreState(const Json& state) {
  // Overrides what the constructor concluded: a process handed the path of a temporary folder
  // would take it for a chosen one and leave it behind.
  temporaryData = state["temporary"].AsBool();
  options.clock = state["clock"].AsDouble();
  restarts = static_cast<int>(state["restarts"].AsInt());
  monkeySeconds = state["monkey"].AsDouble();
  LocalAdMediation::outcome = static_cast<AdOutcome>(state["ads"].AsInt());
  for (const Json& page : state["pages"].Items())
    watcher.pagesSeen.push_back(static_cast<Page>(page.AsInt()));
  // Opens the trace at the frame count already reached. Begin would open it without that count,
  // but it leaves an existing trace alone.
  if (!options.trace.empty())
    trace.emplace(options.trace, options.checkTrace ? Trace::Mode::kCheck : Trace::Mode::kWrite,
                  state["traced"].AsInt());
}

void Driver::Finish() const {
  if (trace) trace->Finish();
}

std::vector<Json> Driver::Run(std::string_view lines) {
  // Answers belong to one call; those of an earlier Run are dropped.
  answers.clear();
  Begin();
  Monkey();  // what an earlier process left of it
  std::istringstream stream{std::string(lines)};
  for (std::string line; std::getline(stream, line);) {
    Words words(line);
    if (words.Empty()) continue;
    Command(words.Take(), words);
    // Surplus words are found only after the command has taken effect.
    words.ExpectEnd();
    // Compares the old count with the new and stores the new one in the same step. With 2 known
    // and 3 reported, 2 < 3 throws, but 3 is now known, so a later Run does not fail over the same
    // fault.
    if (std::exchange(knownFaults, Log::FaultCount()) < Log::FaultCount()) {
      throw Failure("expected no fault, but one was reported");
    }
  }
  return answers;
}

void Driver::Command(const std::string& name, Words& words) {
  if (name == "wait") {
    Wait(words.TakeNumber());
  } else if (name == "expect") {
    // Zero seconds means one check and no frame run.
    Until(ParseCondition(words), 0);
  } else if (name == "until") {
    const Condition condition = ParseCondition(words);
    Until(condition, words.Skip("within") ? words.TakeNumber() : 30);
  } else if (name == "pilot") {
    const std::string mode = words.Take();
    // The old pilot is gone before the new one is made, which is all that "off" needs. An unknown
    // mode therefore also leaves the game without a pilot.
    pilot.reset();
    if (mode != "off" && !(pilot = MakePilot(game, mode)))
      throw BadUsage(fmt::format("{} has no pilot \"{}\"", game, mode));
  } else if (name == "restart" || name == "kill") {
    Restart(words.TakeNumber(0), name == "kill");
  } else if (name == "clock") {
    Clock::Set(Clock::UtcNow() + words.TakeNumber());
    Frames();
  } else if (name == "set") {
    // Taken in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed and the id must be read first.
    const std::string id = words.Take();
    SetRecord(id, words.Take());
    Frames();
  } else if (name == "size") {
    std::string problem;
    const std::optional<Resolution> size = ParseSize(words.Take(), 64, &problem);
    if (!size) throw BadUsage("size " + problem);
    Screen::SetResolution(*size);
    Frames(2);
  } else if (name == "ads") {
    LocalAdMediation::outcome = TakeEnum<AdOutcome>(words, "reward, skip, none or fail");
  } else if (!ReportCommand(name, words) && !InputCommand(name, words)) {
    throw BadUsage("\"" + name + "\" is not a command");
  }
}

bool Driver::InputCommand(const std::string& name, Words& words) {
  // A message condition thus sees what came since the last input command began. Waiting, setting
  // records and reporting do not clear the list.
  watcher.messages.clear();
  const auto send = [this](InputEvent event) {
    Input::Inject(std::move(event));
    Frames();
  };
  if (name == "tap") {
    Tap(Locate(words.Take()));
  } else if (name == "drag") {
    // Both ends are located before the press, so nothing the press changes can shift the target.
    // Only the far end may be covered by something else.
    const Vec2 from = Locate(words.Take());
    const Vec2 to = Locate(words.Take(), Cover::Allowed);
    Drag(from, to, words.TakeNumber(0.3));
  } else if (name == "press") {
    Press(Locate(words.Take()));
  } else if (name == "move") {
    Move(Locate(words.Take(), Cover::Allowed));
  } else if (name == "release") {
    Release();
  } else if (name == "key") {
    const std::string key = TakeKey(words);
    HoldKey(key, words.TakeNumber(0));
  } else if (name == "keydown") {
    send(InputEvent::KeyDown(TakeKey(words)));
  } else if (name == "keyup") {
    send(InputEvent::KeyUp(TakeKey(words)));
  } else if (name == "look") {
    const double right = words.TakeNumber();
    // The script counts downwards as positive and the event upwards: "look 10 5" sends (10, -5).
    send(InputEvent::MouseLook(Vec2(right, -words.TakeNumber())));
  } else if (name == "wheel") {
    send(InputEvent::Wheel(static_cast<float>(words.TakeNumber())));
  } else if (name == "type") {
    send(InputEvent::Text(words.Take()));
  } else if (name == "focus") {
    const std::string state = words.Take();
    if (state != "off" && state != "on") throw BadUsage("focus takes off or on");
    send({state == "off" ? InputEvent::Kind::FocusLost : InputEvent::Kind::FocusGained});
  } else if (name == "minimise" || name == "restore") {
    // As a window manager does it: a minimised window has no focus either.
    const bool away = name == "minimise";
    // Injected without a frame of its own, so the game meets both events in the same frame.
    Input::Inject({away ? InputEvent::Kind::FocusLost : InputEvent::Kind::Resumed});
    send({away ? InputEvent::Kind::Suspended : InputEvent::Kind::FocusGained});
  } else if (name == "monkey") {
    // Kept in a member rather than passed on, so that a restart in the middle can hand the
    // remainder to another process.
    monkeySeconds = words.TakeNumber();
    Monkey();
  } else {
    return false;
  }
  return true;
}

// Takes all the words at once and returns a check that can be repeated each frame. The checks
// capture their words by value because they outlive this call, and they fill in what they found
// each time for the failure text.
Driver::Condition Driver::ParseCondition(Words& words) const {
  const std::string kind = words.Take();
  if (kind == "page") {
    const auto page = TakeEnum<Page>(words, "a page");
    return {"page " + NameOf(page), [this, page](std::string& found) {
              found = "page " + NameOf(CurrentPage());
              return CurrentPage() == page;
            }};
  }
  if (kind == "message") {
    const auto message = TakeEnum<Message>(words, "a message");
    return {"message " + NameOf(message), [this, message](std::string& found) {
              found = fmt::format("only [{}]", fmt::join(watcher.messages, ", "));
              return watcher.messages.contains(message);
            }};
  }
  // Read only now, because page and message take their own single word through TakeEnum.
  const std::string subject = words.Take();
  if (kind == "pointer") {
    if (subject != "held" && subject != "free") throw BadUsage("pointer takes held or free");
    return {"the pointer " + subject, [held = subject == "held"](std::string& found) {
              found = Input::GetCursorLock() == CursorLock::Locked ? "it held" : "it free";
              return (Input::GetCursorLock() == CursorLock::Locked) == held;
            }};
  }
  if (kind == "screen") {
    const std::optional<Resolution> size = ParseSize(subject, 1);
    if (!size && subject != "fullscreen" && subject != "windowed")
      throw BadUsage("screen takes fullscreen, windowed or a size, as in 960x540");
    return {"the screen " + subject, [subject, size](std::string& found) {
              found = fmt::format("it {} at {}x{}", Screen::IsFullscreen() ? "fullscreen" : "windowed",
                                  Screen::Width(), Screen::Height());
              // When a size is given only the size counts, whether fullscreen or windowed.
              if (size) return Resolution{Screen::Width(), Screen::Height()} == *size;
              return Screen::IsFullscreen() == (subject == "fullscreen");
            }};
  }
  if (kind == "visible" || kind == "hidden") {
    return {subject + " " + kind, [subject, wanted = kind == "visible"](std::string& found) {
              found = wanted ? "it hidden or absent" : "it visible";
              return IsVisible(subject) == wanted;
            }};
  }
  if (kind == "text") {
    const std::string text = words.Take();
    return {fmt::format("{} to read \"{}\"", subject, text), [subject, text](std::string& found) {
              std::vector<std::string> texts;
              for (SceneObject* object : Matches(subject))
                std::ranges::move(TextsOf(*object), std::back_inserter(texts));
              found = fmt::format("\"{}\"", fmt::join(texts, "\", \""));
              // An empty expected text also holds when nothing matches the subject or the matches
              // carry no text.
              return std::ranges::find(texts, text) != texts.end() || (text.empty() && texts.empty());
            }};
  }
  if (kind == "record") {
    const std::string comparison = words.Take();
    const std::string value = words.Take();
    return {fmt::format("{} {} {}", subject, comparison, value),
            [subject, comparison, value](std::string& found) {
              try {
                // A missing record counts as not yet true, so "until" goes on trying and "expect"
                // fails with the text below.
                found = GetRecord(subject).Dump();
              } catch (const Failure&) {
                found = "no such record";  // the profile may still be loading
                return false;
              }
              return RecordHolds(subject, comparison, value);
            }};
  }
  throw BadUsage("\"" + kind + "\" is not a condition");
}

void Driver::Until(const Condition& condition, double seconds) {
  std::string found;
  // Checks before each frame and once more after the last: 0.5 s allows 30 frames and 31 checks.
  for (auto frames = std::llround(seconds / kFrame); !condition.holds(found); --frames) {
    if (frames <= 0) throw Failure(fmt::format("expected {}, found {}", condition.wanted, found));
    Frames();
  }
}

void Driver::Frames(int count) {
  // On a game not yet started this runs a first frame of its own, in addition to the count asked
  // for.
  Begin();
  for (int i = 0; i < count; ++i) {
    // Steers before the step so that its input counts in this frame; the trace records after the
    // step.
    if (pilot) pilot->Steer();
    Scene::Step(kFrame, options.window);
    if (options.window) Display::HandOver();  // as the player's main loop
    if (trace) trace->Frame();
    if (options.window && Display::Loss()) EndWithoutWindow();
  }
}

void Driver::EndWithoutWindow() {
  // As the player's program: the quit hooks save, and the process ends before anything of the window is let
  // go under the renderer's threads.
  Log::Error("{}: saving and ending", *Display::Loss());
  pilot.reset();
  session.reset();
  // _Exit flushes no streams and runs no destructors, so buffered output has to be written out
  // here.
  std::fflush(nullptr);
  std::_Exit(1);
}

// Rounds to the nearest frame: 0.3 s is 18 frames, and less than half a frame runs none.
void Driver::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void Driver::Press(Vec2 point) {
  if (pressing) Release();
  pressing = true;
  pointer = point;
  // Remembered for Move and Release, since the lock may change during the press and a finger that
  // went down must also come up.
  byFinger = Input::GetCursorLock() == CursorLock::Locked;  // a locked mouse points at nothing
  // The button event carries no position, so the mouse has to be moved there first.
  if (!byFinger) Input::Inject(InputEvent::MouseMove(point));
  Input::Inject(byFinger ? InputEvent::FingerDown(point) : InputEvent::KeyDown("MouseLeft"));
  Frames();
}

void Driver::Move(Vec2 point) {
  // Kept because the release of a finger needs the last place it touched.
  pointer = point;
  Input::Inject(pressing && byFinger ? InputEvent::FingerMove(point) : InputEvent::MouseMove(point));
  Frames();
}

void Driver::Release() {
  // A release with nothing pressed does nothing and takes no frame.
  if (!std::exchange(pressing, false)) return;
  Input::Inject(byFinger ? InputEvent::FingerUp(pointer) : InputEvent::KeyUp("MouseLeft"));
  Frames();
}

// Three frames in all: two with the press held, then one for the release.
void Driver::Tap(Vec2 point) {
  Press(point);
  Frames();
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // At least two moves, however short the time. The usual 0.3 s makes 18, the last one at the full
  // distance, with a frame each for press and release.
  const int steps = std::max(2, static_cast<int>(std::lround(seconds / kFrame)));
  for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
  Release();
}

void Driver::HoldKey(const std::string& key, double seconds) {
  Input::Inject(InputEvent::KeyDown(key));
  // At least one frame, or a time of 0 would put the key down and up within the same frame.
  Wait(std::max<double>(seconds, kFrame));
  Input::Inject(InputEvent::KeyUp(key));
  Frames();
}

}  // namespace Qavo::Drive
