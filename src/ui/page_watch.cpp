/*
 * Stamps the frame in which the page is first seen: seen at 10, it is settled at 11.
 */
#include "ui/page_watch.h"

#include "ui/hub.h"

namespace Qavo::Hub {

bool PageWatch::Settled() {
  const auto frame = static_cast<int64_t>(Time::Frame());
  if (CurrentPage() != page)
    since = -1;
  else if (since < 0)
    since = frame;
  return since >= 0 && since < frame;
}

}  // namespace Qavo::Hub
