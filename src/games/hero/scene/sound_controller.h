#pragma once

#include "core/messages/bus.h"
#include "engine/audio/audio_source.h"
#include "games/hero/data/records.h"

namespace Qavo::Hero {

NAMED_ENUM(SoundType, Jump = 0, Move = 1, PlayerDeath = 2, OpenChest = 3, CollectCoin = 4,
           CoinFlyoutFinished = 5, BombExplosion = 6, HitEnemy = 7, AxeThrow = 8, BowShot = 9, SwordHit = 10,
           TowerImprove = 11, ButtonClick = 12, SmallOrcDeath = 13, BigOrcDeath = 14, RetentionChest = 15,
           RouletteChoose = 16, NewSkin = 17);

// Plays the game's effects and its music. The first one lives on across scene loads, and later ones leave.
// Windows ask it through the hub, with SoundRequest [int kind].
class SoundController : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<SoundController>& fields);

  static Handle<SoundController> Instance();

  void Reaction(Message message, const Parameters& parameters = {}) override;

  void PlaySound(SoundType soundType);
  // From its start, or not at all while the music is off.
  void PlayMusicSource();

  bool SoundOn() const;
  bool MusicOn() const;
  void ChangeSoundStatus() { soundOn.Set(!SoundOn()); }
  void ChangeMusicStatus() { musicOn.Set(!MusicOn()); }
  void LowerMusicVolume() { musicSource->volume *= 0.6f; }

  Handle<AudioSource> soundSource, musicSource;
  std::map<SoundType, Shared<AudioClip>> clips;
  std::vector<Shared<AudioClip>> music;  // only the first is played

 private:
  void Start() override;
  void LoadData();

  BoolRecord soundOn{"bools.settings.sound"};
  BoolRecord musicOn{"bools.settings.music"};
};

// Through the controller, if there is one.
void Play(SoundType soundType);

}  // namespace Qavo::Hero
