/*
 * Holds small components that content sets up: timed destruction, timed return to a pool, a
 * blinking label, a fade on Zoom and a shared volume. The return to the pool runs as a static
 * coroutine and so outlasts deactivation, while the blinking is the component's own routine and
 * stops with it.
 */
#include "core/registry/small_behaviours.h"

#include "core/interfaces/effects_pool.h"
#include "core/registry/coroutines.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

namespace Qavo {

void DestroyByTimer::Describe(Fields<DestroyByTimer>& fields) {
  fields.Optional("timer", &DestroyByTimer::timer);
}

void DestroyByTimer::Start() { Destroy(Owner(), timer); }

void PutIntoPullByTimer::Describe(Fields<PutIntoPullByTimer>& fields) {
  fields.Optional("id", &PutIntoPullByTimer::id)
      .Optional("timer", &PutIntoPullByTimer::timer)
      .Optional("particleSystem", &PutIntoPullByTimer::particleSystem);
}

// Starting again replaces the routine still waiting. With a timer of 1.5, activations at 0 and 1
// seconds lead to a single return at 2.5.
void PutIntoPullByTimer::OnEnabled() { StartStaticCoroutine(this, ReturnLater()); }

Routine PutIntoPullByTimer::ReturnLater() {
  co_await Seconds(timer);
  // The pool is looked up after the wait, since it may have gone meanwhile; without one the effect
  // is not handed back.
  if (auto* pool = Instance<IEffectsPool>()) pool->PutIntoPool(id, particleSystem);
}

void ClassesTextBlincker::Describe(Fields<ClassesTextBlincker>& fields) {
  fields.Required("captionLabel", &ClassesTextBlincker::captionLabel);
}

Routine ClassesTextBlincker::Blink() {
  const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  // Tested again after each wait, so the routine ends once the label is destroyed.
  while (captionLabel) {
    // A label of any other colour turns red first. Stopping leaves the colour it had at that
    // moment.
    captionLabel->color = captionLabel->color == red ? white : red;
    co_await Seconds(0.4);
  }
}

void AlphaTweener::Describe(Fields<AlphaTweener>& fields) {
  fields.Optional("renderers", &AlphaTweener::renderers).Optional("alpha", &AlphaTweener::alpha);
}

void AlphaTweener::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Zoom) return;
  // Zoom [false] sets alpha to 1 and does not restore an earlier value: a renderer that began at
  // 0.5 ends up solid.
  for (MeshRenderer* renderer : renderers)
    if (renderer) renderer->color.a = parameters.Get<bool>() ? alpha : 1;
}

void AudioSourceContainer::Describe(Fields<AudioSourceContainer>& fields) {
  fields.Optional("type", &AudioSourceContainer::type)
      .Optional("audioSources", &AudioSourceContainer::audioSources);
}

// Replaces each source's volume instead of scaling it, so sources that differed become equal.
void AudioSourceContainer::SetVolume(float volume) {
  for (AudioSource* source : audioSources)
    if (source) source->volume = volume;
}

}  // namespace Qavo
