/*
 * Fans events out to the backends named in two lists, one for SendEvent and one for SendADS, and
 * adapts each backend to its kit. A backend listed for a call it does not override accepts it and
 * does nothing. Kits are looked up at each use, so a missing one just drops the call.
 */
#include "services/analytics/analitycs.h"

#include "core/files/json_helper.h"
#include "core/formats/text_format.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "services/analytics/analytics_kits.h"

namespace Qavo {

void Analitycs::Describe(Fields<Analitycs>& fields) {
  fields.Optional("purchasesAnalitycs", &Analitycs::purchasesAnalitycs)
      .Optional("eventsAnalitycs", &Analitycs::eventsAnalitycs);
}

// Resolved afresh for each event, so services may come and go between sends. Leaving out `this`
// keeps a list that names the fan-out's own key from recursing without end.
std::vector<IAnalitycs*> Analitycs::Backends(const std::vector<StaticType>& keys) const {
  std::vector<IAnalitycs*> backends;
  for (StaticType key : keys)
    if (IAnalitycs* backend = Instance<IAnalitycs>(key); backend && backend != this)
      backends.push_back(backend);
  return backends;
}

void Analitycs::SendEvent(const std::string& eventName, const Json& data) {
  for (IAnalitycs* backend : Backends(eventsAnalitycs)) backend->SendEvent(eventName, data);
}

void Analitycs::SendADS(const std::string& eventName, const Json& data) {
  for (IAnalitycs* backend : Backends(purchasesAnalitycs)) backend->SendADS(eventName, data);
}

void AppMetricaAPI::SendEvent(const std::string& eventName, const Json& data) {
  if (auto* kit = GetComponent<IProductAnalyticsKit>()) kit->ReportEvent(eventName, data);
}

void AppsFlyerAPI::Describe(Fields<AppsFlyerAPI>& fields) {
  fields.Optional("devKey", &AppsFlyerAPI::devKey)
      .Optional("androidAppId", &AppsFlyerAPI::androidAppId)
      .Optional("iOSAppId", &AppsFlyerAPI::iOSAppId);
}

void AppsFlyerAPI::Start() {
  auto* kit = GetComponent<IAttributionKit>();
  if (!kit) return;
  // The key and the app id are set before Initialize, so the kit has them when it starts up.
  kit->SetDeveloperKey(devKey);
  kit->SetAppId(androidAppId);
  kit->Initialize(devKey, GetName(this));
}

void AppsFlyerAPI::SendADS(const std::string& eventName, const Json& data) {
  auto* kit = GetComponent<IAttributionKit>();
  if (!kit) return;
  std::map<std::string, std::string> values;
  // The kit takes only text, so each value is flattened to a string, whether it was a number, a
  // flag or text.
  for (const auto& [key, value] : data.Members()) values[key] = JsonHelper::TextOf(value);
  kit->TrackRichEvent(eventName, values);
}

void FacebookAPI::OnCreated() {
  AnalitycsBase::OnCreated();
  Activate();
}

void FacebookAPI::OnPaused(bool paused) {
  // A return from pause counts as a new activation, just like creation.
  if (!paused) Activate();
}

// Activates at once if the kit is initialised; otherwise activation waits for the initialisation
// to complete. The callback captures the handle by value, because it may run after this method has
// returned.
void FacebookAPI::Activate() {
  const Handle<ISocialKit> kit = GetComponent<ISocialKit>();
  if (!kit) return;
  if (kit->IsInitialized()) return kit->ActivateApp();
  kit->Initialize([kit] { kit->ActivateApp(); });
}

void FacebookAPI::SendEvent(const std::string& eventName, const Json& data) {
  // Logged before the kit is looked up, so the line shows an attempt and not a delivery.
  Log::Info("{0} try to send event: {1}", GetName(this), eventName);
  if (auto* kit = GetComponent<ISocialKit>()) kit->LogAppEvent(eventName, data);
}

void AmplitudeAPI::Describe(Fields<AmplitudeAPI>& fields) { fields.Optional("id", &AmplitudeAPI::id); }

}  // namespace Qavo
