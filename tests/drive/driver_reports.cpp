/*
 * Answers the script's questions about the running game and takes its screenshots. ReportCommand
 * adds Json to the answers that Run returns, while Shot writes a picture and prints warnings about
 * texts and controls a player would have trouble with. The size checks convert screen pixels to
 * the reference resolution, so that their limits hold at any window size. Measure times real
 * frames and steps the scene itself instead of going through Frames, so no pilot steers and no
 * trace is written meanwhile.
 */
#include <chrono>
#include <filesystem>

#include "drive/driver.h"
#include "drive/records.h"
#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/frame_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"

namespace Qavo::Drive {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

std::optional<float> TextPixels(const SceneObject& object);

Json Describe(const VisibleWidget& widget) {
  const Area& area = widget.area;
  const auto whole = [](float pixels) { return Json(RoundToInt(pixels)); };
  // Areas count from the bottom, the answer from the top: on a screen 540 high, a widget reaching
  // up to 500 has its top at 40.
  const float top = Screen::Size().y - area.Max().y;
  Json answer =
      Json::Object({{"path", PathOf(*widget.object)},
                    {"rect", Json::Array({whole(area.x), whole(top), whole(area.w), whole(area.h)})},
                    {"text", widget.text},
                    {"tappable", widget.tappable}});
  if (const std::optional<float> pixels = TextPixels(*widget.object))
    answer.Set("textSize", std::round(static_cast<double>(*pixels) * 10) / 10);
  return answer;
}

Json Describe(SceneObject& object) {
  const Vec3 place = object.Position();
  // Without a point on the screen the answer holds a null instead of coordinates.
  const std::optional<Vec2> point = ScreenPoint(object);
  return Json::Object(
      {{"path", PathOf(object)},
       {"position", Json::Array({Rounded(place.x), Rounded(place.y), Rounded(place.z)})},
       {"screen", point ? Json::Array({Rounded(point->x), Rounded(Screen::Size().y - point->y)}) : Json()}});
}

// Filters the active objects, so an object that fits by both name and class comes once, and a
// named one that is not active is left out.
std::vector<SceneObject*> NamedOrOfClass(const std::string& name) {
  const std::vector<SceneObject*> named = Matches(name);
  std::vector<SceneObject*> found = ActiveObjects();
  std::erase_if(found, [&](SceneObject* object) {
    const auto ofClass = [&](const Component* component) { return component->ClassInfo().name == name; };
    return std::ranges::none_of(object->Components(), ofClass) &&
           std::ranges::find(named, object) == named.end();
  });
  return found;
}

// Takes a copy because it sorts. The samples must not be empty, or size() - 1 would wrap around.
// The index is cut down to a whole number: of 100 samples, 0.99 picks index 98.
double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  return Rounded(samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))]);
}

// A key such as "label_free" or a "{0}" where the player should be reading a sentence.
bool LooksUntranslated(const std::string& text) {
  const bool oneWord = text.find(' ') == text.npos;
  // The mask keeps the argument of islower in the range it accepts, even for bytes of a multi-byte
  // letter. The first character exists, as an underscore was found.
  return text.find("{0}") != text.npos ||
         (oneWord && text.find('_') != text.npos && std::islower(text[0] & 127));
}

// Screen pixels per pixel of the reference resolution, which the outermost canvas's units are. Any canvas
// answers for its outermost one.
float ReferenceScale(const SceneObject& object) {
  const Canvas* canvas = object.GetComponentInParents<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

// The em of a text's smallest letter on screen, in pixels, with every scale on the way there. Labels drawn in
// the world are left out: their size changes with the camera.
std::optional<float> TextPixels(const SceneObject& object) {
  const Text* text = object.GetComponent<Text>();
  const Rect* rect = object.GetComponent<Rect>();
  if (!text || !text->Enabled() || !rect || object.GetComponentInParents<WorldCanvas>()) return std::nullopt;
  const Vec2 units = rect->Size();
  const Area pixels = rect->ScreenArea();
  const float em = text->Arranged().SmallestEm();
  // Also guards the division below.
  if (units.y <= 0 || pixels.h <= 0 || em <= 0) return std::nullopt;
  // The ratio of pixels to units holds every scale between: an em of 20 in a rect 50 units high
  // that shows 100 pixels high is 40 pixels.
  return em * pixels.h / units.y;
}

// The same at the reference resolution.
std::optional<float> ReferenceTextSize(const SceneObject& object) {
  const std::optional<float> pixels = TextPixels(object);
  return pixels ? std::optional(*pixels / ReferenceScale(object)) : std::nullopt;
}

// The smaller side of a control at the reference resolution.
std::optional<float> ReferenceTapSide(const VisibleWidget& widget) {
  const SceneObject& object = *widget.object;
  const Rect* rect = object.GetComponent<Rect>();
  if (!widget.tappable || !rect || !object.GetComponentInParents<Canvas>() ||
      object.GetComponentInParents<WorldCanvas>())
    return std::nullopt;
  // The rect's full area, not the visible part, so a control cut by an edge is not taken for a
  // small one.
  const Area whole = rect->ScreenArea();
  return std::min(whole.w, whole.h) / ReferenceScale(object);
}

// How much of a control the screen's edge hides, or the window's for one that may reach past a framed screen.
// Rows of a scroll view come and go by design.
float CutByScreen(const VisibleWidget& widget) {
  for (const SceneObject* above = widget.object->Parent(); above; above = above->Parent())
    if (above->GetComponent<ScrollView>()) return 0;
  const Rect* rect = widget.object->GetComponent<Rect>();
  if (!rect) return 0;
  const Area whole = rect->ScreenArea();
  const Area& shown = widget.area;
  // The hidden share by area: a control of 100 by 50 with 100 by 40 showing gives 0.2.
  return whole.Empty() ? 0 : 1 - (shown.Empty() ? 0 : shown.w * shown.h) / (whole.w * whole.h);
}

}  // namespace

