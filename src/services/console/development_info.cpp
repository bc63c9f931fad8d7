/*
 * Keeps the overlay in step with `infos`: keys polled each frame and Button messages both end in
 * Switch, which edits the list, and ShowListedLines then turns the text objects on or off to
 * match. Texts that do not change are written once in Start, while frame rate and memory are
 * refreshed in OnFrame. The ping line is only shown or hidden here, its text is not written.
 */
#include "services/console/development_info.h"

#include <algorithm>

#include "core/types/button_key.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/widgets/text.h"

namespace Qavo {
namespace {

using enum DevelopmentInfoType;
// Shared by OnFrame and Reaction, so a key added here works from both. GPUInfo and Ram have no
// key, so only the initial `infos` decides whether they show.
constexpr std::pair<ButtonKey, DevelopmentInfoType> kSwitches[] = {
    {ButtonKey::F8, Version}, {ButtonKey::F9, FPS}, {ButtonKey::F10, Ping}, {ButtonKey::F11, CPUInfo}};

constexpr int64_t kMebibyte = 1 << 20;

// Tests for null first, because a text that is not assigned has no owner to ask.
bool IsShown(const Text* line) { return line && line->Owner()->Active(); }

}  // namespace

void DevelopmentInfo::Describe(Fields<DevelopmentInfo>& fields) {
  fields.Optional("platformType", &DevelopmentInfo::platformType)
      .Optional("version", &DevelopmentInfo::version)
      .Optional("netVersion", &DevelopmentInfo::netVersion)
      .Optional("infos", &DevelopmentInfo::infos)
      .Optional("textVersion", &DevelopmentInfo::textVersion)
      .Optional("textPing", &DevelopmentInfo::textPing)
      .Optional("textFPS", &DevelopmentInfo::textFPS)
      .Optional("textCPU", &DevelopmentInfo::textCPU)
      .Optional("textGPU", &DevelopmentInfo::textGPU)
      .Optional("textRAM", &DevelopmentInfo::textRAM)
      .Optional("targetFrameRate", &DevelopmentInfo::targetFrameRate)
      .Optional("runInBackground", &DevelopmentInfo::runInBackground);
}

PlatformType DevelopmentInfo::GetPlatformType() const {
  // A configured type wins; the device is asked only when the field is None.
  if (platformType != PlatformType::None) return platformType;
  return Application::IsMobile() ? PlatformType::Mobile : PlatformType::Standalone;
}

std::string DevelopmentInfo::Platform() const { return Application::PlatformName(); }

void DevelopmentInfo::OnCreated() {
  StaticBehaviour::OnCreated();
  Time::SetTargetFrameRate(targetFrameRate);
  // Applies the configured list once; afterwards only Switch does so, and a direct edit of `infos`
  // stays unseen until then.
  ShowListedLines();
}

void DevelopmentInfo::Start() {
  // The clock is given in megahertz, so 2400 is shown as "2.4GHz".
  if (textCPU)
    textCPU->text = fmt::format("{} x{} {:.1f}GHz", Device::ProcessorName(), Device::ProcessorCount(),
                                Device::ProcessorMegahertz() / 1000.0);
  if (textGPU) textGPU->text = Display::GraphicsDeviceName();
  if (textVersion) textVersion->text = version;
  Application::SetRunInBackground(runInBackground);
}

void DevelopmentInfo::OnFrame() {
  // Read here rather than through the input service, which not every game has.
  for (const auto& [key, item] : kSwitches)
    if (Input::KeyDown(NameOf(key))) Switch(item);

  // The window is cleared in the frame after it reaches a second, so the last sum can still be
  // shown. Unscaled time keeps the rate right when the game is slowed or paused.
  if (time >= 1) frames = time = 0;
  time += Time::UnscaledDelta();
  ++frames;
  // Rewritten every 20th frame, counted across windows, to keep it readable. 20 frames of 0.02 s
  // give 20 / 0.4 = "50.00". The test of `time` prevents a division by zero.
  if (++framesAll % 20 == 0 && textFPS && time > 0) textFPS->text = fmt::format("{:.2f}", frames / time);
  // Memory is queried only while its line is visible. The first two figures are bytes cut to whole
  // mebibytes; the last is already in megabytes.
  if (IsShown(textRAM))
    textRAM->text = fmt::format("{}/{}/{}", Device::HeapBytes() / kMebibyte,
                                Device::ResidentBytes() / kMebibyte, Device::MemoryMegabytes());
}

void DevelopmentInfo::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Button || parameters.Get<ButtonMode>() != ButtonMode::Down) return;
  for (const auto& [key, item] : kSwitches)
    if (key == parameters.Get<ButtonKey>()) Switch(item);
}

void DevelopmentInfo::Switch(DevelopmentInfoType item) {
  // Erasing removes every copy of the item, so a duplicate in `infos` does not need a second
  // press. {FPS, Ping} switched by Ping becomes {FPS}, and the next press appends it again.
  if (std::erase(infos, item) == 0) infos.push_back(item);
  ShowListedLines();
}

void DevelopmentInfo::ShowListedLines() {
  // Version needs its full name here, since inside the class the plain word finds the method of
  // that name.
  const std::pair<DevelopmentInfoType, Text*> lines[] = {{DevelopmentInfoType::Version, textVersion},
                                                         {Ping, textPing},
                                                         {FPS, textFPS},
                                                         {CPUInfo, textCPU},
                                                         {GPUInfo, textGPU},
                                                         {Ram, textRAM}};
  for (const auto& [item, line] : lines)
    if (line) line->Owner()->SetActive(std::ranges::count(infos, item) > 0);
}

}  // namespace Qavo
