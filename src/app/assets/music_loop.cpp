#include "app/assets/music_loop.h"

// Like the synthesiser, too slow unoptimised for the builds the tests run in.
#ifndef __clang__
#pragma GCC optimize("O2")
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace app {
namespace {

// Frames synthesised at a time: small enough to live on the stream, a few callbacks' worth.
constexpr long kBlock = 256;
// Frames over which the filter started from silence is expected to meet the one started from
// the loop's own end (each step takes three quarters of the way).
constexpr long kSettle = 4096;

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

// One time through the loop: the notes, the echo and the filter, a block at a time. The
// sums are taken in the order the whole loop would take them (notes in their order, then the
// echo over the dry signal, then the filter), so a block is what the same frames of the whole
// loop would be, bit for bit.
struct MusicLoop::Run {
  explicit Run(const MusicLoop& loop)
      : loop(loop),
        parts(loop.parts_),
        echoLeft(static_cast<std::size_t>(loop.lag_), 0.f),
        echoRight(static_cast<std::size_t>(loop.lag_), 0.f) {}

  // Back to the loop's start, with what its end leaves there.
  void Restart() {
    std::copy(loop.parts_.begin(), loop.parts_.end(), parts.begin());
    std::copy(loop.echoLeft_.begin(), loop.echoLeft_.end(), echoLeft.begin());
    std::copy(loop.echoRight_.begin(), loop.echoRight_.end(), echoRight.begin());
    head = 0;
    filterLeft = loop.filterLeft_;
    filterRight = loop.filterRight_;
    position = 0;
  }

  // The next `n` frames (at most kBlock, not past the loop's end), filtered; the signal
  // before the filter too when asked.
  void Block(long n, float* left, float* right, float* dryLeftOut = nullptr, float* dryRightOut = nullptr) {
    std::fill_n(dryLeft.begin(), n, 0.f);
    std::fill_n(dryRight.begin(), n, 0.f);
    const long end = position + n;
    for (Part& part : parts) {
      const long from = std::max(position, part.begin), to = std::min(end, part.end);
      if (from < to)
        part.voice.AddTo(&dryLeft[static_cast<std::size_t>(from - position)],
                         &dryRight[static_cast<std::size_t>(from - position)], to - from);
    }
    // In locals, and the outputs restricted: otherwise every store to them might change
    // the echo or the filter, which would go through memory each frame. The same sums.
    const float feedback = loop.feedback_, mix = loop.mix_, alpha = loop.alpha_;
    const std::size_t lag = echoLeft.size();
    float* __restrict ringLeft = echoLeft.data();
    float* __restrict ringRight = echoRight.data();
    float* __restrict outLeft = left;
    float* __restrict outRight = right;
    const float* __restrict inLeft = dryLeft.data();
    const float* __restrict inRight = dryRight.data();
    float* __restrict beforeLeft = dryLeftOut;
    float* __restrict beforeRight = dryRightOut;
    std::size_t at = head;
    float yLeft = filterLeft, yRight = filterRight;
    for (long f = 0; f < n; ++f) {
      const auto i = static_cast<std::size_t>(f);
      // Each side repeats the other, dry and echoed, `lag` frames later.
      const float wetLeft = feedback * ringRight[at];
      const float wetRight = feedback * ringLeft[at];
      ringLeft[at] = inLeft[i] + wetLeft;
      ringRight[at] = inRight[i] + wetRight;
      if (++at == lag) at = 0;
      const float x = inLeft[i] + mix * wetLeft;
      const float y = inRight[i] + mix * wetRight;
      if (beforeLeft) {
        beforeLeft[i] = x;
        beforeRight[i] = y;
      }
      yLeft += alpha * (x - yLeft);
      yRight += alpha * (y - yRight);
      outLeft[i] = yLeft;
      outRight[i] = yRight;
    }
    head = at;
    filterLeft = yLeft;
    filterRight = yRight;
    position = end;
  }

  // The echo's last `lag` frames, oldest first.
  void EchoTail(std::vector<float>& left, std::vector<float>& right) const {
    left.resize(echoLeft.size());
    right.resize(echoRight.size());
    for (std::size_t i = 0; i < echoLeft.size(); ++i) {
      left[i] = echoLeft[(head + i) % echoLeft.size()];
      right[i] = echoRight[(head + i) % echoRight.size()];
    }
  }

  const MusicLoop& loop;
  std::vector<Part> parts;
  std::vector<float> echoLeft, echoRight;
  std::size_t head = 0;
  float filterLeft = 0, filterRight = 0;
  long position = 0;
  std::array<float, kBlock> dryLeft{}, dryRight{};
};

// What the first time through leaves for the second to catch up with. The second starts
// from the end's echoes, the first from silence; what the end left comes round `feedback`
// quieter each time and is below a float's resolution after some lags (the game's music:
// the two runs were seen to meet 23.5 lags in, where it was 2^-35.6 of itself). So the first
// keeps the echo as it is at a block boundary past that point and the filter's state after
// each of the following blocks; once the second has the same echo there and then the same
// filter state, bit for bit, it would repeat the first from there on and can stop.
struct MusicLoop::Meeting {
  explicit Meeting(const MusicLoop& loop) {
    // Lags until what the end left is 2^-40 of itself.
    const float feedback = std::abs(loop.feedback_);
    const long lags = feedback <= 0.f  ? 1
                      : feedback < 1.f ? static_cast<long>(std::ceil(-40.f * std::log(2.f) / std::log(feedback)))
                                       : -1;
    const long at =
        lags > 0 && lags < loop.frames_ / loop.lag_ ? (lags * loop.lag_ + kBlock - 1) / kBlock * kBlock : -1;
    // Past the frames filtered again for the level, and with the filter's blocks within the loop.
    if (at >= kSettle && at + kSettle <= loop.frames_) check = at;
  }

  // Pass one: the echo at `check`, the filter's state after each block of the next kSettle
  // frames, the loudest of each of those blocks and of the rest, and the state at the end.
  void Record(const Run& run, long at, long n, const float* left, const float* right) {
    if (check < 0) return;
    const long end = at + n;
    if (end == check) {
      echoLeft = run.echoLeft;
      echoRight = run.echoRight;
    } else if (end > check) {
      float loudest = 0.f;
      for (long f = 0; f < n; ++f) {
        const auto i = static_cast<std::size_t>(f);
        loudest = std::max(std::max(loudest, std::abs(left[i])), std::abs(right[i]));
      }
      if (end <= check + kSettle) {
        states.push_back({run.filterLeft, run.filterRight, loudest});
      } else {
        restPeak = std::max(restPeak, loudest);
      }
    }
    endLeft = run.filterLeft;
    endRight = run.filterRight;
  }

  // Pass two, after its block ending at `end`: true once it has caught up with pass one,
  // with `peak` raised to pass one's loudest from there to the end.
  bool CaughtUp(const Run& run, long end, float peak[2]) {
    if (check < 0 || end < check) return false;
    if (end == check) {
      echoMet = SameBits(run.echoLeft, echoLeft) && SameBits(run.echoRight, echoRight);
      return false;
    }
    const auto block = static_cast<std::size_t>((end - check) / kBlock - 1);
    if (!echoMet || block >= states.size()) return false;
    const State& state = states[block];
    if (!SameBits(run.filterLeft, state.left) || !SameBits(run.filterRight, state.right)) return false;
    float later = restPeak;
    for (std::size_t b = block + 1; b < states.size(); ++b) later = std::max(later, states[b].loudest);
    // Per channel would do as well: the level is the loudest of both.
    peak[0] = std::max(peak[0], later);
    peak[1] = std::max(peak[1], later);
    return true;
  }

  static bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](float x, float y) { return SameBits(x, y); });
  }
  static bool SameBits(float a, float b) { return app::SameBits(a, b); }

  struct State {
    float left, right, loudest;
  };
  long check = -1;  // the block boundary where the echoes are compared; -1: no catching up
  std::vector<float> echoLeft, echoRight;
  std::vector<State> states;
  float restPeak = 0.f;
  float endLeft = 0.f, endRight = 0.f;
  bool echoMet = false;
};

