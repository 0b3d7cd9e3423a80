/*
 * Synthesises notes and noise into a stereo float buffer and converts the result to a 16-bit clip.
 * Note runs a SynthVoice, which rotates one phasor per partial and shapes their sum with an
 * envelope; Noise filters a repeatable random sequence. Both add to what is already there, while
 * PingPongDelay and LowPass rework the whole buffer, so they affect only sounds added before them.
 * ToClip comes last and scales by the peak, so levels inside the buffer may exceed 1.
 */
#include "app/assets/synth_buffer.h"

// The inner loops below run tens of millions of times at start-up; unoptimised (debug and
// sanitizer builds) they would hold every test that builds the scene for seconds.
#ifndef __clang__
#pragma GCC optimize("O2")
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace app {
namespace {

// The curve is flat at both ends, so fades start and stop without a kink.
float SmoothStep(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return x * x * (3.f - 2.f * x);
}

// Equal-power panning.
void PanGains(float pan, float& left, float& right) {
  // Pan -1 to 1 maps to 0 to 90 degrees, so the squared gains add up to 1; in the centre both are
  // 0.707.
  const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * std::numbers::pi_v<float>;
  left = std::cos(angle);
  right = std::sin(angle);
}

}  // namespace

// Turns the note's seconds into sample counts and copies what it needs, so the note need not
// outlive the voice. At 44100 Hz the default note lasts 22050 samples, with its release starting
// at 19845. The glide must be above zero for its logarithm, and count_ must stay declared before
// releaseStart_, which is computed from it.
SynthVoice::SynthVoice(const SynthNote& note, int rate)
    : frequency_(note.frequency),
      logGlide_(std::log(static_cast<double>(note.glide))),
      length_(note.length),
      dt_(1.0 / rate),
      rate_(rate),
      count_(static_cast<long>(note.length * rate)),
      attackEnd_(static_cast<long>(note.attack * rate)),
      releaseStart_(count_ - static_cast<long>(note.release * rate)),
      decayFactor_(note.decay > 0.f ? std::exp(-static_cast<float>(dt_) / note.decay) : 1.f),
      level_(note.amplitude),
      steady_(note.glide == 1.f) {
  PanGains(note.pan, gainLeft_, gainRight_);
  static const std::vector<Partial> kPureTone{{1.f, 1.f}};
  const std::vector<Partial>& spectrum = note.partials.empty() ? kPureTone : note.partials;
  partials_ = std::min(spectrum.size(), kPartials);
  // Each phasor starts at angle 0, where its sine is 0, so a note begins without a jump.
  for (std::size_t k = 0; k < kPartials; ++k) {
    re_[k] = 1.f;
    im_[k] = 0.f;
  }
  for (std::size_t k = 0; k < partials_; ++k) {
    ratio_[k] = spectrum[k].ratio;
    partialAmplitude_[k] = spectrum[k].amplitude;
  }
}

// The phasors' steps follow the glide once a block (a steady note's are worked out once), and
// their lengths are renormalised there.
void SynthVoice::Refresh() {
  const bool stepsChange = !steady_ || !stepsKnown_;
  stepsKnown_ = true;
  // Time comes from the samples already played, not from the current call, so the glide does not
  // depend on how the note is split up.
  const double t = static_cast<double>(played_) * dt_;
  // The pitch moves by equal ratios in equal times: 440 Hz with a glide of 2 passes about 622 Hz
  // halfway.
  const double freq = steady_ ? frequency_ : frequency_ * std::exp(logGlide_ * t / length_);
  // Stops at the partials in use. The spare slots have zero steps and their phasors fall to zero,
  // so dividing by their length would give NaN, which even a zero amplitude would carry into the
  // sum.
  for (std::size_t k = 0; k < partials_; ++k) {
    if (stepsChange) {
      const double w = 2.0 * std::numbers::pi * freq * ratio_[k] * dt_;
      stepRe_[k] = static_cast<float>(std::cos(w));
      stepIm_[k] = static_cast<float>(std::sin(w));
      // Partials above half the rate would fold back as noise: leave them out.
      amp_[k] = 2.0 * freq * ratio_[k] < rate_ ? partialAmplitude_[k] : 0.f;
    }
    // Repeated float multiplications let the length drift, which would change the loudness.
    const float len = std::sqrt(re_[k] * re_[k] + im_[k] * im_[k]);
    re_[k] /= len;
    im_[k] /= len;
  }
}

template <bool kAdd>
void SynthVoice::Run(float* left, float* right, long frames) {
  constexpr long kBlock = 64;
  // The state lives in locals over a stretch: the output may alias nothing of the voice, so
  // it stays in registers instead of going through memory every sample. Same sums in the
  // same order, so the same samples.
  float* __restrict outLeft = left;
  float* __restrict outRight = right;
  float re[kPartials], im[kPartials], stepRe[kPartials], stepIm[kPartials], amp[kPartials];
  while (frames > 0) {
    // Blocks are counted from the note's start, so refreshes fall on the same samples however
    // calls are cut. After a call of 100 frames, the next one runs 28 before refreshing at 128.
    if (played_ % kBlock == 0) Refresh();
    const long n = std::min(frames, kBlock - played_ % kBlock);
    std::copy_n(re_, kPartials, re);
    std::copy_n(im_, kPartials, im);
    std::copy_n(stepRe_, kPartials, stepRe);
    std::copy_n(stepIm_, kPartials, stepIm);
    std::copy_n(amp_, kPartials, amp);
    float level = level_;
    const float decayFactor = decayFactor_, gainLeft = gainLeft_, gainRight = gainRight_;
    const long attackEnd = attackEnd_, releaseStart = releaseStart_, count = count_;
    for (long f = 0; f < n; ++f) {
      const long i = played_ + f;
      float env = level;
      level *= decayFactor;
      // With no attack this is never true, which also avoids dividing by zero.
      if (i < attackEnd) env *= SmoothStep(static_cast<float>(i) / static_cast<float>(attackEnd));
      // With no release, releaseStart equals count and no sample of the note gets here. Callers
      // stop at count().
      if (i > releaseStart) env *= SmoothStep(static_cast<float>(count - i) / static_cast<float>(count - releaseStart));
      // A fixed count of partials (unused ones silent) lets the compiler run them side by side.
      float sample = 0.f;
      for (std::size_t k = 0; k < kPartials; ++k) {
        sample += amp[k] * im[k];
        // Held in a temporary because the next line still needs the old real part.
        const float r = re[k] * stepRe[k] - im[k] * stepIm[k];
        im[k] = re[k] * stepIm[k] + im[k] * stepRe[k];
        re[k] = r;
      }
      sample *= env;
      if constexpr (kAdd) {
        outLeft[f] += sample * gainLeft;
        outRight[f] += sample * gainRight;
      }
    }
    std::copy_n(re, kPartials, re_);
    std::copy_n(im, kPartials, im_);
    level_ = level;
    played_ += n;
    frames -= n;
    if constexpr (kAdd) {
      outLeft += n;
      outRight += n;
    }
  }
}

void SynthVoice::AddTo(float* left, float* right, long frames) { Run<true>(left, right, frames); }

// Phasors, level and position advance just as in AddTo; only the writes are compiled out, so null
// outputs are fine.
void SynthVoice::Skip(long frames) { Run<false>(nullptr, nullptr, frames); }

float OnePoleAlpha(float cutoffHz, int rate) {
  return 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(rate));
}

