/*
 * Writes a run's digests to a file, or holds a run against such a file, once every 60 frames.
 * Frame counts and passes the parts to Write or Check, and Finish catches a checked run that ends
 * too early. The file holds only changes, so the constructor replays it into the full state at
 * each frame, which Check then looks up.
 */
#include "drive/trace.h"

#include <fstream>

#include "drive/failure.h"
#include "drive/records.h"

namespace Qavo::Drive {
namespace {

constexpr int64_t kEvery = 60;  // frames: a game second

// "@60\tCanvas=..." begins a process; "120\tCanvas=..." names what changed since the line before.
struct Line {
  int64_t frame = 0;
  bool whole = false;
  std::map<std::string, std::string> parts;  // "-" for a part that is gone
};

std::optional<Line> Parse(const std::string& text) {
  Line line;
  std::vector<std::string> fields;
  // The <= gives an empty text one empty field, so front() is valid. A trailing tab gives an empty
  // last field, which is refused below for having no '='.
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find('\t', begin), text.size());
    fields.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  std::string frame = fields.front();
  line.whole = frame.starts_with('@');
  if (line.whole) frame.erase(0, 1);
  try {
    line.frame = std::stoll(frame);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  for (size_t i = 1; i < fields.size(); ++i) {
    const size_t equals = fields[i].rfind('=');
    if (equals == std::string::npos) return std::nullopt;
    line.parts[fields[i].substr(0, equals)] = fields[i].substr(equals + 1);
  }
  return line;
}

std::string Hex(uint64_t value) { return fmt::format("{:016x}", value); }

}  // namespace

// The parameter is moved from, so the body has to use this->file.
Trace::Trace(std::string file, Mode mode, int64_t frame) : file(std::move(file)), mode(mode), frame(frame) {
  if (mode == Mode::kWrite) {
    // A run that goes on in a new process appends to what the first one wrote.
    if (frame == 0) std::ofstream(this->file, std::ios::trunc);
    return;
  }
  std::ifstream input(this->file);
  if (!input) throw BadUsage("cannot read the trace " + this->file);
  std::map<std::string, std::string> state;
  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    if (text.empty() || text.starts_with('#')) continue;
    const std::optional<Line> line = Parse(text);
    if (!line) throw BadUsage(fmt::format("{}:{} is no line of a trace", this->file, number));
    // A new process names all its parts, so nothing from before it may linger.
    if (line->whole) state.clear();
    for (const auto& [name, digest] : line->parts) {
      if (digest == "-") {
        state.erase(name);
      } else {
        state[name] = digest;
      }
    }
    // After "@60 A=1 B=2" and "120 A=3 B=-", with tabs between the fields, frame 120 expects A=3
    // alone.
    expected[line->frame] = state;
  }
}

void Trace::Frame() {
  // A process that resumes at frame 90 writes or checks first at 120.
  if (++frame % kEvery != 0) return;
  const std::map<std::string, uint64_t> parts = DigestParts();
  if (mode == Mode::kWrite) {
    Write(parts);
  } else {
    Check(parts);
  }
  // Set only after Write, which compares the new parts with the old ones.
  last = parts;
  first = false;
}

void Trace::Finish() const {
  // With a trace up to frame 300, a run that ends at 299 fails and one that ends at 300 or 330
  // passes.
  if (mode != Mode::kCheck || expected.empty() || expected.rbegin()->first <= frame) return;
  throw Failure(fmt::format("the trace {} goes on to frame {}, but the run ends at frame {}", file,
                            expected.rbegin()->first, frame));
}

void Trace::Write(const std::map<std::string, uint64_t>& parts) const {
  // The frame is written even when no part changed, because Check needs a line for each second.
  std::string line = (first ? "@" : "") + std::to_string(frame);
  for (const auto& [name, digest] : parts) {
    const auto before = last.find(name);
    if (first || before == last.end() || before->second != digest) line += '\t' + name + '=' + Hex(digest);
  }
  for (const auto& [name, digest] : last) {
    if (!first && !parts.contains(name)) line += '\t' + name + "=-";
  }
  // The stream closes with this statement, so no line is left in a buffer when the process is
  // replaced.
  std::ofstream(file, std::ios::app) << line << '\n';
}

void Trace::Check(const std::map<std::string, uint64_t>& parts) const {
  const auto found = expected.find(frame);
  if (found == expected.end())
    throw Failure(fmt::format("the run goes on past frame {}, where the trace {} has no line", frame, file));
  const std::map<std::string, std::string>& wanted = found->second;
  std::vector<std::string> apart;
  for (const auto& [name, digest] : parts) {
    const auto other = wanted.find(name);
    if (other == wanted.end()) {
      apart.push_back(name + " is new");
    } else if (other->second != Hex(digest)) {
      apart.push_back(name + " differs");
    }
  }
  for (const auto& [name, digest] : wanted) {
    if (!parts.contains(name)) apart.push_back(name + " is gone");
  }
  if (apart.empty()) return;
  std::string named;
  // With eight parts apart, this names six and adds "and 2 more".
  for (size_t i = 0; i < std::min<size_t>(apart.size(), 6); ++i) named += (i ? ", " : "") + apart[i];
  if (apart.size() > 6) named += fmt::format(" and {} more", apart.size() - 6);
  // The check before this one passed, so the runs parted within the last 60 frames.
  throw Failure(fmt::format("the run parts from the trace {} between frames {} and {}: {}", file,
                            frame - kEvery, frame, named));
}

}  // namespace Qavo::Drive