long MusicLoop::FramesOf(const Score& score) {
  if (score.rate <= 0) return 0;
  const auto frames = static_cast<long>(score.seconds * score.rate);
  return static_cast<long>(static_cast<double>(frames) * SynthBuffer::kClipRate / score.rate);
}

std::shared_ptr<MusicLoop> MusicLoop::Arrange(const Score& score) {
  auto loop = std::make_shared<MusicLoop>();
  loop->rate_ = score.rate;
  loop->frames_ = static_cast<long>(score.seconds * score.rate);
  loop->lag_ = static_cast<long>(score.echoSeconds * score.rate);
  if (loop->frames_ <= 0 || score.rate <= 0 || score.rate > SynthBuffer::kClipRate || loop->lag_ <= 0 ||
      loop->lag_ >= loop->frames_) {
    return nullptr;
  }
  loop->clipFrames_ = FramesOf(score);
  loop->feedback_ = score.echoFeedback;
  loop->mix_ = score.echoMix;
  loop->alpha_ = OnePoleAlpha(score.lowPassHz, score.rate);
  const long frames = loop->frames_;
  for (const SynthNote& note : score.notes) {
    SynthVoice voice(note, score.rate);
    const long start = ((static_cast<long>(note.start * score.rate) % frames) + frames) % frames;
    const long count = voice.count();
    if (count > frames) return nullptr;
    if (count <= 0) continue;
    if (start + count <= frames) {
      loop->parts_.push_back({start, start + count, voice});
      continue;
    }
    SynthVoice tail = voice;
    tail.Skip(frames - start);
    loop->parts_.push_back({0, start + count - frames, tail});
    loop->parts_.push_back({start, frames, voice});
  }
  loop->echoLeft_.assign(static_cast<std::size_t>(loop->lag_), 0.f);
  loop->echoRight_.assign(static_cast<std::size_t>(loop->lag_), 0.f);
  return loop;
}

