/*
 * Reads the text forms of keys, lines and chords and turns them into numbers. ParseKey and
 * Chord::Parse share TakePitchClass for the leading letter, while Line::Parse only splits words
 * and times them, leaving their meaning to the caller.
 */
#include "notation.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
  throw std::runtime_error("'" + std::string(word) + "' is not " + std::string(expected));
}

// Takes a letter and its sharp or flat off the front of `text`, giving semitones above C.
bool TakePitchClass(std::string_view& text, int& semitones) {
  // The letter's position in the string is its semitone, with blanks for the black keys: G is at
  // 7. A blank in the text must be refused first, or it would match one of them.
  const size_t letter =
      text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
  if (letter == text.npos) return false;
  const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
  // Ranges from -1 for Cb to 12 for B#, so Cb4 correctly falls just below C4.
  semitones = static_cast<int>(letter) + accidental;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return true;
}

int KeyOfC(int octave) { return 12 * (octave + 1); }

}  // namespace

float HertzOfKey(float key) { return 440 * std::exp2((key - 69) / 12); }

int ParseKey(std::string_view name) {
  std::string_view rest = name;
  int semitones = 0;
  if (!TakePitchClass(rest, semitones) || rest.size() != 1 ||
      !std::isdigit(static_cast<unsigned char>(rest[0]))) {
    Reject(name, "a note such as C4, F#5 or Bb2");
  }
  // Bb2 gives 36 + 10 = 46.
  return KeyOfC(rest[0] - '0') + semitones;
}

Line Line::Parse(std::string_view text) {
  Line line;
  // Kept across bars, so a "-" that opens a bar still holds the last note. After a rest it only
  // prolongs the rest.
  bool sounding = false;
  std::istringstream bars{std::string(text)};
  for (std::string bar; std::getline(bars, bar, '|');) {
    std::istringstream stream(bar);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // Bars at a leading or trailing "|" do not count; a silent bar needs a ".".
    if (words.empty()) continue;
    const double length = 1.0 / static_cast<double>(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "-") {
        if (sounding) line.steps.back().length += length;
        continue;
      }
      sounding = words[i] != ".";
      // In "C4 . E4 - | - G4", E4 starts at 0.5 and grows to a length of 1, and G4 starts at 1.5.
      if (sounding) line.steps.push_back({words[i], line.bars + static_cast<double>(i) * length, length});
    }
    ++line.bars;
    line.words += static_cast<int>(words.size());
  }
  return line;
}

Chord Chord::Parse(std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
      {"dim", {0, 3, 6}},      {"5", {0, 7}}};
  std::string_view quality = name;
  Chord chord;
  if (!TakePitchClass(quality, chord.root) || !kQualities.contains(quality)) {
    Reject(name, "a chord: a root, then nothing or one of m 7 m7 maj7 6 sus2 sus4 dim 5");
  }
  chord.intervals = kQualities.at(quality);
  return chord;
}

// The number must be at least 1. For G7, tone 5 in octave 3 is past its four tones, so it is the
// root an octave up, key 67.
int Chord::Tone(int number, int octave) const {
  const int count = static_cast<int>(intervals.size());
  return KeyOfC(octave + (number - 1) / count) + root + intervals[(number - 1) % count];
}

std::vector<int> Chord::Voicing(int octave) const {
  constexpr int kG = 7;
  std::vector<int> keys;
  // Adding 12 keeps the remainder from going negative. In octave 3, C gives 60, 64, 55 and F gives
  // 65, 57, 60, so the keys are not sorted.
  for (const int interval : intervals) keys.push_back(KeyOfC(octave) + kG + (root + interval + 12 - kG) % 12);
  return keys;
}

}  // namespace Bake
