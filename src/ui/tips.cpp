/*
 * Loads the tips once at start, then answers GetTip messages with a random one.
 */
#include "ui/tips.h"

#include "ui/hub.h"

namespace Qavo {

void TipEntity::Describe(Fields<TipEntity>& fields) {
  fields.Base<EntityAsset>()
      .Optional("timeToReading", &TipEntity::timeToReading)
      .Optional("level", &TipEntity::level)
      .Optional("type", &TipEntity::type);
}

void Tips::Start() {
  tips = Resources::LoadAll<TipEntity>(tipEntitiesPath);
  // Connected after loading, so that a request finds the list filled.
  Hub::Connect(this);
}

void Tips::Reaction(Message message, const Parameters&) {
  if (message != Message::GetTip) return;
  Log::Info("[Tips] get new tip comand come!");
  if (TipEntity* tip = GetTip()) Event(Message::SendTip, {tip});
}

TipEntity* Tips::GetTip() const {
  // The upper bound has to be exclusive: three tips give indices 0 to 2.
  return tips.empty() ? nullptr : tips[Random::Range(0, static_cast<int>(tips.size()))].get();
}

// Draws anew, so the text need not belong to a tip got earlier.
std::string Tips::GetTipText() const {
  const TipEntity* tip = GetTip();
  return tip ? tip->title : "";
}

}  // namespace Qavo
