/*
 * Formats an entry and flushes it at once, so that a crash loses little.
 */
#include "services/console/file_debug.h"

#include "services/console/history.h"

namespace Qavo {

void FileDebug::Write(const LogEntry& entry) {
  writer << entry.text;
  if (entry.context) writer << " from " << ContextName(*entry.context);
  writer << '\n' << std::endl;
}

}  // namespace Qavo