SynthBuffer::SynthBuffer(double seconds)
    : frames_(static_cast<int>(seconds * kClipRate)),
      left_(static_cast<std::size_t>(frames_), 0.f),
      right_(static_cast<std::size_t>(frames_), 0.f) {}

void SynthBuffer::Add(long frame, float left, float right) {
  if (frame < 0 || frame >= frames_) return;
  left_[static_cast<std::size_t>(frame)] += left;
  right_[static_cast<std::size_t>(frame)] += right;
}

void SynthBuffer::Note(const SynthNote& note) {
  SynthVoice voice(note, kClipRate);
  long frame = static_cast<long>(note.start * kClipRate);
  long remaining = voice.count();
  // A note starting before the buffer is run silently up to frame 0, so it enters with the right
  // phase and envelope. A start of -0.1 s skips 4410 samples.
  if (frame < 0) {
    const long before = std::min(remaining, -frame);
    voice.Skip(before);
    remaining -= before;
    frame += before;
  }
  const long inside = std::min(remaining, static_cast<long>(frames_) - frame);
  if (inside > 0)
    voice.AddTo(&left_[static_cast<std::size_t>(frame)], &right_[static_cast<std::size_t>(frame)], inside);
}

void SynthBuffer::Noise(double start, double length, float amplitude, float decay, float cutoffHz, unsigned seed,
                        float pan) {
  float gl = 0, gr = 0;
  PanGains(pan, gl, gr);
  const long first = static_cast<long>(start * kClipRate);
  const long count = static_cast<long>(length * kClipRate);
  const float alpha = OnePoleAlpha(cutoffHz, kClipRate);
  std::uint32_t state = seed * 2654435761u + 1u;
  float filtered = 0.f;
  for (long i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;  // a fixed generator: the same sound every run
    // Takes the top 24 bits, which a float holds exactly, giving values from -1 to just below 1.
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    filtered += alpha * (white - filtered);
    const float t = static_cast<float>(i) / static_cast<float>(kClipRate);
    // A 2 ms linear attack times the decay. Unlike a note's, this decay is a divisor and must be
    // above zero.
    const float env = amplitude * std::min(1.f, t / 0.002f) * std::exp(-t / decay);
    Add(first + i, filtered * env * gl, filtered * env * gr);
  }
}

