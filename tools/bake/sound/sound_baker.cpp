/*
 * Turns a JSON recipe into the samples of a WAV file. Synthesise reads what all layers share into
 * a Score, builds a Layer from each entry of the list, and then lets the layers play into one Mix,
 * which is finished as a loop or as a single effect. A recipe with a tempo is music and counts in
 * bars; one without is an effect and counts in seconds. The layers refer to the Score, so it must
 * outlive them, and its number of bars is settled between building and playing.
 */
#include "sound_baker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "../baker.h"
#include "instruments.h"
#include "mix.h"
#include "notation.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

constexpr float kLongestSeconds = 180;

// Reads the fields of one JSON object and knows which were never asked for, so that a misspelt one is an
// error.
class FieldReader {
 public:
  // Keeps a reference, so the JSON object must outlive the reader.
  explicit FieldReader(const Json& object) : object(object) {
    if (!object.is_object()) throw std::runtime_error("expected {...}");
  }

  const Json* Find(const std::string& name) {
    // Noted even if the field is absent, so that RejectUnknown can list all that would have been
    // accepted.
    known.insert(name);
    return object.contains(name) ? &object[name] : nullptr;
  }

  float Number(const std::string& name, float fallback, float least, float most) {
    const Json* field = Find(name);
    // The fallback is not held to the range, so a value outside it can mean "absent": a tempo of 0
    // cannot be written, as 30 is the least.
    if (!field) return fallback;
    if (!field->is_number() || *field < least || *field > most) {
      throw std::runtime_error("\"" + name + "\" must be a number from " + Json(least).dump() + " to " +
                               Json(most).dump());
    }
    return *field;
  }

  // A text, or a list of texts that go on from one another bar by bar.
  std::string Text(const std::string& name) {
    std::string text;
    if (const Json* field = Find(name)) {
      // A loop over a JSON string visits the string itself once, so a lone text and a list take
      // the same path.
      for (const Json& part : *field) text += (text.empty() ? "" : " | ") + part.get<std::string>();
    }
    return text;
  }

  // One frequency or a list, each in hertz or as a note.
  Sweep Frequencies(const std::string& name) {
    Sweep sweep;
    if (const Json* field = Find(name)) {
      for (const Json& point : *field) {
        // A note becomes hertz at once, so the recipe's "transpose" does not move it.
        sweep.push_back(point.is_string() ? HertzOfKey(static_cast<float>(ParseKey(point.get<std::string>())))
                                          : point.get<float>());
        // SweepAt divides neighbouring points and raises the quotient to a power, which needs them
        // above 0.
        if (sweep.back() <= 0) throw std::runtime_error("\"" + name + "\" must be above 0");
      }
    }
    return sweep;
  }

  void Pair(const std::string& name, float& first, float& second) {
    if (const Json* field = Find(name)) std::tie(first, second) = field->get<std::pair<float, float>>();
  }

  // Call this after the last Find, as a field that is asked for later still counts as unknown.
  void RejectUnknown() const {
    for (const auto& field : object.items()) {
      if (known.contains(field.key())) continue;
      std::string names;
      for (const std::string& name : known) names += " " + name;
      throw std::runtime_error("no field \"" + field.key() + "\" here; there are:" + names);
    }
  }

 private:
  const Json& object;
  std::set<std::string> known;
};

// What all layers of a recipe share.
struct Score {
  Chord ChordAt(double bar) const {
    if (chords.steps.empty()) throw std::runtime_error("chord tones need the recipe's \"chords\"");
    // The chords repeat: with 4 bars of them, bar 5.5 falls at 1.5. The small addition keeps a bar
    // that rounding left just short of a chord's start from getting the chord before it.
    const double place = std::fmod(bar + 1e-6, chords.bars);
    const Step* current = &chords.steps.front();
    // The last step that has started wins, which relies on the steps being in order of their
    // start.
    for (const Step& step : chords.steps) {
      if (step.start <= place) current = &step;
    }
    return Chord::Parse(current->word);
  }

  // Delays every second eighth note.
  double SecondsAt(double bar) const {
    // The tolerance counts beat 2.9999999999 as 3, which leaves a part just below 0, hence the
    // max.
    const double beat = bar * beats, whole = std::floor(beat + 1e-9), part = std::max(beat - whole, 0.0);
    // A swing of 1 moves the middle of a beat from 1/2 to 2/3, and both halves stretch or shrink
    // to meet there. At tempo 120 the second eighth then starts after 0.333 seconds instead of
    // 0.25.
    const double middle = 0.5 + swing / 6;
    const double swung = part < 0.5 ? part * 2 * middle : middle + (part - 0.5) * 2 * (1 - middle);
    return (whole + swung) * 60 / tempo;
  }

  bool IsMusic() const { return tempo > 0; }

  // Beats a minute. 0 marks an effect, for which SecondsAt must not be called, as it divides by
  // this.
  float tempo = 0;
  float beats = 4;
  float swing = 0;
  float reverb = 0;
  float transpose = 0;
  int bars = 0;
  Line chords;
};

