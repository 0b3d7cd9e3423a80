/*
 * Synthesises the game's short effects and its background music from lists of notes. An effect
 * fills a buffer of fixed length with notes and noise, then applies its echo or low-pass if it has
 * one, and becomes a clip last. `Effects` only wraps these functions in recipes, so no effect is
 * rendered until its recipe's `make` is called. The music takes another path: `MusicScore` writes
 * the notes down as data, and `Music` streams them from a cached rendering or straight from the
 * prepared loop.
 */
#include "app/assets/game_sounds.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/assets/rendered_loop.h"
#include "app/assets/synth_buffer.h"
#include "engine/platform/application.h"

namespace app {
namespace {

// Each length is used twice, for the buffer that is rendered and for the recipe in `Effects` that
// announces it beforehand, so the two cannot drift apart.
constexpr double kClickSeconds = 0.06;
constexpr double kPlaceSeconds = 0.2;
constexpr double kBlastSeconds = 0.16;
constexpr double kSingleLineSeconds = 1.2;
constexpr double kDoubleLineSeconds = 1.6;
constexpr double kMultiLineSeconds = 2.2;
constexpr double kGameOverSeconds = 3.0;
constexpr double kCannotPlaceSeconds = 0.22;
constexpr double kNewBestSeconds = 1.4;

constexpr const char* kDoubleLineName = "Sfx/Line-2";
constexpr const char* kMultiLineName = "Sfx/Line-3";

// Variants count from 0 and names from 1: variant 0 is "Sfx/Blast-1".
std::string BlastName(int variant) { return "Sfx/Blast-" + std::to_string(variant + 1); }
std::string SingleLineName(int variant) { return "Sfx/Line-1-" + std::to_string(variant + 1); }

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880
// Hz and 57 gives 220 Hz. Fractions are allowed, and the music uses them to detune its voices.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Pairs of frequency multiple and level. The upper multiples are slightly off whole numbers, which
// gives the metallic colour of a bell; the pad's are exact, with one an octave below the note for
// warmth.
const std::vector<Partial> kBell{{1.f, 1.f}, {2.f, 0.32f}, {3.01f, 0.12f}, {4.17f, 0.05f}};
const std::vector<Partial> kPad{{1.f, 1.f}, {2.f, 0.22f}, {3.f, 0.08f}, {0.5f, 0.12f}};

SynthNote Bell(double start, double note, float amplitude, float decay, float pan) {
  SynthNote n;
  n.start = start;
  n.frequency = Midi(note);
  // The length follows the decay, so one argument sets both: a decay of 0.35 gives a note of 1.4
  // s.
  n.length = decay * 4.0;
  n.amplitude = amplitude;
  n.attack = 0.004f;
  n.decay = decay;
  n.release = 0.1f;
  n.pan = pan;
  n.partials = kBell;
  return n;
}

// A rising run of bell notes, each a little further right and quieter.
void Run(SynthBuffer& buffer, const std::vector<double>& notes, double spacing, float decay) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Goes from 0 to 1 over the run, so the pan goes from -0.3 to 0.3. A single note takes 0.5,
    // which centres it and avoids dividing by zero. The amplitude falls by 0.04 a note, from 0.5
    // to 0.3 over six; a run of more than 13 notes would take it below zero.
    const float spread = notes.size() > 1 ? static_cast<float>(i) / static_cast<float>(notes.size() - 1) : 0.5f;
    buffer.Note(Bell(static_cast<double>(i) * spacing, notes[i], 0.5f - 0.04f * static_cast<float>(i), decay,
                     -0.3f + 0.6f * spread));
  }
}

}  // namespace

engine::AudioClipPtr GameSounds::Click() {
  SynthBuffer buffer(kClickSeconds);
  SynthNote tick;
  tick.frequency = 1500;
  tick.glide = 0.7f;
  tick.length = 0.05;
  tick.decay = 0.012f;
  tick.release = 0.01f;
  tick.partials = {{1.f, 1.f}, {2.7f, 0.2f}};
  buffer.Note(tick);
  buffer.Noise(0.0, 0.02, 0.3f, 0.004f, 6000.f, 7u);
  return buffer.ToClip(asset_names::kClick, 0.45f);
}

