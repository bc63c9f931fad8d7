/*
 * Builds the rich text of console entries: the constructors fix the message and the UTC time, and
 * HistoryString puts them together whenever a line is drawn.
 */
#include "services/console/history.h"

#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "engine/base/time.h"

namespace Qavo {

std::string ContextName(const Object& context) {
  // Components and scene objects have names of their own; anything else goes by its dynamic type.
  if (const auto* component = dynamic_cast<const Component*>(&context)) return GetName(component);
  if (const auto* object = dynamic_cast<const SceneObject*>(&context)) return object->name;
  return ShortName(typeid(context));
}

HistoryLog::HistoryLog(std::string text, const Object* context) : History(std::move(text)) {
  // The name is copied into the text, so the entry does not depend on the context living on.
  if (context) message += " from " + FormatString(ContextName(*context), "color:yellow");
}

History::History(std::string text) : message(std::move(text)), dateTime(Clock::UtcNow()) {}

std::string History::DateFormat() const {
  return FormatString("[" + GetTimeOfDayString(dateTime) + "] ", "color:cyan");
}

std::string HistoryCheat::HistoryString() const {
  return DateFormat() + message +
         (isOk ? FormatString(" - done", "color:green") : FormatString(" - not found!", "color:red"));
}

}  // namespace Qavo
