/*
 * Keeps a synthesised music loop in a file and streams it back. `KeyOf` hashes the score and the
 * running executable into a key. `Write` renders one time through the loop behind a header holding
 * that key and the length, under a temporary name that is renamed once complete. `Open` checks
 * size, tag, length and key before it hands out an opener, and the streams made by that opener
 * share one descriptor. `Open` and `Write` must agree on the `Header` layout and on `kFrameBytes`,
 * since both work on raw bytes.
 */
#include "app/assets/rendered_loop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace app {
namespace {

constexpr const char* kCategory = "audio";
constexpr std::array<char, 8> kMagic{'T', 'S', 'L', 'O', 'O', 'P', '0', '1'};
constexpr std::size_t kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

// What opens the file: its tag, the rendering's key and its length in clip frames.
struct Header {
  // The default equals the expected tag, so comparing it means something only after a full header
  // has been read over it.
  std::array<char, 8> magic = kMagic;
  std::uint64_t key = 0;
  std::uint64_t frames = 0;
};
// The struct is written as it lies in memory, in the machine's byte order. Three fields of 8 bytes
// make 24 with no padding; another size would move where the samples begin.
static_assert(sizeof(Header) == 24);

// FNV-1a, over the bytes of each value in turn.
class KeyHash {
 public:
  // `T` has to be a plain value without padding: a vector would add its pointers rather than its
  // contents. That is why `KeyOf` feeds notes in field by field.
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
  }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Owns the descriptor, hence no copies: a second owner would close it twice. Reads use `pread`,
// which leaves the file position alone, so several streams can share one object.
class LoopFile {
 public:
  LoopFile(int fd, long frames) : fd_(fd), frames_(frames) {}
  LoopFile(const LoopFile&) = delete;
  LoopFile& operator=(const LoopFile&) = delete;
  ~LoopFile() { ::close(fd_); }

  [[nodiscard]] long frames() const { return frames_; }
  // Frames [from, from + n) into `out`; what the file no longer holds (cut short while
  // playing) is silence, so the music keeps its time.
  void ReadAt(long from, std::size_t n, std::int16_t* out) const {
    auto* bytes = reinterpret_cast<char*>(out);
    const std::size_t want = n * kFrameBytes;
    std::size_t got = 0;
    while (got < want) {
      // A read may return less than asked, so each turn continues at `got`. Frame 100 starts at
      // byte 24 + 100 * 4 = 424.
      const ssize_t r =
          ::pread(fd_, bytes + got, want - got,
                  static_cast<off_t>(sizeof(Header) + static_cast<std::size_t>(from) * kFrameBytes + got));
      // Zero is the end of the file and a negative value an error; both leave the rest to be
      // zeroed below.
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    std::memset(bytes + got, 0, want - got);
  }

 private:
  int fd_;
  long frames_;
};

// Plays the file's frames from the start, once or round and round.
class LoopFileStream : public engine::FixedLengthStream {
 public:
  // The base is initialised before `file_`, so `file` is still set when its length is read and is
  // moved from only afterwards.
  LoopFileStream(std::shared_ptr<const LoopFile> file, bool loop)
      : FixedLengthStream(static_cast<std::size_t>(file->frames()), loop), file_(std::move(file)) {}

 private:
  void CopyFrames(std::size_t from, std::size_t n, std::int16_t* out) const override {
    file_->ReadAt(static_cast<long>(from), n, out);
  }

  std::shared_ptr<const LoopFile> file_;
};

// `write` may take part of the data, so it goes on from where the last call ended. A result of
// zero counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t w = ::write(fd, bytes, size);
    if (w <= 0) return false;
    bytes += w;
    size -= static_cast<std::size_t>(w);
  }
  return true;
}

// One time through into `fd`, a block at a time.
bool Render(const MusicLoop& loop, int fd, std::uint64_t key, const std::stop_token& stop) {
  const Header header{kMagic, key, static_cast<std::uint64_t>(loop.frames())};
  if (!WriteAll(fd, &header, sizeof header)) return false;
  const std::unique_ptr<engine::AudioStream> stream = loop.Open(false);
  std::array<std::int16_t, kChannels * 4096> block{};
  long left = loop.frames();
  while (left > 0) {
    // Checked once a block, so a stop waits for at most 4096 frames of synthesis, about 93 ms of
    // music.
    if (stop.stop_requested()) return false;
    // The last block is cut to what is left: 10000 frames go out as 4096, 4096 and 1808.
    const std::size_t n = stream->Read(block.data(), std::min<std::size_t>(4096, static_cast<std::size_t>(left)));
    // A stream that ends early fails the rendering, so success means exactly the number of frames
    // the header promises.
    if (n == 0 || !WriteAll(fd, block.data(), n * kFrameBytes)) return false;
    left -= static_cast<long>(n);
  }
  return true;
}

}  // namespace

