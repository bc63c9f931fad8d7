#pragma once

#include <string>
#include <vector>

#include "core/interfaces/analitycs.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// The base of the fan-out and of the backends, which override only what they send.
class AnalitycsBase : public StaticBehaviour, public IAnalitycs {
 public:
  StaticType ServiceKey() const override { return kKey; }

  void SendEvent(const std::string&, const Json&) override {}
  void SendADS(const std::string&, const Json&) override {}
};

// Hands each event to the listed backends in order. A key with no service is skipped.
class Analitycs : public AnalitycsBase {
 public:
  static void Describe(Fields<Analitycs>& fields);

  void SendEvent(const std::string& eventName, const Json& data) override;
  void SendADS(const std::string& eventName, const Json& data) override;

  std::vector<StaticType> purchasesAnalitycs{StaticType::AppsFlyer};  // get SendADS
  std::vector<StaticType> eventsAnalitycs{StaticType::AppMetrica};    // get SendEvent

 private:
  std::vector<IAnalitycs*> Backends(const std::vector<StaticType>& keys) const;
};

class AppMetricaAPI : public AnalitycsBase {
 public:
  StaticType ServiceKey() const override { return StaticType::AppMetrica; }
  void SendEvent(const std::string& eventName, const Json& data) override;
};

class AppsFlyerAPI : public AnalitycsBase {
 public:
  static void Describe(Fields<AppsFlyerAPI>& fields);
  StaticType ServiceKey() const override { return StaticType::AppsFlyer; }
  void SendADS(const std::string& eventName, const Json& data) override;

  std::string devKey = std::string(22, 'x');
  std::string androidAppId = "com.example.qavo";
  std::string iOSAppId = "0000000000";

 private:
  void Start() override;
};

class FacebookAPI : public AnalitycsBase {
 public:
  StaticType ServiceKey() const override { return StaticType::Facebook; }
  void SendEvent(const std::string& eventName, const Json& data) override;

 private:
  void OnCreated() override;
  void OnPaused(bool paused) override;
  void Activate();
};

// Holds its key and sends nothing.
class AmplitudeAPI : public AnalitycsBase {
 public:
  static void Describe(Fields<AmplitudeAPI>& fields);
  StaticType ServiceKey() const override { return StaticType::Amplitude; }

  std::string id = std::string(32, '0');
};

}  // namespace Qavo
