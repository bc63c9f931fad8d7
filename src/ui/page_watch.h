#pragma once

#include "core/types/page.h"
#include "engine/prelude.h"

namespace Qavo::Hub {

// Follows, frame by frame, whether a page has been up since an earlier frame: a key on it then belongs to it,
// and not to a dialog that the same key closed over it in this frame.
class PageWatch {
 public:
  explicit PageWatch(Page watched) : page(watched) {}
  // Call once a frame.
  bool Settled();

 private:
  Page page;
  int64_t since = -1;  // the frame
};

}  // namespace Qavo::Hub
