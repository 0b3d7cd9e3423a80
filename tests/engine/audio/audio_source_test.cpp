/*
 * Drives AudioSource through AudioModule on SDL's dummy device, in silent mode, and with clips
 * whose samples or streams are prepared in the background. The tests call the source, step the
 * engine where a change is applied per frame, and read the result back through ChannelsOf. The
 * source's own clip and its one-shots take separate channels: isPlaying follows the clip alone,
 * while playCount counts both. Background clips are held back by promises instead of sleeps, so a
 * test decides exactly when a waiting channel may start.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

AudioClipPtr SilentClip(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // The cast cuts to whole frames before multiplying by the channel count, so the clip never ends
  // in half a frame. One second gives 44100 frames, or 88200 samples.
  clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * AudioClip::kChannels, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The driver is chosen before AddModule, because the module picks its device when it is added.
  // The final 0 in setenv leaves a driver that is already set in place.
  explicit AudioSourceTest(bool silent = false) {
    // Never a real sound card, even when run by hand outside ctest.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = engine.AddModule(std::make_unique<AudioModule>(AudioModule::Options{.startSilent = silent}));
    source = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
  }
  // Mixer volumes run from 0 to 128, listed in the order of ChannelsOf. Tests compare the whole
  // list, so a missing or extra channel fails as well.
  [[nodiscard]] std::vector<int> Volumes() const {
    std::vector<int> volumes;
    for (const auto& channel : audio->ChannelsOf(*source)) volumes.push_back(channel.mixerVolume);
    return volumes;
  }

  Engine engine{std::make_unique<VirtualBackend>()};
  // The engine owns the module and, through its scene, the source; these two pointers are borrowed
  // and last only as long as it does.
  AudioModule* audio = nullptr;
  AudioSource* source = nullptr;
  // Long enough that the dummy device, which plays in real time, never reaches the end.
  AudioClipPtr music = SilentClip("music", 60.f);
  AudioClipPtr click = SilentClip("click", 30.f);
  AudioClipPtr blast = SilentClip("blast", 30.f);
};

TEST_F(AudioSourceTest, PlaysTheClipAndOverlappingOneShots) {
  ASSERT_FALSE(audio->silent());
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click);
  source->PlayOneShot(blast, 0.5f);
  EXPECT_EQ(source->playCount(), 3);
  EXPECT_EQ(source->lastClipName(), "blast");
  EXPECT_TRUE(source->isPlaying());
  // Full volume is 128, and the one-shot scale of 0.5 gives 64.
  EXPECT_EQ(Volumes(), (std::vector<int>{128, 128, 64}));

  // Play again restarts the clip on its own; one-shots carry on.
  source->Play();
  EXPECT_EQ(source->playCount(), 4);
  EXPECT_EQ(source->lastClipName(), "music");
  // Three and not four: the second Play replaces the clip's channel instead of adding one.
  EXPECT_EQ(audio->ChannelsOf(*source).size(), 3u);

  // No clip: nothing plays and nothing is counted.
  source->PlayOneShot(nullptr);
  source->clip = nullptr;
  source->Play();
  EXPECT_EQ(source->playCount(), 4);
  EXPECT_EQ(source->lastClipName(), "music");
}

TEST_F(AudioSourceTest, MuteAndVolumeAreAppliedEveryFrame) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(click, 0.5f);
  source->mute = true;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(source->isPlaying());  // muted is still playing, just not heard

  source->mute = false;
  source->volume = 0.25f;
  engine.Step();
  // Source volume and one-shot scale multiply: 128 * 0.25 = 32 for the clip and 128 * 0.25 * 0.5 =
  // 16 for the one-shot. The one-shot's scale has to survive the mute for this to hold.
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentFromTheFirstSample) {
  source->mute = true;
  source->PlayOneShot(click);
  // No Step comes before this check, so the mute must be applied as the sound starts and not on
  // the next frame.
  EXPECT_EQ(Volumes(), (std::vector<int>{0}));
  EXPECT_EQ(source->playCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsAndStopEndsEverything) {
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click);
  source->Pause();
  // The one-shot is still running here, yet isPlaying is false because it looks only at the
  // source's own clip. Pause likewise holds channel entry 0, the clip, and leaves entry 1 alone.
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 2u);
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].paused);
  EXPECT_FALSE(audio->ChannelsOf(*source)[1].paused);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].paused);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
}

TEST_F(AudioSourceTest, SourcesKeepToTheirOwnChannels) {
  auto* other = engine.scene().CreateRoot("Music")->AddComponent<AudioSource>();
  other->clip = music;
  other->Play();
  source->PlayOneShot(click);
  source->mute = true;
  engine.Step();
  // Muting and later stopping one source must leave the other's channel at its full 128 and still
  // playing.
  EXPECT_EQ(Volumes(), (std::vector<int>{0}));
  ASSERT_EQ(audio->ChannelsOf(*other).size(), 1u);
  EXPECT_EQ(audio->ChannelsOf(*other)[0].mixerVolume, 128);
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsItsSounds) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(click);
  source->gameObject()->SetActive(false);
  // There is no Step after SetActive, so disabling has to stop the sounds at once.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectWakes) {
  // The object is built outside the scene so that its fields can be set before it wakes. AddRoot
  // then wakes it, and the pointer to the component stays valid because only ownership moves.
  auto tree = std::make_unique<GameObject>("Music");
  auto* awake = tree->AddComponent<AudioSource>();
  awake->clip = music;
  awake->loop = true;
  awake->playOnAwake = true;
  EXPECT_EQ(awake->playCount(), 0);
  engine.scene().AddRoot(std::move(tree));
  EXPECT_EQ(awake->playCount(), 1);
  EXPECT_TRUE(awake->isPlaying());
}

class SilentAudioSourceTest : public AudioSourceTest {
 protected:
  SilentAudioSourceTest() : AudioSourceTest(true) {}
};

TEST_F(SilentAudioSourceTest, CountsAndTimesClipsOnTheUnscaledClock) {
  ASSERT_TRUE(audio->silent());
  source->clip = SilentClip("jingle", 1.f);
  source->Play();
  source->PlayOneShot(click);
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_EQ(source->lastClipName(), "click");
  // Silent mode takes no mixer channels; what the source reports comes from counting and the
  // clock.
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
  EXPECT_TRUE(source->isPlaying());

  Time::timeScale = 0.f;  // a paused game does not hold the sound back
  engine.Advance(0.5);
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  engine.Advance(2.0);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  engine.Advance(0.4);
  EXPECT_TRUE(source->isPlaying());
  engine.Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioSourceTest, ALoopingClipPlaysUntilStopped) {
  source->clip = SilentClip("loop", 0.1f);
  source->loop = true;
  source->Play();
  // Five seconds are fifty lengths of this clip, so only looping can keep it playing.
  engine.Advance(5.0);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

// A clip made in the background whose maker holds until the test lets it finish.
class MadeLaterTest : public AudioSourceTest {
 protected:
  // 60 seconds at 44100 stereo frames are 5292000 samples, which the tests compare with what a
  // channel holds to show that nothing was cut.
  static constexpr std::size_t kSamples = 60 * AudioClip::kSampleRate * AudioClip::kChannels;

  MadeLaterTest() {
    // The lambda keeps its own shared future, which unlike a plain one can be copied, and so does
    // not refer back to the fixture.
    made = AudioClip::MakeInBackground("made", 60.f, [done = done.get_future().share()](std::stop_token) {
      done.wait();
      return std::vector<std::int16_t>(kSamples, 100);
    });
  }
  ~MadeLaterTest() override {
    // A test that fails before Finish would leave the maker waiting on the promise, so it is
    // released here. The flag prevents a second set_value, which would throw.
    if (!finished) done.set_value();
  }
  void Finish() {
    finished = true;
    done.set_value();
    // Waiting here means the samples exist before the next Step, so the result does not depend on
    // thread timing.
    made->WaitUntilReady();
  }

  std::promise<void> done;
  bool finished = false;
  AudioClipPtr made;
};

TEST_F(MadeLaterTest, AClipStillBeingMadeHoldsItsChannelAndLoopsWholeOnceItIsThere) {
  ASSERT_FALSE(audio->silent());
  EXPECT_FALSE(made->ready());
  // The length is the one given to MakeInBackground, so it is known before any sample exists.
  EXPECT_FLOAT_EQ(made->length(), 60.f);
  source->clip = made;
  source->loop = true;
  source->Play();
  engine.Step();
  EXPECT_TRUE(source->isPlaying()) << "asked for, it counts as playing while it waits";
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  const int channel = audio->ChannelsOf(*source)[0].channel;
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].waiting) << "nothing to play yet";
  // A sound meanwhile takes another channel, not the one held.
  source->PlayOneShot(click);
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 2u);
  EXPECT_NE(audio->ChannelsOf(*source)[1].channel, channel);

  Finish();
  engine.Step();
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 2u);
  const AudioModule::ChannelState looping = audio->ChannelsOf(*source)[0];
  // The same channel number shows that the clip started on the channel it had been holding.
  EXPECT_EQ(looping.channel, channel);
  EXPECT_FALSE(looping.waiting);
  EXPECT_EQ(looping.samples, kSamples) << "the whole loop, from its start";
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MadeLaterTest, PausedOrStoppedWhileWaitingItStartsPausedOrNotAtAll) {
  ASSERT_FALSE(audio->silent());
  source->clip = made;
  source->loop = true;
  source->Play();
  source->Pause();
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].paused);
  EXPECT_FALSE(source->isPlaying());
  auto* other = engine.scene().CreateRoot("Other")->AddComponent<AudioSource>();
  other->clip = made;
  other->Play();
  // Stopped while its clip is still being made, this source must give up its claim and not start
  // when the samples arrive.
  other->Stop();

  Finish();
  engine.Step();
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].waiting);
  // The pause asked for during the wait carries over: the channel has its samples but stays still
  // until UnPause.
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].paused);
  EXPECT_TRUE(audio->ChannelsOf(*other).empty());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].paused);
}

// Effects are made on first play: one asked for before its samples exist holds a channel,
// counts as sounding, and once they are there plays whole from its start, not cut, not lost.
TEST_F(MadeLaterTest, AOneShotAskedForBeforeItsSamplesExistPlaysWholeOnceTheyAre) {
  ASSERT_FALSE(audio->silent());
  source->PlayOneShot(made, 0.5f);
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  const AudioModule::ChannelState held = audio->ChannelsOf(*source)[0];
  EXPECT_EQ(held.mixerVolume, 64);
  // isSounding also covers one-shots, which isPlaying leaves out.
  EXPECT_TRUE(source->isSounding());
  engine.Step();
  engine.Step();
  EXPECT_TRUE(held.waiting) << "nothing to play yet";
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u) << "still waiting, not dropped";

  Finish();
  engine.Step();
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  // It starts on the channel held since the request, and the volume of 64 set then, half of 128,
  // still applies.
  EXPECT_EQ(audio->ChannelsOf(*source)[0].channel, held.channel);
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].waiting);
  EXPECT_EQ(audio->ChannelsOf(*source)[0].samples, kSamples) << "the whole sound, from its start";
  EXPECT_EQ(Volumes(), (std::vector<int>{64}));
  EXPECT_TRUE(source->isSounding());
}

// A sound made as it plays, endless; counts how often it was opened. Its streams share it,
// as the audio thread may read them until the module is gone.
struct Tone : std::enable_shared_from_this<Tone> {
  class Stream : public AudioStream {
   public:
    explicit Stream(std::shared_ptr<Tone> tone) : tone_(std::move(tone)) {}
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
      // A frame is one left and one right sample, hence twice the count. Read always fills the
      // whole request, so the stream never ends by itself.
      std::fill_n(out, 2 * frames, std::int16_t{1000});
      return frames;
    }

   private:
    std::shared_ptr<Tone> tone_;
  };
  AudioStreamOpener Opener() {
    // shared_from_this needs the Tone to be owned by a shared_ptr already, so tests create it with
    // make_shared. Each call of the opener counts as one start of playback and records whether a
    // loop was asked for.
    return [tone = shared_from_this()](bool loop) {
      tone->opens.fetch_add(1);
      tone->looping = loop;
      return std::make_unique<Stream>(tone);
    };
  }
  std::atomic<int> opens = 0;
  std::atomic<bool> looping = false;
};

TEST_F(AudioSourceTest, AStreamedClipPlaysOnAChannelOfItsOwnAndHoldsNoSamples) {
  ASSERT_FALSE(audio->silent());
  auto tone = std::make_shared<Tone>();
  AudioClipPtr streamed =
      AudioClip::StreamInBackground("tone", 24.f, [tone](std::stop_token) { return tone->Opener(); });
  EXPECT_TRUE(streamed->streamed());
  streamed->WaitUntilReady();
  EXPECT_TRUE(streamed->samples.empty());
  EXPECT_FLOAT_EQ(streamed->length(), 24.f);

  source->clip = streamed;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click, 0.5f);
  EXPECT_EQ(tone->opens, 1);
  EXPECT_TRUE(tone->looping);
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 2u);
  // The one-shot comes first in the list although it was started second, and its number lies in
  // the ordinary channel range. The streamed clip follows as entry 1, which is why the volumes
  // read 64, 128.
  EXPECT_LT(audio->ChannelsOf(*source)[0].channel, AudioModule::Options{}.channels)
      << "the effect on an effect channel";
  EXPECT_EQ(Volumes(), (std::vector<int>{64, 128}));

  source->mute = true;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{0, 0}));
  source->mute = false;
  source->volume = 0.25f;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{16, 32}));

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source)[1].paused);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // Play again starts it afresh from its beginning.
  source->Play();
  // A restart calls the opener again instead of rewinding the stream, so the count rises to 2.
  EXPECT_EQ(tone->opens, 2);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
  engine.Step();
}

TEST_F(AudioSourceTest, AStreamedClipAskedForBeforeItIsReadyOpensOnceItIs) {
  auto tone = std::make_shared<Tone>();
  std::promise<void> done;
  AudioClipPtr streamed =
      AudioClip::StreamInBackground("tone", 24.f, [tone, prepared = done.get_future().share()](std::stop_token) {
        prepared.wait();
        return tone->Opener();
      });
  source->clip = streamed;
  source->Play();
  engine.Step();
  EXPECT_TRUE(source->isPlaying());
  // The source already holds a channel and counts as playing, but the opener cannot run before the
  // preparation has returned it.
  EXPECT_EQ(tone->opens, 0);
  EXPECT_EQ(audio->ChannelsOf(*source).size(), 1u);
  done.set_value();
  streamed->WaitUntilReady();
  engine.Step();
  EXPECT_EQ(tone->opens, 1);
  // The source's loop flag was left unset, and the opener receives it as false.
  EXPECT_FALSE(tone->looping);
  EXPECT_TRUE(source->isPlaying());
}

TEST(BackgroundClipTest, AClipMadeOnFirstUseIsMadeWhenFirstAskedFor) {
  int made = 0;
  // The last argument puts off the making until the clip is asked for. The maker returns as many
  // samples as it has had runs, so the size shows which run supplied them.
  AudioClipPtr later = AudioClip::MakeInBackground(
      "later", 0.5f,
      [&made](std::stop_token) { return std::vector<std::int16_t>(static_cast<std::size_t>(++made), 0); }, true);
  // The worker makes clips in the order they were asked for: once this one is done, the
  // first would have been too, had it been asked for.
  AudioClipPtr now =
      AudioClip::MakeInBackground("now", 0.5f, [](std::stop_token) { return std::vector<std::int16_t>(2, 0); });
  now->WaitUntilReady();
  EXPECT_EQ(made, 0);
  EXPECT_FLOAT_EQ(later->length(), 0.5f);
  // Waiting counts as asking: it sets the maker going and blocks until its single run is over.
  later->WaitUntilReady();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(later->samples.size(), 1u);
}

TEST(BackgroundClipTest, AClipLetGoOfBeforeItIsMadeStopsItsMaker) {
  std::promise<void> started, stopped;
  AudioClipPtr clip = AudioClip::MakeInBackground("endless", 1.f, [&](std::stop_token stop) {
    started.set_value();
    while (!stop.stop_requested()) std::this_thread::yield();
    stopped.set_value();
    return std::vector<std::int16_t>{};
  });
  // Waiting for the start makes sure that the clip is dropped while its maker is running, not
  // while it is still queued.
  started.get_future().wait();
  // This releases the test's only reference, which has to request the stop that ends the maker's
  // loop.
  clip.reset();
  // A guard, not a timing: without the stop the maker would never return.
  EXPECT_EQ(stopped.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

}  // namespace
}  // namespace engine
