#pragma once

#include <string>
#include <string_view>
#include <vector>

// The short texts in which recipes write notes and chords. What cannot be read throws std::runtime_error.
// A key is a MIDI note number: C4 is 60.
namespace Bake {

float HertzOfKey(float key);
// "C4", "F#5", "Bb2".
int ParseKey(std::string_view name);

// A word of a line, and the "-" after it that hold it. Times are in bars.
struct Step {
  std::string word;
  double start;
  double length;
};

// Bars between "|", each shared evenly among its words; "." is a rest.
struct Line {
  static Line Parse(std::string_view text);

  std::vector<Step> steps;
  int bars = 0;
  int words = 0;  // rests and holds included
};

struct Chord {
  // "C", "F#m", "G7", "Bbmaj7", "Am7", "Dsus4"...
  static Chord Parse(std::string_view name);

  // Counting up from the root in `octave` (1), on into the octaves above.
  int Tone(int number, int octave) const;
  // All tones folded into the twelve keys from that octave's G, so that chords change by small steps.
  std::vector<int> Voicing(int octave) const;

  int root = 0;  // semitones above C
  std::vector<int> intervals;
};

}  // namespace Bake
