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

float SmoothStep(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return x * x * (3.f - 2.f * x);
}

// Equal-power panning.
void PanGains(float pan, float& left, float& right) {
  const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * std::numbers::pi_v<float>;
  left = std::cos(angle);
  right = std::sin(angle);
}

}  // namespace

SynthBuffer::SynthBuffer(double seconds, bool loop, int rate)
    : rate_(rate),
      frames_(static_cast<int>(seconds * rate)),
      loop_(loop),
      left_(static_cast<std::size_t>(frames_), 0.f),
      right_(static_cast<std::size_t>(frames_), 0.f) {}

void SynthBuffer::Add(long frame, float left, float right) {
  if (loop_) {
    frame %= frames_;
    if (frame < 0) frame += frames_;
  } else if (frame < 0 || frame >= frames_) {
    return;
  }
  left_[static_cast<std::size_t>(frame)] += left;
  right_[static_cast<std::size_t>(frame)] += right;
}

void SynthBuffer::Note(const SynthNote& note) {
  float gl = 0, gr = 0;
  PanGains(note.pan, gl, gr);
  const double dt = 1.0 / rate_;
  const long first = static_cast<long>(note.start * rate_);
  const long count = static_cast<long>(note.length * rate_);
  const double logGlide = std::log(static_cast<double>(note.glide));
  // Each partial is a rotating phasor: a complex multiply per sample instead of a sine. The
  // step is refreshed every block (the glide), and the phasor's length renormalised there.
  constexpr long kBlock = 64;
  // A fixed count of partials (unused ones silent) lets the compiler run them side by side.
  constexpr std::size_t kPartials = SynthNote::kMaxPartials;
  static const std::vector<Partial> kPureTone{{1.f, 1.f}};
  const std::vector<Partial>& spectrum = note.partials.empty() ? kPureTone : note.partials;
  const std::size_t partials = std::min(spectrum.size(), kPartials);
  float re[kPartials], im[kPartials], stepRe[kPartials] = {}, stepIm[kPartials] = {}, amp[kPartials] = {};
  for (std::size_t k = 0; k < kPartials; ++k) re[k] = 1.f, im[k] = 0.f;
  const float decayFactor = note.decay > 0.f ? std::exp(-static_cast<float>(dt) / note.decay) : 1.f;
  float level = note.amplitude;
  const long attackEnd = static_cast<long>(note.attack * rate_);
  const long releaseStart = count - static_cast<long>(note.release * rate_);
  long frame = first;
  if (loop_) frame = ((frame % frames_) + frames_) % frames_;
  for (long blockStart = 0; blockStart < count; blockStart += kBlock) {
    const double t = static_cast<double>(blockStart) * dt;
    const double freq = note.glide == 1.f ? note.frequency : note.frequency * std::exp(logGlide * t / note.length);
    for (std::size_t k = 0; k < partials; ++k) {
      const double w = 2.0 * std::numbers::pi * freq * spectrum[k].ratio * dt;
      stepRe[k] = static_cast<float>(std::cos(w));
      stepIm[k] = static_cast<float>(std::sin(w));
      // Partials above half the rate would fold back as noise: leave them out.
      amp[k] = 2.0 * freq * spectrum[k].ratio < rate_ ? spectrum[k].amplitude : 0.f;
      const float len = std::sqrt(re[k] * re[k] + im[k] * im[k]);
      re[k] /= len;
      im[k] /= len;
    }
    const long blockEnd = std::min(count, blockStart + kBlock);
    for (long i = blockStart; i < blockEnd; ++i, ++frame) {
      float env = level;
      level *= decayFactor;
      if (i < attackEnd) env *= SmoothStep(static_cast<float>(i) / static_cast<float>(attackEnd));
      if (i > releaseStart) env *= SmoothStep(static_cast<float>(count - i) / static_cast<float>(count - releaseStart));
      float sample = 0.f;
      for (std::size_t k = 0; k < kPartials; ++k) {
        sample += amp[k] * im[k];
        const float r = re[k] * stepRe[k] - im[k] * stepIm[k];
        im[k] = re[k] * stepIm[k] + im[k] * stepRe[k];
        re[k] = r;
      }
      sample *= env;
      if (loop_) {
        if (frame >= frames_) frame = 0;
      } else if (frame < 0 || frame >= frames_) {
        continue;
      }
      left_[static_cast<std::size_t>(frame)] += sample * gl;
      right_[static_cast<std::size_t>(frame)] += sample * gr;
    }
  }
}

