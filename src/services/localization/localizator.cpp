/*
 * Writes translations into text widgets: a component walks its labels, each of which stores its
 * key's translation in its widget, once at start and, in the subscribing variant, again on each
 * TranslateAll message.
 */
#include "services/localization/localizator.h"

#include "core/formats/text_format.h"
#include "core/registry/registry.h"
#include "engine/widgets/text.h"

namespace Qavo {

void LocalizationLabel::Describe(Fields<LocalizationLabel>& fields) {
  fields.Required("key", &LocalizationLabel::key).Optional("text", &LocalizationLabel::text);
}

void LocalizationLabel::Localize() const {
  if (!text) return Log::Error("Text field for key '{0}' was not found!", key);
  text->text = Translate(key);
}

void Localizator::Describe(Fields<Localizator>& fields) { fields.Required("labels", &Localizator::labels); }

void Localizator::LocalizeAll() const {
  for (const LocalizationLabel& label : labels) label.Localize();
}

void LocalizatorScribbet::Start() {
  Registry::AddSubscriber(StaticType::Localization, this);
  // This Start replaces the base's, so the first pass has to be made here too.
  LocalizeAll();
}

void LocalizatorScribbet::Reaction(Message message, const Parameters&) {
  if (message == Message::TranslateAll) LocalizeAll();
}

}  // namespace Qavo