// The times through the loop that prepare it, on one run and one set of block buffers.
struct MusicLoop::Passes {
  Passes(MusicLoop& loop, std::stop_token stop) : loop(loop), run(loop), stop(std::move(stop)) {}

  // Each block, while `each(at, n)` says so; false once `stop` asks.
  template <class Each>
  bool Through(Each&& each) {
    for (long at = 0; at < loop.frames_; at += kBlock) {
      if (stop.stop_requested()) return false;
      const long n = std::min(kBlock, loop.frames_ - at);
      run.Block(n, left.data(), right.data(), dryLeft.data(), dryRight.data());
      if (!each(at, n)) break;
    }
    return true;
  }

  // First time through, from silence: what the echo carries from the end round to the start,
  // and where the second time may stop.
  bool FirstTime(Meeting& meeting) {
    if (!Through([&](long at, long n) {
          meeting.Record(run, at, n, left.data(), right.data());
          return true;
        })) {
      return false;
    }
    run.EchoTail(loop.echoLeft_, loop.echoRight_);
    return true;
  }

  // Second time, with those echoes: the state the filter leaves at the end, which is the state
  // the loop starts in. The filter ran from silence meanwhile; where the two meet, bit for bit,
  // everything after is the same, so only the first frames are filtered again for the level.
  // Once the second time is the first, bit for bit (the echo and the filter both), the rest of
  // it is known from the first.
  bool SecondTime(Meeting& meeting) {
    run.Restart();
    for (int c = 0; c < 2; ++c) {
      settleDry[c].reserve(kSettle);
      settleOut[c].reserve(kSettle);
    }
    bool caughtUp = false;
    if (!Through([&](long at, long n) {
          if (at >= kSettle) {
            for (long f = 0; f < n; ++f) {
              const auto i = static_cast<std::size_t>(f);
              laterPeak[0] = std::max(laterPeak[0], std::abs(left[i]));
              laterPeak[1] = std::max(laterPeak[1], std::abs(right[i]));
            }
          } else {
            KeepSettling(at, n);
          }
          caughtUp = meeting.CaughtUp(run, at + n, laterPeak);
          return !caughtUp;
        })) {
      return false;
    }
    loop.filterLeft_ = caughtUp ? meeting.endLeft : run.filterLeft;
    loop.filterRight_ = caughtUp ? meeting.endRight : run.filterRight;
    return true;
  }

  // Keeps a block of the first kSettle frames, before and after the filter.
  void KeepSettling(long at, long n) {
    for (long f = 0; f < n; ++f) {
      const auto i = static_cast<std::size_t>(f);
      const float dry[2] = {dryLeft[i], dryRight[i]}, out[2] = {left[i], right[i]};
      for (int c = 0; c < 2; ++c) {
        if (at + f < kSettle) {
          settleDry[c].push_back(dry[c]);
          settleOut[c].push_back(out[c]);
        } else {
          laterPeak[c] = std::max(laterPeak[c], std::abs(out[c]));
        }
      }
    }
  }

  // The loop's loudest sample and its first frame, filtering the kept frames again from the
  // loop's own start state until they meet what the second time gave; false when a channel
  // does not meet within them.
  bool LevelFromSettling(float& peak) {
    peak = 0.f;
    bool met = true;
    float* first[2] = {&loop.firstLeft_, &loop.firstRight_};
    const float start[2] = {loop.filterLeft_, loop.filterRight_};
    for (int c = 0; c < 2; ++c) {
      float y = start[c];
      bool channelMet = false;
      for (std::size_t i = 0; i < settleDry[c].size(); ++i) {
        y += loop.alpha_ * (settleDry[c][i] - y);
        if (i == 0) *first[c] = y;
        peak = std::max(peak, std::abs(y));
        if (SameBits(y, settleOut[c][i])) {
          for (std::size_t j = i; j < settleOut[c].size(); ++j) peak = std::max(peak, std::abs(settleOut[c][j]));
          peak = std::max(peak, laterPeak[c]);
          channelMet = true;
          break;
        }
      }
      met = met && channelMet;
    }
    return met;
  }