// False means the name is not a report and no word has been taken, so Command can offer it to
// InputCommand.
bool Driver::ReportCommand(const std::string& name, Words& words) {
  if (name == "shot") {
    Shot(words.Take());
  } else if (name == "get") {
    const std::string id = words.Take();
    answers.push_back(Json::Object({{"id", id}, {"value", GetRecord(id)}}));
  } else if (name == "tree") {
    for (const VisibleWidget& widget : VisibleWidgets()) answers.push_back(Describe(widget));
  } else if (name == "find") {
    for (SceneObject* object : NamedOrOfClass(words.Take())) answers.push_back(Describe(*object));
  } else if (name == "stats") {
    answers.push_back(Stats());
  } else if (name == "measure") {
    answers.push_back(Measure(words.TakeNumber()));
  } else {
    return false;
  }
  return true;
}

void Driver::Shot(const std::string& name) {
  // Needed in a run without a window, where nothing has opened a display yet.
  OpenDisplay();
  std::filesystem::create_directories(options.out);
  const std::string file = options.out + '/' + name + ".png";
  if (!FrameRenderer::Capture().SavePng(file)) throw Failure("cannot write " + file);
  constexpr float kSmallestText = 29.5f;  // pixels at the reference resolution
  constexpr float kSmallestControl = 95.5f;
  // Faults found here are warnings on stderr and do not fail the script. Each widget gets at most
  // one of the text and size faults, the first that applies, and the check for the screen's edge
  // is separate.
  for (const VisibleWidget& widget : VisibleWidgets()) {
    const std::optional<float> size = ReferenceTextSize(*widget.object);
    std::string fault;
    if (widget.overflows)
      fault = "does not fit";
    else if (LooksUntranslated(widget.text))
      fault = "looks untranslated";
    else if (size && *size < kSmallestText)
      fault = fmt::format("is only {:.0f} px high", *size);
    else if (const auto side = ReferenceTapSide(widget); side && *side < kSmallestControl)
      fault = fmt::format("is a control only {:.0f} px across", *side);
    if (!fault.empty())
      fmt::print(stderr, "warning: {}.png: \"{}\" {} in {}\n", name, widget.text, fault,
                 PathOf(*widget.object));
    const float cut = widget.tappable ? CutByScreen(widget) : 0;
    // Up to 1% is let pass.
    if (cut > 0.01f)
      fmt::print(stderr, "warning: {}.png: {:.0f}% of {} is off screen\n", name, cut * 100,
                 PathOf(*widget.object));
  }
}

Json Driver::Stats() const {
  Json pages = Json::Array();
  for (const Page page : watcher.pagesSeen) pages.Push(NameOf(page));
  return Json::Object({{"frame", Time::Frame()},
                       {"page", NameOf(CurrentPage())},
                       {"pages_seen", pages},
                       {"objects", Scene::ObjectCount()},
                       {"routines", Scene::RoutineCount()},
                       {"sounds_played", Audio::SoundsPlayed()},
                       {"rss_mib", Device::ResidentBytes() >> 20},
                       {"digest", Digest()}});
}

Json Driver::Measure(double seconds) {
  using Timer = std::chrono::steady_clock;
  const auto since = [](Timer::time_point start) {
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
  };
  // As the player's main loop: each frame is shown while the next one's logic runs.
  const auto draw = [] {
    FrameRenderer::Draw();
    Display::HandOver();
  };
  OpenDisplay();
  draw();  // a played game has long since made its shaders and textures

  std::vector<double> logic, whole;
  // Runs at least once, so Percentile has a sample even for 0 seconds. The length is counted in
  // virtual time: 1 s is 60 frames, however long they take.
  do {
    const Timer::time_point start = Timer::now();
    Scene::Step(kFrame);
    logic.push_back(since(start));
    draw();
    // Counted from the same start, so the frame times include the logic.
    whole.push_back(since(start));
  } while (static_cast<double>(whole.size()) * kFrame < seconds);
  Display::Present();
  return Json::Object({{"logic_ms_p50", Percentile(logic, 0.5)},
                       {"logic_ms_p99", Percentile(logic, 0.99)},
                       {"frame_ms_p50", Percentile(whole, 0.5)},
                       {"frame_ms_p99", Percentile(whole, 0.99)},
                       {"draw_calls", FrameRenderer::DrawCalls()}});
}

}  // namespace Qavo::Drive
