#pragma once

#include <string>
#include <vector>

#include "core/interfaces/development_info.h"
#include "core/registry/static_behaviour.h"

namespace Engine {
class Text;
}

namespace Qavo {

NAMED_ENUM(DevelopmentInfoType, None = 0, Version = 1, FPS = 2, Ping = 3, CPUInfo = 4, GPUInfo = 5, Ram = 6);

// Says what build is running, and keeps an overlay of the lines listed in `infos`.
// The keys F8 to F11 switch the version, frame rate, ping and processor lines.
class DevelopmentInfo : public StaticBehaviour, public IDevelopmentInfo {
 public:
  DevelopmentInfo() : StaticBehaviour(Walk::ByPosition) {}

  static void Describe(Fields<DevelopmentInfo>& fields);
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string NetVersion() const override { return netVersion; }
  std::string Version() const override { return version; }
  PlatformType GetPlatformType() const override;
  std::string Platform() const override;

  PlatformType platformType = PlatformType::None;  // None: the device decides
  std::string version = "0.01.00221";
  std::string netVersion = "0.01.00221";
  std::vector<DevelopmentInfoType> infos{DevelopmentInfoType::FPS, DevelopmentInfoType::Version,
                                         DevelopmentInfoType::Ping, DevelopmentInfoType::CPUInfo,
                                         DevelopmentInfoType::GPUInfo};
  Handle<Text> textVersion, textPing, textFPS, textCPU, textGPU, textRAM;
  int targetFrameRate = 60;  // frames a second that the game's window aims at
  bool runInBackground = false;

 private:
  void OnCreated() override;
  void Start() override;
  void OnFrame() override;
  void Switch(DevelopmentInfoType item);
  void ShowListedLines();

  float frames = 0;  // in the current measuring window
  float time = 0;    // seconds of it
  int64_t framesAll = 0;
};

}  // namespace Qavo
