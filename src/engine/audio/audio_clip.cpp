#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/audio/audio_decoding.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr const char* kCategory = "engine";

struct Library {
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  // Names already looked for in vain: looked for and logged once only.
  std::set<std::string, std::less<>> missing;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool IsWav(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// WAV through SDL itself, which needs no open device, so the silent mixer still knows its clips.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, AudioClip& clip, std::string& error) {
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source || !SDL_LoadWAV_RW(source, 1, &wavFormat, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  const bool converted =
      ConvertToClipFormat(buffer, length, wavFormat.format, wavFormat.channels, wavFormat.freq, clip.samples, error);
  SDL_FreeWAV(buffer);
  return converted;
}

AudioClipPtr LoadClipFile(const std::string& path, const std::string& name) {
  std::vector<std::uint8_t> bytes;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  std::string error = "cannot read the file";
  if (ReadFile(path, bytes)) {
    if (IsWav(bytes)) {
      if (DecodeWav(bytes, *clip, error)) return clip;
    } else if (const float seconds = OggStreamLength(bytes); seconds > 0) {
      // No Ogg decoder (no game sound is one): nothing is heard, but the clip lasts as long as it should.
      LogWarning(kCategory, "the sound '{}' is Ogg, which is not decoded; it plays silently", path);
      clip->declaredLength = seconds;
      return clip;
    } else {
      error = "not a WAV or Ogg file";
    }
  }
  LogWarning(kCategory, "cannot load the sound '{}': {}", path, error);
  return nullptr;
}

}  // namespace

AudioClipPtr AudioClip::FromFloatSamples(std::string name, const std::vector<float>& floatSamples, int channels,
                                         int sampleRate) {
  std::vector<float> clamped(floatSamples.size());
  std::transform(floatSamples.begin(), floatSamples.end(), clamped.begin(),
                 [](float v) { return std::clamp(v, -1.f, 1.f); });
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  std::string error;
  if (channels < 1 || channels > 2 || sampleRate <= 0 ||
      !ConvertToClipFormat(reinterpret_cast<const std::uint8_t*>(clamped.data()), clamped.size() * sizeof(float),
                           AUDIO_F32SYS, channels, sampleRate, clip->samples, error)) {
    LogError(kCategory, "cannot make the clip '{}' ({} channels at {} Hz): {}", clip->name, channels, sampleRate,
             error.empty() ? "unsupported format" : error);
    return nullptr;
  }
  return clip;
}

void AudioClipLibrary::Register(AudioClipPtr clip) {
  if (!clip) return;
  Library& library = TheLibrary();
  library.missing.erase(clip->name);
  library.clips.insert_or_assign(clip->name, std::move(clip));
}

AudioClipPtr AudioClipLibrary::Find(const std::string& name) {
  Library& library = TheLibrary();
  if (const auto it = library.clips.find(name); it != library.clips.end()) return it->second;
  if (library.missing.contains(name)) return nullptr;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::string path = Application::assetPath() + "/" + name + extension;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    AudioClipPtr clip = LoadClipFile(path, name);
    if (clip) {
      library.clips.emplace(name, clip);
    } else {
      library.missing.insert(name);
    }
    return clip;
  }
  LogWarning(kCategory, "no sound named '{}' (looked for .wav and .ogg in '{}')", name, Application::assetPath());
  library.missing.insert(name);
  return nullptr;
}

void AudioClipLibrary::Clear() {
  Library& library = TheLibrary();
  library.clips.clear();
  library.missing.clear();
}

namespace {

// One clip's samples in the making, shared by the clip and the worker.
struct ClipJob {
  std::function<void(std::stop_token, std::vector<std::int16_t>&, AudioStreamOpener&)> make;
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<std::int16_t> samples;
  AudioStreamOpener stream;
};

// Makes the clips one after another on one thread, in the order they were asked for:
// synthesis needs a few float buffers at a time, not one set per sound.
class ClipWorker {
 public:
  static ClipWorker& Get() {
    static ClipWorker worker;
    return worker;
  }

