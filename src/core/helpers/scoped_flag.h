#pragma once

namespace Qavo {

// Sets a flag until the end of the scope, however the scope is left. For guarding against re-entry.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& toSet) : flag(toSet) { flag = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag = false; }

 private:
  bool& flag;
};

}  // namespace Qavo
