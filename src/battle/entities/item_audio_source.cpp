/*
 * Binds the two authored fields and, on start, sends them with the component itself as one
 * SetAudioSource event.
 */
#include "battle/entities/item_audio_source.h"

#include "engine/audio/audio_source.h"

namespace Qavo {

void ItemAudioSource::Describe(Fields<ItemAudioSource>& fields) {
  fields.Optional("type", &ItemAudioSource::type).Optional("audioSource", &ItemAudioSource::audioSource);
}

void ItemAudioSource::Start() { Event(Message::SetAudioSource, {audioSource, type, this}); }

}  // namespace Qavo