  void Add(std::shared_ptr<ClipJob> job) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    wake_.notify_one();
  }

  // Stops the clip in the making, joins the thread and finishes the waiting jobs without
  // samples, so that nobody waits for them. A later Add starts a new thread.
  void Stop() {
    std::jthread stopping;
    std::deque<std::shared_ptr<ClipJob>> unmade;
    {
      const std::lock_guard lock(mutex_);
      stopping = std::move(thread_);
    }
    stopping.request_stop();
    if (stopping.joinable()) stopping.join();
    {
      const std::lock_guard lock(mutex_);
      unmade.swap(queue_);
    }
    for (const auto& job : unmade) {
      const std::lock_guard lock(job->mutex);
      job->done = true;
      job->finished.notify_all();
    }
  }

 private:
  void Run(std::stop_token stop) {
    for (;;) {
      std::shared_ptr<ClipJob> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !queue_.empty(); });
        if (stop.stop_requested()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      // Quitting stops the clip being made as well.
      const std::stop_callback quitting(stop, [&job] { job->stop.request_stop(); });
      std::vector<std::int16_t> samples;
      AudioStreamOpener stream;
      if (!job->stop.stop_requested()) job->make(job->stop.get_token(), samples, stream);
      // Stopped half-way: no half a sound.
      if (stop.stop_requested()) {
        samples.clear();
        stream = nullptr;
      }
      const std::lock_guard lock(job->mutex);
      job->samples = std::move(samples);
      job->stream = std::move(stream);
      job->done = true;
      job->finished.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::shared_ptr<ClipJob>> queue_;
  // Last, so it is the first to go: its destructor stops the loop and joins it while the
  // queue is still there.
  std::jthread thread_;
};

}  // namespace

// Owned by the clip (and its copies): when the last of them goes, the work is not wanted.
struct AudioClip::BackgroundWork {
  std::shared_ptr<ClipJob> job = std::make_shared<ClipJob>();
  bool asked = false;
  void Ask() {
    if (asked) return;
    asked = true;
    ClipWorker::Get().Add(job);
  }
  BackgroundWork() = default;
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork() { job->stop.request_stop(); }
};

bool AudioClip::askedToMake() const { return work_ && work_->asked; }

void AudioClip::StopBackgroundWork() { ClipWorker::Get().Stop(); }

AudioClipPtr AudioClip::InBackground(std::string name, float seconds, bool firstUse, Filler make) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->declaredLength = seconds;
  clip->work_ = std::make_shared<BackgroundWork>();
  clip->work_->job->make = std::move(make);
  if (!firstUse) clip->work_->Ask();
  return clip;
}

AudioClipPtr AudioClip::MakeInBackground(std::string name, float seconds, Maker make, bool firstUse) {
  return InBackground(std::move(name), seconds, firstUse,
                      [make = std::move(make)](std::stop_token stop, std::vector<std::int16_t>& samples,
                                               AudioStreamOpener&) { samples = make(stop); });
}

AudioClipPtr AudioClip::StreamInBackground(std::string name, float seconds, StreamMaker prepare, bool firstUse) {
  AudioClipPtr clip =
      InBackground(std::move(name), seconds, firstUse,
                   [prepare = std::move(prepare)](std::stop_token stop, std::vector<std::int16_t>&,
                                                  AudioStreamOpener& stream) { stream = prepare(stop); });
  clip->streamed_ = true;
  return clip;
}

bool AudioClip::ready() {
  if (!work_) return true;
  work_->Ask();
  {
    ClipJob& job = *work_->job;
    const std::lock_guard lock(job.mutex);
    if (!job.done) return false;
    samples = std::move(job.samples);
    openStream = std::move(job.stream);
  }
  work_.reset();
  return true;
}

void AudioClip::WaitUntilReady() {
  if (!work_) return;
  work_->Ask();
  {
    ClipJob& job = *work_->job;
    std::unique_lock lock(job.mutex);
    job.finished.wait(lock, [&job] { return job.done; });
  }
  (void)ready();
}

}  // namespace engine
