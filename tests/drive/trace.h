#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Qavo::Drive {

// Writes or checks a run's trace: a line each game second, with the digest of every part that changed since
// the line before. A line that begins a process names all its parts. Checking against a trace stops the run
// at the first second where a part differs from it, and names that part.
//   60	records/Resources=9c1e...	Canvas=03fd...
class Trace {
 public:
  enum class Mode { kWrite, kCheck };
  // `frame` is where a run that goes on in a new process stands.
  Trace(std::string file, Mode mode, int64_t frame = 0);

  // After each frame. Throws Failure where a checked run parts from its trace.
  void Frame();
  // At the end of the script. Throws Failure where a checked run ends before its trace does.
  void Finish() const;
  int64_t Frames() const { return frame; }

 private:
  void Write(const std::map<std::string, uint64_t>& parts) const;
  void Check(const std::map<std::string, uint64_t>& parts) const;

  std::string file;
  Mode mode;
  int64_t frame;
  bool first = true;
  std::map<std::string, uint64_t> last;  // what this process wrote or was checked against last
  std::map<int64_t, std::map<std::string, std::string>> expected;  // each part's digest, by frame
};

}  // namespace Qavo::Drive