Wave ParseWave(const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"square", Wave::Square},
                                                     {"saw", Wave::Saw},
                                                     {"noise", Wave::Noise}};
  if (!kWaves.contains(name)) {
    throw std::runtime_error(
        "a layer needs an \"instrument\", or a \"wave\": sine, triangle, square, saw or noise");
  }
  return kWaves.at(name);
}

Voice ReadVoice(FieldReader& fields) {
  Voice voice;
  voice.wave = ParseWave(fields.Text("wave"));
  voice.pitch = fields.Frequencies("pitch");
  voice.drop = fields.Number("drop", 1, 0.1f, 20);
  voice.attack = fields.Number("attack", voice.attack, 0, kLongestSeconds);
  voice.release = fields.Number("release", voice.release, 0, 10);
  // Without the field a recipe's wave fades out, whereas a Voice by itself does not.
  voice.fade = fields.Number("fade", 2, 0, 20);
  voice.lowpass = fields.Frequencies("lowpass");
  voice.highpass = fields.Frequencies("highpass");
  voice.bandpass = fields.Frequencies("bandpass");
  voice.resonance = fields.Number("resonance", voice.resonance, 0.3f, 30);
  fields.Pair("vibrato", voice.vibratoRate, voice.vibratoDepth);
  fields.Pair("tremolo", voice.tremoloRate, voice.tremoloDepth);
  fields.Pair("fm", voice.fmRatio, voice.fmDepth);
  return voice;
}

// One instrument or wave, and the notes it plays.
class Layer {
 public:
  Layer(const Json& json, const Score& score, uint32_t seed) : score(score), seed(seed) {
    FieldReader fields(json);
    const std::string name = fields.Text("instrument");
    // The wave's fields are read only if there is no instrument, so a "pitch" beside an
    // "instrument" is refused as unknown.
    instrument = name.empty() ? Instrument{"", 4, {ReadVoice(fields)}} : FindInstrument(name);
    // A wave with its own pitch, or noise, sounds the same for every key, so it is played like a
    // drum, with x and o.
    if (name.empty())
      instrument.drum = !instrument.voices[0].pitch.empty() || instrument.voices[0].wave == Wave::Noise;

    const std::string notes = fields.Text("notes");
    if (notes.empty() && !instrument.drum) throw std::runtime_error("it needs \"notes\" or a \"pitch\"");
    line = Line::Parse(notes.empty() ? "x" : notes);
    // PlayInto advances by this many bars and would never end with 0.
    if (line.bars == 0) throw std::runtime_error("\"notes\" is blank");
    gain = fields.Number("gain", 1, 0, 20);
    pan = fields.Number("pan", 0, -1, 1);
    reverb = fields.Number("reverb", name == "bass" || name == "kick" ? 0 : score.reverb, 0, 2);
    strum = fields.Number("strum", 0, 0, 1);
    instrument.octave =
        static_cast<int>(fields.Number("octave", static_cast<float>(instrument.octave), 0, 8));
    // 0 lets a note last as long as its step.
    length = fields.Number("length", score.IsMusic() || !notes.empty() ? 0 : 0.2f, 0.002f, kLongestSeconds);
    // Each kind of recipe reads only its own pair of fields, so "at" in music or "from" in an
    // effect is an error.
    if (score.IsMusic()) {
      firstBar = static_cast<int>(fields.Number("from", 1, 1, 999));
      lastBar = static_cast<int>(fields.Number("to", 999, 1, 999));
    } else {
      delay = fields.Number("at", 0, 0, kLongestSeconds);
      stepSeconds = fields.Number("step", 0.08f, 0.002f, 10);
    }
    fields.RejectUnknown();
  }

  // A line of 2 bars that enters at bar 3 needs 3 - 1 + 2 = 4.
  int BarsNeeded() const { return firstBar - 1 + line.bars; }

  void PlayInto(Mix& mix) {
    if (!score.IsMusic()) {
      // Gives a word "step" seconds on average: 8 words in 2 bars at 0.08 make a bar of 0.32
      // seconds.
      const double barSeconds = double{stepSeconds} * line.words / line.bars;
      for (const Step& step : line.steps) {
        Play(mix, step.word, step.start, delay + step.start * barSeconds, step.length * barSeconds);
      }
      return;
    }
    // The recipe counts bars from 1 and this loop from 0, so "to" is already the first bar not
    // played.
    const int end = std::min(lastBar, score.bars);
    for (int repeat = firstBar - 1; repeat < end; repeat += line.bars) {
      for (const Step& step : line.steps) {
        const double bar = repeat + step.start, start = score.SecondsAt(bar);
        // The length is the difference of two swung times, so swing changes how long a note is
        // held, too. Steps of the last repeat that would start past the end are dropped.
        if (bar < end) Play(mix, step.word, bar, start, score.SecondsAt(bar + step.length) - start);
      }
    }
  }