void SynthBuffer::Noise(double start, double length, float amplitude, float decay, float cutoffHz, unsigned seed,
                        float pan) {
  float gl = 0, gr = 0;
  PanGains(pan, gl, gr);
  const long first = static_cast<long>(start * rate_);
  const long count = static_cast<long>(length * rate_);
  const float alpha = 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(rate_));
  std::uint32_t state = seed * 2654435761u + 1u;
  float filtered = 0.f;
  for (long i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;  // a fixed generator: the same sound every run
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    filtered += alpha * (white - filtered);
    const float t = static_cast<float>(i) / static_cast<float>(rate_);
    const float env = amplitude * std::min(1.f, t / 0.002f) * std::exp(-t / decay);
    Add(first + i, filtered * env * gl, filtered * env * gr);
  }
}

void SynthBuffer::PingPongDelay(double seconds, float feedback, float mix) {
  const long lag = static_cast<long>(seconds * rate_);
  if (lag <= 0 || lag >= frames_) return;
  std::vector<float> wetL(left_.size(), 0.f), wetR(right_.size(), 0.f);
  // A looping buffer goes round twice so the echoes of its end land on its start.
  const int passes = loop_ ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (long i = 0; i < frames_; ++i) {
      const long from = i - lag;
      if (from < 0 && !(loop_ && pass > 0)) continue;
      const std::size_t j = static_cast<std::size_t>((from + frames_) % frames_);
      const std::size_t k = static_cast<std::size_t>(i);
      wetL[k] = feedback * (right_[j] + wetR[j]);
      wetR[k] = feedback * (left_[j] + wetL[j]);
    }
  }
  for (std::size_t k = 0; k < left_.size(); ++k) {
    left_[k] += mix * wetL[k];
    right_[k] += mix * wetR[k];
  }
}

void SynthBuffer::LowPass(float cutoffHz) {
  const float alpha = 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(rate_));
  for (auto* channel : {&left_, &right_}) {
    float y = 0.f;
    // A looping buffer is run through once first, so the filter enters the start in the
    // state its end leaves it in and the seam stays smooth.
    if (loop_) {
      for (float x : *channel) y += alpha * (x - y);
    }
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
  const float gain = loudest > 0.f ? peak / loudest : 0.f;
  auto convert = [gain](float v) {
    const float scaled = std::clamp(v * gain, -1.f, 1.f) * 32767.f;
    return static_cast<std::int16_t>(scaled + (scaled < 0.f ? -0.5f : 0.5f));
  };
  // Buffers rendered at a lower rate are brought to the clip rate by linear interpolation;
  // a loop interpolates across its seam into its own start.
  const long outFrames = static_cast<long>(static_cast<double>(frames_) * kClipRate / rate_);
  clip->samples.resize(static_cast<std::size_t>(outFrames) * 2);
  const double step = static_cast<double>(rate_) / kClipRate;
  for (long i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * step;
    const long a = static_cast<long>(pos);
    long b = a + 1;
    if (b >= frames_) b = loop_ ? 0 : frames_ - 1;
    const float frac = static_cast<float>(pos - static_cast<double>(a));
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    clip->samples[2 * static_cast<std::size_t>(i)] = convert(left_[ia] + (left_[ib] - left_[ia]) * frac);
    clip->samples[2 * static_cast<std::size_t>(i) + 1] = convert(right_[ia] + (right_[ib] - right_[ia]) * frac);
  }
  return clip;
}

}  // namespace app