  // Not met in time (a very low cutoff): a third time through, as it will play.
  bool ThirdTime(float& peak) {
    run.Restart();
    peak = 0.f;
    return Through([&](long at, long n) {
      if (at == 0) {
        loop.firstLeft_ = left[0];
        loop.firstRight_ = right[0];
      }
      for (long f = 0; f < n; ++f) {
        const auto i = static_cast<std::size_t>(f);
        peak = std::max(std::max(peak, std::abs(left[i])), std::abs(right[i]));
      }
      return true;
    });
  }

  MusicLoop& loop;
  Run run;
  std::stop_token stop;
  std::array<float, kBlock> left{}, right{}, dryLeft{}, dryRight{};
  std::vector<float> settleDry[2], settleOut[2];
  float laterPeak[2] = {0.f, 0.f};
};

std::shared_ptr<const MusicLoop> MusicLoop::Prepare(const Score& score, std::stop_token stop) {
  std::shared_ptr<MusicLoop> loop = Arrange(score);
  if (!loop) return nullptr;
  Passes passes(*loop, std::move(stop));
  Meeting meeting(*loop);
  if (!passes.FirstTime(meeting) || !passes.SecondTime(meeting)) return nullptr;
  float peak = 0.f;
  if (!passes.LevelFromSettling(peak) && !passes.ThirdTime(peak)) return nullptr;
  loop->gain_ = peak > 0.f ? score.peak / peak : 0.f;
  return loop;
}

// Plays the loop at the clip rate: each clip frame interpolates between the two loop frames
// around it, the last one into the loop's own first frame.
class MusicLoop::Stream : public engine::AudioStream {
 public:
  Stream(std::shared_ptr<const MusicLoop> loop, bool repeat)
      : keep_(std::move(loop)), loop_(*keep_), run_(loop_), repeat_(repeat) {
    run_.Restart();
  }

  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    const double step = static_cast<double>(loop_.rate_) / SynthBuffer::kClipRate;
    std::size_t written = 0;
    for (; written < frames; ++written, ++clipFrame_) {
      if (clipFrame_ == loop_.clipFrames_) {
        if (!repeat_) break;
        run_.Restart();
        clipFrame_ = 0;
        base_ = 0;
        held_ = 0;
      }
      const double pos = static_cast<double>(clipFrame_) * step;
      const long a = static_cast<long>(pos);
      const bool seam = a + 1 >= loop_.frames_;
      while ((seam ? a : a + 1) >= base_ + held_) Refill();
      const auto ia = static_cast<std::size_t>(a - base_);
      const float leftA = left_[ia], rightA = right_[ia];
      const float leftB = seam ? loop_.firstLeft_ : left_[ia + 1];
      const float rightB = seam ? loop_.firstRight_ : right_[ia + 1];
      const float frac = static_cast<float>(pos - static_cast<double>(a));
      out[2 * written] = ClipSample(leftA + (leftB - leftA) * frac, loop_.gain_);
      out[2 * written + 1] = ClipSample(rightA + (rightB - rightA) * frac, loop_.gain_);
    }
    return written;
  }
  // Every time through starts from the same state: what the loop's end leaves at its start.
  [[nodiscard]] std::size_t period() const override {
    return repeat_ ? static_cast<std::size_t>(loop_.clipFrames_) : 0;
  }

 private:
  // Keeps the last frame held (the next clip frame may still need it) and makes a block more.
  void Refill() {
    if (held_ > 0) {
      const auto last = static_cast<std::size_t>(held_ - 1);
      left_[0] = left_[last];
      right_[0] = right_[last];
      base_ += held_ - 1;
      held_ = 1;
    }
    const long n = std::min(kBlock, loop_.frames_ - run_.position);
    run_.Block(n, &left_[static_cast<std::size_t>(held_)], &right_[static_cast<std::size_t>(held_)]);
    held_ += n;
  }

  std::shared_ptr<const MusicLoop> keep_;
  const MusicLoop& loop_;
  Run run_;
  bool repeat_;
  long clipFrame_ = 0;
  // Loop frames [base_, base_ + held_) made and not yet passed.
  long base_ = 0, held_ = 0;
  std::array<float, kBlock + 1> left_{}, right_{};
};

std::unique_ptr<engine::AudioStream> MusicLoop::Open(bool loop) const {
  return std::make_unique<Stream>(shared_from_this(), loop);
}

}  // namespace app