engine::AudioClipPtr GameSounds::Place() {
  SynthBuffer buffer(kPlaceSeconds);
  SynthNote body;
  body.frequency = 260;
  body.glide = 0.6f;
  body.length = 0.18;
  body.decay = 0.05f;
  body.partials = {{1.f, 1.f}, {2.f, 0.25f}};
  buffer.Note(body);
  // A copy of the body, so whatever is not set again below, such as the partials, stays the same.
  SynthNote knock = body;
  knock.frequency = 540;
  knock.glide = 0.8f;
  knock.length = 0.08;
  knock.decay = 0.018f;
  knock.amplitude = 0.3f;
  buffer.Note(knock);
  buffer.Noise(0.0, 0.04, 0.25f, 0.008f, 2500.f, 11u);
  return buffer.ToClip(asset_names::kPlace, 0.6f);
}

engine::AudioClipPtr GameSounds::CannotPlace() {
  SynthBuffer buffer(kCannotPlaceSeconds);
  // Two dull knocks a step apart, lower than a placement: "not there".
  for (int k = 0; k < 2; ++k) {
    SynthNote knock;
    knock.start = 0.09 * k;
    knock.frequency = k == 0 ? 180 : 150;
    knock.glide = 0.7f;
    knock.length = 0.09;
    knock.decay = 0.03f;
    knock.amplitude = 0.45f;
    knock.partials = {{1.f, 1.f}, {1.5f, 0.2f}};
    buffer.Note(knock);
  }
  return buffer.ToClip(asset_names::kCannotPlace, 0.45f);
}

engine::AudioClipPtr GameSounds::NewBest() {
  SynthBuffer buffer(kNewBestSeconds);
  // A quick major arpeggio up to a held octave, brighter than the line chimes.
  Run(buffer, {76, 79, 84, 88}, 0.08, 0.35f);
  // Enters 0.1 s after the run's last note, which starts at 3 × 0.08 = 0.24 s.
  buffer.Note(Bell(0.34, 91, 0.22f, 0.5f, 0.f));
  buffer.PingPongDelay(0.16, 0.3f, 0.3f);
  return buffer.ToClip(asset_names::kNewBest, 0.6f);
}

engine::AudioClipPtr GameSounds::Blast(int variant) {
  // Steps of two and four semitones above the first. The array is sized by `kBlastVariants`, so
  // raising that count without adding a ratio leaves a zero here and a pop of 0 Hz.
  const double ratios[kBlastVariants] = {1.0, 1.122, 1.26};
  // The double remainder keeps the index in range for negative variants too: with three, -1
  // becomes 2. The name and the noise below still use the variant as given.
  const double base = 880.0 * ratios[((variant % kBlastVariants) + kBlastVariants) % kBlastVariants];
  SynthBuffer buffer(kBlastSeconds);
  SynthNote pop;
  pop.frequency = base;
  pop.glide = 0.5f;
  pop.length = 0.15;
  pop.decay = 0.035f;
  pop.partials = {{1.f, 1.f}, {1.5f, 0.3f}};
  buffer.Note(pop);
  SynthNote sparkle = pop;
  sparkle.frequency = base * 3.0;
  sparkle.glide = 1.f;
  sparkle.decay = 0.025f;
  sparkle.amplitude = 0.15f;
  buffer.Note(sparkle);
  buffer.Noise(0.0, 0.06, 0.2f, 0.015f, 8000.f, 23u + static_cast<unsigned>(variant));
  return buffer.ToClip(BlastName(variant), 0.32f);
}

engine::AudioClipPtr GameSounds::SingleLine(int variant) {
  SynthBuffer buffer(kSingleLineSeconds);
  // Only the parity chooses the notes: even variants play a major triad, odd ones a minor triad a
  // tone higher.
  if (variant % 2 == 0) {
    Run(buffer, {72, 76, 79}, 0.07, 0.3f);
  } else {
    Run(buffer, {74, 77, 81}, 0.07, 0.3f);
  }
  buffer.PingPongDelay(0.18, 0.25f, 0.3f);
  return buffer.ToClip(SingleLineName(variant), 0.6f);
}

engine::AudioClipPtr GameSounds::DoubleLine() {
  SynthBuffer buffer(kDoubleLineSeconds);
  Run(buffer, {72, 76, 79, 84}, 0.065, 0.35f);
  buffer.Note(Bell(0.3, 88, 0.18f, 0.4f, 0.4f));
  buffer.Note(Bell(0.34, 91, 0.14f, 0.4f, -0.4f));
  buffer.PingPongDelay(0.2, 0.3f, 0.35f);
  return buffer.ToClip(kDoubleLineName, 0.65f);
}

