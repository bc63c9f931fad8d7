/*
 * Changes a unit's settings once, for a while, or in repeated doses. ImpactFactory builds the
 * impact for the requested type, and BuffInteractor begins it with its object's settings and
 * itself as the component that runs any routine. Each change raises onChanged, which the
 * interactor passes on as ImpactApplied.
 */
#include "battle/combat/impacts.h"

namespace Qavo {

namespace {

// Set when the factory object is created; until then CreateImpact returns null. A later factory
// takes the place of an earlier one.
Handle<ImpactFactory> instance;

void RunOnHost(const Parameters& parameters, Routine routine) {
  auto* host = parameters.Get<Component>();
  if (!host) return Log::Error("An impact that takes time needs a component to run on");
  host->StartRoutine(std::move(routine));
}

}  // namespace

// This form is over by the time it returns, so it needs no component to run on.
void Impact::Begin(const Parameters& parameters) {
  SetTarget(parameters.Get<Shared<Settings>>());
  Apply();
  End();
}

void Impact::Apply() {
  if (target && delta) target->AdditionByPercent(*delta);
  // Raised even when there was no target or delta and nothing changed.
  onChanged();
}

void Impact::Replace(const Settings& value) {
  if (target) target->Replace(value);
  onChanged();
}

std::string Impact::DeltaText() const { return delta ? delta->ToString() : ""; }

std::string PermanentChanger::ToString() const { return "{Permanent changer; delta::" + DeltaText() + "}"; }

void TimerChanger::SetTarget(Shared<Settings> settings) {
  Impact::SetTarget(std::move(settings));
  // The copy must be taken before Apply changes the target, because Revert restores the settings
  // from it.
  baseSettings = target ? target->Clone() : nullptr;
}

void TimerChanger::Begin(const Parameters& parameters) {
  SetTarget(parameters.Get<Shared<Settings>>());
  RunOnHost(parameters, Run(SharedFrom(this)));
}

// The routine holds its own shared pointer, which keeps the impact alive through the wait even if
// the caller lets go of it.
Routine TimerChanger::Run(Shared<TimerChanger> self) {
  self->Apply();
  co_await Seconds(self->timer);
  self->Revert();
}

void TimerChanger::Revert() {
  if (baseSettings) Replace(*baseSettings);
}

std::string TimerChanger::ToString() const {
  return "{Timer changer; delta::" + DeltaText() + fmt::format("; timer::{}}}", timer);
}

void PeriodicChanger::Begin(const Parameters& parameters) {
  SetTarget(parameters.Get<Shared<Settings>>());
  RunOnHost(parameters, Run(SharedFrom(this)));
}

Routine PeriodicChanger::Run(Shared<PeriodicChanger> self) {
  // A count of 3 with a timer of 2 applies the delta at 0, 2 and 4 seconds and ends at 6. A count
  // of -1 is never lowered, so the doses have no end, and 0 gives none.
  while (self->count > 0 || self->count == -1) {
    if (self->count > 0) --self->count;
    self->Apply();
    co_await Seconds(self->timer);
  }
  self->End();
}

std::string PeriodicChanger::ToString() const {
  return "{Periodic changer; delta::" + DeltaText() + fmt::format("; timer::{}; count::{}}}", timer, count);
}

void ImpactFactory::OnCreated() {
  // The handle above has to stay valid when the scene changes.
  Owner()->KeepAcrossScenes();
  instance = this;
}

Shared<Impact> ImpactFactory::CreateImpact(const Parameters& parameters) {
  if (instance) return instance->Create(parameters);
  Log::Info("Instance of impact factory is null!");
  return nullptr;
}

Shared<Impact> ImpactFactory::Create(const Parameters& parameters) {
  const auto delta = parameters.Get<Shared<Settings>>();
  const float timer = parameters.Get<float>();
  Shared<Impact> impact;
  switch (parameters.Get<ImpactType>()) {
    case ImpactType::Permanent: impact = std::make_shared<PermanentChanger>(delta); break;
    case ImpactType::Timer: impact = std::make_shared<TimerChanger>(delta, timer); break;
    case ImpactType::Periodic:
      impact = std::make_shared<PeriodicChanger>(delta, timer, Int(parameters));
      break;
    // An unknown type gives null, so callers must check the result.
    default: return nullptr;
  }
  Log::Info("Created impact: [{}]", impact->ToString());
  return impact;
}

void BuffInteractor::Describe(Fields<BuffInteractor>& fields) {
  fields.Optional("type", &BuffInteractor::type);
}

void BuffInteractor::Interact(Impact& impact) {
  Log::Info("'{0}' interact with impact '{1}'", Owner()->name, impact.ToString());
  const auto* container = GetComponent<ISettingsContainer>();
  if (!container) return Log::Error("{} has no settings to change", Description());
  // The settings are the target, and this component is the host that RunOnHost looks for.
  impact.Begin({container->GetSettings(), this});
  // A permanent impact has already made its change inside Begin, before the subscription below
  // exists, so it is announced here.
  Event(Message::ImpactApplied);
  // Or the HUD would miss the later doses, and the end of a timed bonus.
  impact.onChanged.Add(this, [this] { Event(Message::ImpactApplied); });
}

}  // namespace Qavo
