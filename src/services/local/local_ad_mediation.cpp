/*
 * Plays the part of an ad network with coroutines: a load is answered a frame later, and a show
 * runs an overlay for a while and then raises the closing events. Load takes a pair of type and
 * unit through `loading` into `loaded`, and Show uses it up, so another ad needs another Load. The
 * static `outcome` decides how each step ends, and `showing` keeps two ads from overlapping.
 */
#include "services/local/local_ad_mediation.h"

#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Qavo {

void LocalAdOverlay::Describe(Fields<LocalAdOverlay>& fields) {
  fields.Required("progress", &LocalAdOverlay::progress)
      .Required("countdown", &LocalAdOverlay::countdown)
      .Required("rewardedOnly", &LocalAdOverlay::rewardedOnly)
      .Required("interstitialOnly", &LocalAdOverlay::interstitialOnly);
}

// Its picture stops the pointer; this stops the game's keys.
void LocalAdOverlay::OnEnabled() {
  // Must be read before the next line, which would make it true every time.
  wasTyping = Input::IsTyping();
  Input::SetTyping(true);
}

// Whoever had the keyboard before may have let it go meanwhile.
void LocalAdOverlay::OnDisabled() { Input::SetTyping(wasTyping && Input::IsTyping()); }

void LocalAdOverlay::Show(AdType type, float elapsed, float duration) {
  rewardedOnly->SetActive(type == AdType::Rewarded);
  interstitialOnly->SetActive(type != AdType::Rewarded);
  progress->fillAmount = elapsed / duration;
  // Rounded up, so with a duration of 2 the count at 0.5 seconds is 2, while the bar stands at
  // 0.25.
  countdown->text = fmt::format("{:.0f}", std::ceil(duration - elapsed));
}

void LocalAdMediation::Describe(Fields<LocalAdMediation>& fields) {
  fields.Optional("overlay", &LocalAdMediation::overlay).Optional("duration", &LocalAdMediation::duration);
}

void LocalAdMediation::Initialize() {
  if (sdkKey.empty()) return Log::Error("Ad mediation needs its key before it is initialised");
  StartRoutine(Initializing());
}

Routine LocalAdMediation::Initializing() {
  co_await NextFrame();
  initialized();
}

// With no fill, ads loaded earlier are withheld too, so that the switch acts at once.
bool LocalAdMediation::IsReady(AdType type, UnitId unit) const {
  return !showing && outcome != AdOutcome::None && loaded.contains({type, unit});
}

void LocalAdMediation::Load(AdType type, UnitId unit) {
  // The insert fails while the same load is pending, so repeated calls get a single answer. An ad
  // already loaded raises no event at all.
  if (!loaded.contains({type, unit}) && loading.insert({type, unit}).second)
    StartRoutine(Loading(type, unit));
}

// Takes the unit as its own string, since it is used after the caller has gone on.
Routine LocalAdMediation::Loading(AdType type, std::string unit) {
  co_await NextFrame();
  loading.erase({type, unit});
  if (outcome == AdOutcome::None) {
    EventsOf(type).loadFailed(unit, kNoFill);
  } else {
    loaded.insert({type, unit});
    EventsOf(type).loaded(unit);
  }
}

void LocalAdMediation::Show(AdType type, UnitId unit) {
  if (!IsReady(type, unit)) return;
  loaded.erase({type, unit});
  showing = true;
  StartRoutine(Showing(type, unit));
}

Routine LocalAdMediation::Showing(AdType type, std::string unit) {
  // Fixed here, so a switch of `outcome` during the ad does not change how this one ends.
  const AdOutcome result = outcome;
  Events& events = EventsOf(type);
  if (result == AdOutcome::Fail) {
    co_await NextFrame();
    // Cleared before the event, so that its handler can show another loaded ad.
    showing = false;
    events.displayFailed(unit, kDisplayError);
    co_return;
  }

  const Handle<LocalAdOverlay> screen = Instantiate<LocalAdOverlay>(overlay, Owner());
  if (screen) screen->Show(type, 0, duration);
  co_await NextFrame();
  events.displayed(unit);
  // A skipped ad closes halfway: after 1 second of 2.
  const float length = result == AdOutcome::Skip ? duration / 2 : duration;
  for (float elapsed = 0; elapsed < length; elapsed += Time::UnscaledDelta()) {
    if (screen) screen->Show(type, elapsed, duration);
    co_await NextFrame();
  }

  if (screen) DestroyNow(screen->Owner());
  showing = false;
  // The reward comes before the closing event, so a handler of `hidden` already knows whether it
  // was earned.
  if (type == AdType::Rewarded && result == AdOutcome::Reward) events.reward(unit, "reward", 1);
  events.hidden(unit);
}

}  // namespace Qavo