void SynthBuffer::PingPongDelay(double seconds, float feedback, float mix) {
  const long lag = static_cast<long>(seconds * kClipRate);
  // A delay under one frame or past the end leaves the buffer unchanged.
  if (lag <= 0 || lag >= frames_) return;
  std::vector<float> wetL(left_.size(), 0.f), wetR(right_.size(), 0.f);
  for (std::size_t k = static_cast<std::size_t>(lag); k < left_.size(); ++k) {
    const std::size_t j = k - static_cast<std::size_t>(lag);
    // Going forward in time, the echo at j is already complete and can feed the next one. With
    // feedback 0.5, a click of 1 on the left returns as 0.5 on the right, then 0.25 on the left,
    // before mix.
    wetL[k] = feedback * (right_[j] + wetR[j]);
    wetR[k] = feedback * (left_[j] + wetL[j]);
  }
  for (std::size_t k = 0; k < left_.size(); ++k) {
    left_[k] += mix * wetL[k];
    right_[k] += mix * wetR[k];
  }
}

void SynthBuffer::LowPass(float cutoffHz) {
  const float alpha = OnePoleAlpha(cutoffHz, kClipRate);
  for (auto* channel : {&left_, &right_}) {
    float y = 0.f;
    for (float& x : *channel) {
      y += alpha * (x - y);
      x = y;
    }
  }
}

float SynthBuffer::Peak() const {
  float peak = 0.f;
  for (std::size_t i = 0; i < left_.size(); ++i) peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  return peak;
}

engine::AudioClipPtr SynthBuffer::ToClip(const std::string& name, float peak) const {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  const float loudest = Peak();
  // One gain for both sides keeps the stereo balance, and a silent buffer gets 0 instead of a
  // division by zero.
  const float gain = loudest > 0.f ? peak / loudest : 0.f;
  clip->samples.resize(left_.size() * 2);
  for (std::size_t i = 0; i < left_.size(); ++i) {
    // Samples are interleaved, left first.
    clip->samples[2 * i] = ClipSample(left_[i], gain);
    clip->samples[2 * i + 1] = ClipSample(right_[i], gain);
  }
  return clip;
}

}  // namespace app
