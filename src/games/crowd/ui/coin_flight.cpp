/*
 * Launches copies of the pill's icon from around the middle of the parent's rectangle and moves
 * them one after another to the icon. A claim sets a flag, and Fly runs at once on an active pill
 * or else from OnEnabled.
 */
#include "games/crowd/ui/coin_flight.h"

#include <algorithm>

#include "core/helpers/random_helpers.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo::Crowd {

namespace {

constexpr float kStagger = 0.06f;  // seconds between two coins
constexpr int kSpread = 140;       // of the burst around the middle of the screen

}  // namespace

void CoinFlight::Describe(Fields<CoinFlight>& fields) {
  fields.Base<UIBase>()
      .Required("icon", &CoinFlight::icon)
      .Optional("coins", &CoinFlight::coins)
      .Optional("duration", &CoinFlight::duration)
      .Optional("sound", &CoinFlight::sound)
      .Optional("pop", &CoinFlight::pop);
}

void CoinFlight::Init() {
  UIBase::Init();
  Hub::Subscribe(this);
}

void CoinFlight::Reaction(Message message, const Parameters&) {
  if (message != Message::DailyClaim) return;
  // Being a flag and not a count, it turns several claims made while the pill is hidden into a
  // single flight.
  pending = true;
  if (Owner()->Active()) Fly();
}

void CoinFlight::OnEnabled() {
  if (pending) Fly();
}

void CoinFlight::Fly() {
  // Cleared before the checks below, so a flight that cannot start is dropped and not tried again
  // at the next showing.
  pending = false;
  SceneObject* screen = Owner()->Parent();
  if (!screen || coins <= 0) return;
  // What one coin has left after the stagger: with 6 coins and 0.6 s, 0.6 - 0.06 * 5 = 0.3 s, so
  // the last leaves at 0.3 s and lands at 0.6 s. From 11 coins on the floor of 0.1 s holds, and
  // the whole takes longer than `duration`.
  const float flight = std::max(duration - kStagger * static_cast<float>(coins - 1), 0.1f);
  for (int i = 0; i < coins; ++i) {
    SceneObject* coin = Instantiate(icon->Owner(), screen);
    coin->name = Format("FlyingCoin_{0}", i);
    if (auto* image = coin->GetComponent<Image>()) image->ignorePointer = true;
    Rect* rect = Rect::Of(coin);
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetSizeDelta(Vec2(80));
    rect->SetAnchoredPosition(
        {static_cast<float>(GetRnd(kSpread, true)), static_cast<float>(GetRnd(kSpread, true))});

    SceneObject* target = icon->Owner();
    const TweenId id = morvex->To(
        coin, [coin] { return coin->Position(); }, [coin](Vec3 at) { coin->SetPosition(at); },
        target->Position(), flight);
    morvex->SetEase(id, Ease::InQuad);
    morvex->SetDelay(id, static_cast<float>(i) * kStagger);
    morvex->OnComplete(id, {this, [this, coin] {
                              Destroy(coin);
                              PlaySound(sound);
                              TweenExtensions::TweenScale(Owner(), {}, pop, 0.08f);
                            }});
  }
}

}  // namespace Qavo::Crowd