std::uint64_t RenderedLoop::KeyOf(const MusicLoop::Score& score) {
  KeyHash hash;
  hash.Add(kMagic);
  hash.Add(score.seconds);
  hash.Add(score.rate);
  for (const SynthNote& note : score.notes) {
    hash.Add(note.start);
    hash.Add(note.length);
    hash.Add(note.frequency);
    for (float value : {note.amplitude, note.attack, note.decay, note.release, note.pan, note.glide}) hash.Add(value);
    // The count goes in before the partials, to mark where one note's list ends and the next
    // note's values begin.
    hash.Add(note.partials.size());
    for (const Partial& partial : note.partials) {
      hash.Add(partial.ratio);
      hash.Add(partial.amplitude);
    }
  }
  hash.Add(score.echoSeconds);
  for (float value : {score.echoFeedback, score.echoMix, score.lowPassHz, score.peak}) hash.Add(value);
  // The build: its size and when it was made.
  struct stat exe {};
  // If the executable cannot be examined, the key rests on the tag and the score alone.
  if (::stat("/proc/self/exe", &exe) == 0) {
    hash.Add(exe.st_size);
    hash.Add(exe.st_mtim.tv_sec);
    hash.Add(exe.st_mtim.tv_nsec);
  }
  return hash.value();
}

engine::AudioStreamOpener RenderedLoop::Open(const std::string& path, std::uint64_t key, long frames) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Takes over the descriptor at once, so each early return below closes it.
  auto file = std::make_shared<const LoopFile>(fd, frames);
  Header header;
  struct stat info {};
  // The tests run in order: a positive `frames` comes first so that the cast cannot wrap. For
  // 44100 frames the size must be 24 + 176400 = 176424 bytes, so a cut or overlong file is refused
  // before its header is read.
  const bool whole =
      frames > 0 && ::fstat(fd, &info) == 0 &&
      static_cast<std::size_t>(info.st_size) == sizeof(Header) + static_cast<std::size_t>(frames) * kFrameBytes &&
      ::pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
  if (!whole || header.magic != kMagic || header.frames != static_cast<std::uint64_t>(frames)) {
    engine::LogInfo(kCategory, "music: '{}' is not a rendered loop; rendering it again", path);
    return nullptr;
  }
  if (header.key != key) {
    engine::LogDebug(kCategory, "music: '{}' was rendered by another build or score; rendering it again", path);
    return nullptr;
  }
  // Asked for ahead, so the sound thread's first reads find the samples in memory.
  (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
  // The opener and its streams share `file`, so the descriptor stays open until the last of them
  // is gone, even if `path` is replaced meanwhile.
  return [file = std::move(file)](bool loop) { return std::make_unique<LoopFileStream>(file, loop); };
}

bool RenderedLoop::Write(const MusicLoop& loop, const std::string& path, std::uint64_t key, std::stop_token stop) {
  std::error_code ec;
  // The error is dropped here: without the directory, the `open` below fails and is reported
  // there.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // A file of this process's own, so two runs rendering at once never mix their writes.
  const std::string partial = path + ".part" + std::to_string(::getpid());
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool done = fd >= 0 && Render(loop, fd, key, stop);
  // `close` stands first so that it runs after a failed rendering too; it can also report a write
  // error that came late.
  if (fd >= 0) done = ::close(fd) == 0 && done;
  // The temporary file lies in the same directory, so the rename swaps it in as one step and a
  // reader finds either the old file or the complete new one.
  if (done) done = ::rename(partial.c_str(), path.c_str()) == 0;
  if (!done) {
    ::unlink(partial.c_str());
    // A requested stop is an expected end, so it leaves no warning.
    if (!stop.stop_requested()) engine::LogWarning(kCategory, "music: cannot keep its rendering in '{}'", path);
  }
  return done;
}

}  // namespace app