engine::AudioClipPtr GameSounds::MultiLine() {
  SynthBuffer buffer(kMultiLineSeconds);
  Run(buffer, {72, 76, 79, 84, 88, 91}, 0.06, 0.4f);
  // A held major chord under the run, from 0.2 s to 1.8 s, which ends before the 2.2 s buffer
  // does.
  for (double note : {60.0, 64.0, 67.0, 72.0}) {
    SynthNote pad;
    pad.start = 0.2;
    pad.frequency = Midi(note);
    pad.length = 1.6;
    pad.amplitude = 0.12f;
    pad.attack = 0.08f;
    pad.decay = 0.8f;
    pad.release = 0.5f;
    pad.partials = kPad;
    buffer.Note(pad);
  }
  buffer.Noise(0.0, 0.5, 0.08f, 0.15f, 5000.f, 31u);
  buffer.PingPongDelay(0.22, 0.3f, 0.35f);
  return buffer.ToClip(kMultiLineName, 0.7f);
}

engine::AudioClipPtr GameSounds::GameOver() {
  SynthBuffer buffer(kGameOverSeconds);
  const double motif[] = {67, 64, 60, 57};
  for (int i = 0; i < 4; ++i) {
    SynthNote n = Bell(0.35 * i, motif[i], 0.42f, 0.55f, -0.2f + 0.13f * static_cast<float>(i));
    // Replaces the bell's sharp attack and metallic partials, so the falling motif sounds softer
    // than the line chimes.
    n.attack = 0.02f;
    n.partials = {{1.f, 1.f}, {2.f, 0.2f}, {3.f, 0.06f}};
    buffer.Note(n);
  }
  for (double note : {45.0, 52.0}) {
    SynthNote pad;
    pad.frequency = Midi(note);
    pad.start = 0.9;
    pad.length = 2.0;
    pad.amplitude = 0.14f;
    pad.attack = 0.4f;
    pad.release = 1.0f;
    pad.partials = kPad;
    buffer.Note(pad);
  }
  buffer.PingPongDelay(0.3, 0.3f, 0.3f);
  // Comes after the echo so that the repeats are darkened along with the notes.
  buffer.LowPass(4500.f);
  return buffer.ToClip(asset_names::kGameOver, 0.6f);
}

MusicLoop::Score GameSounds::MusicScore() {
  // 80 beats a minute: a bar is 3 s; four chords of two bars each make the 24-second loop.
  constexpr double kBar = 3.0;
  constexpr double kEighth = kBar / 8.0;
  // Four chords of two bars are eight bars, 8 × 3 = 24 s. A change of tempo or chord count has to
  // keep this equal to `kMusicSeconds`, or the loop's length no longer fits its notes.
  static_assert(8 * kBar == kMusicSeconds);
  MusicLoop::Score score;
  score.seconds = kMusicSeconds;
  // Nothing in it reaches far above 5 kHz, so half the clip rate is plenty and twice as quick.
  score.rate = SynthBuffer::kClipRate / 2;
  const double chords[4][4] = {{53, 57, 60, 64}, {55, 59, 62, 64}, {52, 55, 59, 62}, {57, 60, 64, 67}};
  const double bass[4] = {41, 43, 40, 45};
  for (int c = 0; c < 4; ++c) {
    const double start = c * 2 * kBar;
    for (int v = 0; v < 4; ++v) {
      // The voices spread across the stereo field, each a hair off pitch, for a wide,
      // slowly beating pad.
      SynthNote pad;
      // Each pad starts 0.4 s early and lasts 7.2 s, so neighbouring chords overlap: the first
      // sounds until 6.8 s while the second enters at 5.6 s. The first starts at -0.4 s and the
      // last ends at 24.8 s, so the score reaches past both ends of the loop.
      pad.start = start - 0.4;
      pad.length = 2 * kBar + 1.2;
      // 0.04 of a semitone up for voices 0 and 2, down for 1 and 3.
      pad.frequency = Midi(chords[c][v] + (v % 2 == 0 ? 0.04 : -0.04));
      pad.amplitude = 0.1f;
      pad.attack = 1.4f;
      pad.release = 1.6f;
      pad.pan = -0.6f + 0.4f * static_cast<float>(v);
      pad.partials = kPad;
      score.notes.push_back(pad);
    }
    for (int bar = 0; bar < 2; ++bar) {
      SynthNote low;
      low.start = start + bar * kBar;
      low.length = kBar + 0.3;
      low.frequency = Midi(bass[c]);
      low.amplitude = 0.16f;
      low.attack = 0.05f;
      low.decay = 1.6f;
      low.release = 0.5f;
      low.partials = {{1.f, 1.f}, {2.f, 0.15f}};
      score.notes.push_back(low);
    }
    // A sparse arpeggio an octave up on the off-beats, alternating sides.
    const int pattern[8] = {0, -1, 1, 2, -1, 3, 2, -1};
    for (int bar = 0; bar < 2; ++bar) {
      for (int e = 0; e < 8; ++e) {
        if (pattern[e] < 0) continue;
        const double at = start + bar * kBar + e * kEighth;
        // Entries of the pattern are chord voices, -1 a rest. The second bar moves each one voice
        // up, and voice 3 wraps to 0: on the first chord, step 0 plays 53 + 12 = 65 in the first
        // bar and 57 + 12 = 69 in the second.
        const int tone = (pattern[e] + bar) % 4;
        score.notes.push_back(Bell(at, chords[c][tone] + 12, 0.1f, 0.45f, (e % 2 == 0) ? -0.35f : 0.35f));
      }
    }
  }
  // One and a half eighths, 0.5625 s, so the repeats fall between the arpeggio's steps and stay in
  // time with them.
  score.echoSeconds = kEighth * 1.5;
  score.echoFeedback = 0.35f;
  score.echoMix = 0.45f;
  score.lowPassHz = 5000.f;
  score.peak = 0.42f;
  return score;
}

