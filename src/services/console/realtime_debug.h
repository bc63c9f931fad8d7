#pragma once

#include "core/messages/bus.h"

namespace Qavo {

// Sends every log entry to its subscribers as Debug [level, text, context], for as long as it lives.
// The log's own handler goes on as before.
class RealtimeDebug : public Object, public Sender {
 public:
  RealtimeDebug() { Log::Written().Add(this, &RealtimeDebug::Forward); }

  std::string Description() const override { return "[RealtimeDebug] Realtime Debug"; }

 private:
  void Forward(const LogEntry& entry) { Event(Message::Debug, {entry.level, entry.text, entry.context}); }
};

}  // namespace Qavo
