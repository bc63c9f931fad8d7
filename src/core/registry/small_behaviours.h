#pragma once

#include <vector>

#include "core/messages/bus.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Qavo {

// Destroys its object `timer` seconds of game time after it starts.
class DestroyByTimer : public Component {
 public:
  static void Describe(Fields<DestroyByTimer>& fields);

  float timer = 1.5f;

 private:
  void Start() override;
};

// Hands an effect back to the effects pool `timer` seconds of game time after each activation.
class PutIntoPullByTimer : public Component {
 public:
  static void Describe(Fields<PutIntoPullByTimer>& fields);

  int id = -1;  // in the effects service
  float timer = 1.5f;
  Handle<ParticleSystem> particleSystem;

 private:
  void OnEnabled() override;
  Routine ReturnLater();
};

// Blinks a label between red and white.
class ClassesTextBlincker : public Component {
 public:
  static void Describe(Fields<ClassesTextBlincker>& fields);

  Handle<Text> captionLabel;

 private:
  void OnEnabled() override { blinking = StartRoutine(Blink()); }
  void OnDisabled() override { blinking.Stop(); }
  Routine Blink();

  RoutineHandle blinking;
};

class IAlphaTweener : public virtual ISubscriber {};

// Makes its renderers see-through on Zoom [true] and solid again on Zoom [false].
class AlphaTweener : public Component, public IAlphaTweener {
 public:
  static void Describe(Fields<AlphaTweener>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::vector<Handle<MeshRenderer>> renderers;
  float alpha = 0.1f;
};

NAMED_ENUM(AudioSourceType, None = -1, Interface = 0, Music = 1, Speech = 2, Sound3D = 3);

class AudioSourceContainer : public Component {
 public:
  static void Describe(Fields<AudioSourceContainer>& fields);

  void SetVolume(float volume);

  AudioSourceType type = AudioSourceType::None;
  std::vector<Handle<AudioSource>> audioSources;
};

}  // namespace Qavo