 private:
  std::vector<int> KeysOf(const std::string& word, double bar) const {
    if (word == "x" || word == "o")
      return instrument.drum ? std::vector{0} : score.ChordAt(bar).Voicing(instrument.octave);
    if (instrument.drum)
      throw std::runtime_error("'" + word + "': a layer with a fixed pitch plays only x and o");
    // Splits at the first plus and leaves the rest to the recursion: "1+3+5" yields the tones 5, 3
    // and 1, which Play sorts.
    if (const size_t plus = word.find('+'); plus != word.npos) {
      std::vector<int> keys = KeysOf(word.substr(plus + 1), bar);
      keys.push_back(KeysOf(word.substr(0, plus), bar).front());
      return keys;
    }
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '9') {
      return {score.ChordAt(bar).Tone(word[0] - '0', instrument.octave)};
    }
    return {ParseKey(word)};
  }

  void Play(Mix& mix, const std::string& word, double bar, double start, double held) {
    std::vector<int> keys = KeysOf(word, bar);
    // From the lowest up, because the strum delays each further key.
    std::sort(keys.begin(), keys.end());
    // Leaning on the beat keeps a sequence from sounding like a machine.
    const bool offBeat = score.IsMusic() && std::fmod(bar * score.beats + 1e-6, 1.0) > 1e-3;
    // The root keeps a chord about as loud as a single note: 4 keys sound at half force each.
    const float force =
        (word == "o" ? 0.5f : 1) * (offBeat ? 0.85f : 1) / std::sqrt(static_cast<float>(keys.size()));
    for (const int key : keys) {
      mix.Add(Note(key, length > 0 ? length : static_cast<float>(held)), start, gain * force, pan, reverb);
      start += strum;
    }
  }

  const Samples& Note(int key, float seconds) {
    // Lengths that round to the same millisecond share one rendering. A map does not move its
    // elements, so the returned reference stays valid as more notes are added.
    Samples& samples = rendered[{key, std::lround(seconds * 1000)}];
    if (!samples.empty()) return samples;
    for (const Voice& voice : instrument.voices) {
      RenderVoice(voice, HertzOfKey(static_cast<float>(key) + score.transpose), seconds, seed, samples);
    }
    return samples;
  }

  // Not a copy, because Synthesise may set `bars` after the layers are built and PlayInto must see
  // it.
  const Score& score;
  uint32_t seed;
  Instrument instrument;
  Line line;
  float gain = 1, pan = 0, reverb = 0, strum = 0, length = 0, delay = 0, stepSeconds = 0;
  int firstBar = 1, lastBar = 1;
  std::map<std::pair<int, long>, Samples> rendered;  // by key and milliseconds
};

// Says which layer an error is in.
template <class Work>
void InLayer(size_t index, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error("layer " + std::to_string(index + 1) + ": " + error.what());
  }
}

Engine::WaveFile Synthesise(std::string_view recipe) {
  // The last two arguments make a syntax error throw and allow comments in the recipe.
  const Json json = Json::parse(recipe, nullptr, true, true);
  FieldReader fields(json);
  Score score;
  // Must be read first, as the fallbacks below and the layers ask IsMusic.
  score.tempo = fields.Number("tempo", 0, 30, 300);
  score.beats = fields.Number("beats", 4, 1, 12);
  score.swing = fields.Number("swing", 0, 0, 1);
  score.reverb = fields.Number("reverb", score.IsMusic() ? 0.3f : 0, 0, 2);
  score.transpose = fields.Number("transpose", 0, -24, 24);
  score.chords = Line::Parse(fields.Text("chords"));
  score.bars = static_cast<int>(fields.Number("bars", 0, 1, 128));
  const float peak = fields.Number("peak", score.IsMusic() ? 0.35f : 0.5f, 0.01f, 0.95f);
  const float loopSeconds = fields.Number("loop", 0, 0.05f, kLongestSeconds);
  const Json* layerList = fields.Find("layers");
  fields.RejectUnknown();
  if (!layerList || !layerList->is_array()) throw std::runtime_error("a recipe needs a list of \"layers\"");

  std::vector<Layer> layers;
  for (size_t i = 0; i < layerList->size(); ++i) {
    InLayer(i, [&] { layers.emplace_back((*layerList)[i], score, static_cast<uint32_t>(i)); });
  }
  // Without "bars", music lasts as long as its chords or the layer that ends last, whichever is
  // longer.
  if (score.bars == 0) {
    score.bars = score.chords.bars;
    for (const Layer& layer : layers) score.bars = std::max(score.bars, layer.BarsNeeded());
  }
  Mix mix;
  for (size_t i = 0; i < layers.size(); ++i) InLayer(i, [&] { layers[i].PlayInto(mix); });

  if (score.IsMusic()) return mix.FinishLoop(score.SecondsAt(score.bars), peak, true);
  return loopSeconds > 0 ? mix.FinishLoop(loopSeconds, peak, false) : mix.FinishEffect(peak);
}

}  // namespace

// Synthesise finishes before WriteFile is called, so a faulty recipe writes nothing.
void BakeSound(Job& job) { WriteFile(job.output, Synthesise(job.Read(job.recipe)).Encode()); }

}  // namespace Bake
