/*
 * Reads a sound recipe from JSON and throws on whatever it can't accept, so a mistake in a recipe
 * shows when it is loaded. Parse reads the sound's own fields and passes each layer to ParseLayer,
 * which turns a pattern into timed notes through Sequence. Every object goes through a Fields,
 * from which readers take what they know; what remains at the end is refused. Absent fields keep
 * the defaults of the structure being filled.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr float kMaxSeconds = 300;
constexpr float kMaxHertz = 20000;
constexpr float kSoftHitGain = 0.45f;

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
  throw std::runtime_error(fmt::format("{} '{}'", what, text));
}

// Hands out the fields of a JSON object once each, so that a misspelt one is noticed by being left over.
class Fields {
 public:
  // Works on a copy, so the JSON passed in still has its fields after they are taken. Anything but
  // an object throws here.
  explicit Fields(const Json& object) : left_(object.get<Json::object_t>()) {}

  // Null when the field is absent.
  Json Take(const std::string& key) {
    // Extracting removes the field, which is what marks it as known. A field written as null looks
    // the same as an absent one to the readers below.
    auto node = left_.extract(key);
    return node ? std::move(node.mapped()) : Json();
  }

  void Read(const std::string& key, bool& value) {
    if (const Json field = Take(key); !field.is_null()) value = field.get<bool>();
  }

  void Read(const std::string& key, float& value, float min, float max) {
    if (const Json field = Take(key); !field.is_null()) value = Number(key, field, min, max);
  }

  // One frequency, or [from, to, time].
  void Read(const std::string& key, Sweep& value) {
    const Json field = Take(key);
    if (field.is_array()) {
      // The lower bounds matter to playback, which divides one frequency by the other and the age
      // by the time. A list of fewer than three throws.
      value = {Number(key, field.at(0), 1, kMaxHertz), Number(key, field.at(1), 1, kMaxHertz),
               Number(key, field.at(2), 0.001f, kMaxSeconds)};
    } else if (!field.is_null()) {
      // Equal ends make the sweep a steady value.
      value.from = value.to = Number(key, field, 1, kMaxHertz);
    }
  }

  void ReadPair(const std::string& key, float& rate, float& depth, float maxDepth) {
    const Json field = Take(key);
    if (field.is_null()) return;
    rate = Number(key, field.at(0), 0, kMaxHertz);
    depth = Number(key, field.at(1), 0, maxDepth);
  }

  void ExpectNoneLeft() const {
    if (!left_.empty()) Refuse("unknown field", left_.begin()->first);
  }

 private:
  static float Number(std::string_view key, const Json& field, float min, float max) {
    const float value = field.get<float>();
    // Both bounds are allowed, and a value beyond them is refused rather than clamped.
    if (value < min || value > max) Refuse("value out of range for", key);
    return value;
  }

  Json::object_t left_;
};

Waveform WaveformNamed(std::string_view name) {
  // The place of a name becomes the enumerator's value, so this order must match that of Waveform.
  constexpr std::string_view kNames[] = {"sine", "triangle", "saw", "square", "noise"};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) Refuse("unknown wave", name);
  return static_cast<Waveform>(found - kNames);
}

// "A4" is 1; a "#" or "b" may follow the letter.
float PitchOf(std::string_view note) {
  // A letter's place is its distance from C in semitones, with dots for the sharps between: C is
  // 0, E is 4, F is 5 and A is 9.
  constexpr std::string_view kLetters = "C.D.EF.G.A.B";
  constexpr int kA4 = 4 * 12 + 9;

  // The length is tested first, so the characters read after it exist.
  const bool wellFormed = (note.size() == 2 || (note.size() == 3 && (note[1] == '#' || note[1] == 'b'))) &&
                          note[0] >= 'A' && note[0] <= 'G' && note.back() >= '0' && note.back() <= '8';
  if (!wellFormed) Refuse("unknown note", note);

  // "Bb4" gives 48 + 11 - 1 = 58, one semitone above A4, and so a pitch of about 1.06. In a note
  // of two characters the second is the digit, and neither adjustment applies.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kLetters.find(note[0])) +
                       (note[1] == '#') - (note[1] == 'b');
  return std::exp2(static_cast<float>(semitone - kA4) / 12);
}

// The steps of a pattern, given as one text or as a list of them.
std::vector<std::string> StepsOf(const Json& pattern) {
  std::vector<std::string> steps;
  // Iterating over a single JSON text visits the text itself once, so both forms share this loop.
  for (const Json& line : pattern) {
    std::istringstream words(line.get<std::string>());
    for (std::string word; words >> word;) {
      // Bar lines are for the reader and take up no time.
      if (word != "|") steps.push_back(word);
    }
  }
  return steps;
}

std::vector<SoundNote> Sequence(Fields& fields, const Json& pattern, float start) {
  float step = 0.1f, gate = 0.9f, repeat = 1;
  fields.Read("step", step, 0.001f, kMaxSeconds);
  fields.Read("gate", gate, 0, 64);
  fields.Read("repeat", repeat, 1, 256);

  const std::vector<std::string> steps = StepsOf(pattern);
  std::vector<SoundNote> notes;
  std::size_t sounding = 0;  // the first note of the chord that a "-" would hold
  // The count runs on through the repeats, so a "-" that opens the pattern holds the last note of
  // the round before. The repeat is cut to a whole number, and a pattern without steps never
  // reaches the remainder below.
  for (std::size_t i = 0; i < steps.size() * static_cast<std::size_t>(repeat); ++i) {
    const std::string& word = steps[i % steps.size()];
    if (word == "-") {
      // Adds a whole step to each note of the chord: with a step of 0.1 and a gate of 0.9, "A4 -"
      // lasts 0.09 + 0.1 = 0.19 seconds.
      for (std::size_t held = sounding; held < notes.size(); ++held) notes[held].duration += step;
      continue;
    }

    // Set before the word is read, so after a rest it points past the last note and a following
    // "-" holds nothing.
    sounding = notes.size();
    // Computed from the count rather than summed up step by step, so rounding errors don't build
    // up over a long pattern.
    SoundNote note{.start = start + static_cast<float>(i) * step, .duration = step * gate};
    if (word == "x" || word == "o") {
      note.gain = word == "x" ? 1 : kSoftHitGain;
      notes.push_back(note);
    } else if (word != ".") {
      std::istringstream chord(word);
      // "A4+C5" adds two notes that differ in pitch alone.
      for (std::string name; std::getline(chord, name, '+');) {
        note.pitch = PitchOf(name);
        notes.push_back(note);
      }
    }
  }
  return notes;
}

SoundLayer ParseLayer(const Json& json, float soundLength) {
  Fields fields(json);
  SoundLayer layer;
  fields.Take("name");  // only for whoever reads the recipe
  // The wave is required: when it is absent, reading null as a text throws.
  layer.wave = WaveformNamed(fields.Take("wave").get<std::string>());
  fields.Read("frequency", layer.frequency);
  fields.Read("gain", layer.gain, 0, 16);
  // The times of the envelope must stay above zero because the player divides by them.
  fields.Read("attack", layer.attack, 0.0001f, kMaxSeconds);
  fields.Read("decay", layer.decay, 0.001f, kMaxSeconds);
  fields.Read("sustain", layer.sustain, 0, 1);
  fields.Read("release", layer.release, 0.001f, kMaxSeconds);
  fields.Read("detune", layer.detune, -2400, 2400);
  fields.ReadPair("vibrato", layer.vibratoRate, layer.vibratoDepth, 0.9f);
  fields.ReadPair("tremolo", layer.tremoloRate, layer.tremoloDepth, 1);
  fields.ReadPair("fm", layer.fmRatio, layer.fmDepth, 16);
  for (const auto& [key, kind] :
       {std::pair{"lowPass", FilterKind::LowPass}, std::pair{"highPass", FilterKind::HighPass},
        std::pair{"bandPass", FilterKind::BandPass}}) {
    // A layer has one filter. Once one is found, a second stays untaken and is refused as unknown
    // at the end.
    if (layer.filter != FilterKind::None || !json.contains(key)) continue;
    layer.filter = kind;
    fields.Read(key, layer.cutoff);
  }
  // Zero is out of range since the filter's damping is 1 divided by this.
  fields.Read("resonance", layer.resonance, 0.1f, 30);
  fields.Read("drive", layer.drive, 0, 100);
  fields.Read("dry", layer.dry);

  float start = 0;
  fields.Read("start", start, 0, soundLength);
  if (const Json pattern = fields.Take("notes"); !pattern.is_null()) {
    // The step, gate and repeat are taken in there, so a layer without notes that gives them is
    // refused, as is a layer with notes that gives a duration.
    layer.notes = Sequence(fields, pattern, start);
    // Starts never go backwards in a pattern, so checking the last note covers those before it.
    if (!layer.notes.empty() && layer.notes.back().start >= soundLength)
      Refuse("the sound ends before its", "notes");
  } else {
    // Without a pattern the layer is a single note, which lasts to the end of the sound unless
    // told otherwise.
    float duration = soundLength - start;
    fields.Read("duration", duration, 0, kMaxSeconds);
    layer.notes = {{.start = start, .duration = duration}};
  }
  fields.ExpectNoneLeft();
  return layer;
}

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view json) {
  Fields fields(Json::parse(json));
  SoundRecipe recipe;
  fields.Read("length", recipe.length, 0.01f, kMaxSeconds);
  // A length that was given is at least 0.01, so 0 means that there was none. It must be known
  // before the layers, which are checked against it.
  if (recipe.length == 0) Refuse("missing field", "length");
  fields.Read("loop", recipe.loop);
  fields.Read("gain", recipe.gain, 0, 16);
  fields.Read("echo", recipe.echo, 0, 0.9f);
  fields.Read("echoDelay", recipe.echoDelay, 0.001f, 2);
  fields.Read("reverb", recipe.reverb, 0, 1);
  // Absent layers come back as null, which iterates as empty and leaves the recipe silent.
  for (const Json& layer : fields.Take("layers")) recipe.layers.push_back(ParseLayer(layer, recipe.length));
  fields.ExpectNoneLeft();
  return recipe;
}

}  // namespace Engine