engine::AudioClipPtr GameSounds::Music() {
  return engine::AudioClip::StreamInBackground(
      asset_names::kMusic, static_cast<float>(kMusicSeconds),
      [](std::stop_token stop) -> engine::AudioStreamOpener {
        // Rendered by an earlier run, it is read back; else it is worked out and rendered
        // for the next, and synthesised as it plays only when it cannot be kept.
        const MusicLoop::Score score = MusicScore();
        const std::string path = engine::Application::cacheDataPath() + "/music.loop";
        // Computed from the score itself, and given to both `Open` and `Write`, so that a
        // rendering is tied to the notes and settings it was made from.
        const std::uint64_t key = RenderedLoop::KeyOf(score);
        if (engine::AudioStreamOpener kept = RenderedLoop::Open(path, key, MusicLoop::FramesOf(score))) return kept;
        std::shared_ptr<const MusicLoop> loop = MusicLoop::Prepare(score, stop);
        if (!loop) return nullptr;
        // A failed write, or a file that cannot be opened afterwards, falls through to live
        // synthesis.
        if (RenderedLoop::Write(*loop, path, key, stop)) {
          if (engine::AudioStreamOpener kept = RenderedLoop::Open(path, key, loop->frames())) return kept;
        }
        // The opener holds a share of the loop, which keeps it alive for as long as it may be
        // opened again.
        return [loop](bool repeat) { return loop->Open(repeat); };
      },
      true);
}

std::vector<GameSounds::Recipe> GameSounds::Effects() {
  // Adapts a maker without arguments to the recipe's signature. The stop token is dropped, so an
  // effect once begun is rendered to its end.
  auto made = [](engine::AudioClipPtr (*make)()) { return [make](std::stop_token) { return make(); }; };
  std::vector<Recipe> all{{asset_names::kClick, kClickSeconds, made(&Click)},
                          {asset_names::kPlace, kPlaceSeconds, made(&Place)},
                          {asset_names::kGameOver, kGameOverSeconds, made(&GameOver)},
                          {kDoubleLineName, kDoubleLineSeconds, made(&DoubleLine)},
                          {kMultiLineName, kMultiLineSeconds, made(&MultiLine)},
                          {asset_names::kCannotPlace, kCannotPlaceSeconds, made(&CannotPlace)},
                          {asset_names::kNewBest, kNewBestSeconds, made(&NewBest)}};
  for (int v = 0; v < kBlastVariants; ++v)
    all.push_back({BlastName(v), kBlastSeconds, [v](std::stop_token) { return Blast(v); }});
  for (int v = 0; v < kSingleLineVariants; ++v) {
    all.push_back({SingleLineName(v), kSingleLineSeconds, [v](std::stop_token) { return SingleLine(v); }});
  }
  return all;
}

}  // namespace app
