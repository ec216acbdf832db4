/*
 * Renders a clip block by block on demand and keeps the result. SampleAt maps an endless position
 * onto the stored samples, and Made runs MakeBlock until the wanted index exists. Each block
 * starts the notes that are due and sums what sounds into a dry and a wet buffer, of which only
 * the wet one passes through the ambience.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/audio/audio_output.h"

inline namespace Engine {
namespace {

constexpr std::size_t kLongestTail = 3 * kSampleRate;
// Whatever still sounds at the very end is faded over this many samples, since a cut would click.
constexpr float kClosingFade = 0.02f * kSampleRate;

}  // namespace

Synthesizer::Synthesizer(Asset<AudioClip> clip)
    : clip_(std::move(clip)),
      length_(std::max(1L, std::lround(static_cast<double>(clip_->length()) * kSampleRate))),
      tailLength_(clip_->recipe().loop ? std::min(length_, kLongestTail) : 0),
      ambience_(clip_->recipe()) {
  for (const SoundLayer& layer : clip_->recipe().layers) {
    for (const SoundNote& note : layer.notes) cues_.push_back({&layer, note});
  }
  // Latest first, so that MakeBlock can pop the next note off the back.
  std::ranges::stable_sort(cues_, std::greater(), [](const Cue& cue) { return cue.note.start; });
  samples_.reserve(length_ + tailLength_ + NotePlayer::kBlockSize);
}

float Synthesizer::SampleAt(std::uint64_t position) {
  if (position < length_) return Made(position);

  // From the second round on, the tail rings over the start. With a length of 100 and a tail of
  // 30, position 205 gives sample 5 plus sample 105.
  const std::size_t index = position % length_;
  return Made(index) + (index < tailLength_ ? Made(length_ + index) : 0);
}

float Synthesizer::Made(std::size_t index) {
  while (index >= samples_.size()) MakeBlock();
  return samples_[index];
}

void Synthesizer::MakeBlock() {
  const float now = static_cast<float>(samples_.size()) / kSampleRate;
  for (; !cues_.empty() && cues_.back().note.start <= now; cues_.pop_back()) {
    sounding_.emplace_back(*cues_.back().layer, cues_.back().note, cues_.size());
  }

  NotePlayer::Block dry{}, wet{};
  for (NotePlayer& note : sounding_) note.AddNextBlock(note.layer().dry ? dry : wet);
  std::erase_if(sounding_, std::mem_fn(&NotePlayer::finished));

  // Falls below zero when the last block runs past the end; the clamp then makes those samples
  // silent.
  const float left = static_cast<float>(length_ + tailLength_) - static_cast<float>(samples_.size());
  for (int i = 0; i < NotePlayer::kBlockSize; ++i) {
    const float closing = Clamp01((left - static_cast<float>(i)) / kClosingFade);
    samples_.push_back((dry[i] + ambience_.Process(wet[i])) * clip_->recipe().gain * closing);
  }
}

}  // namespace Engine
