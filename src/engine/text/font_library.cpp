#include "engine/text/font_library.h"

#include "engine/core/log.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

namespace engine {
namespace {

constexpr const char* kFallbackFamily = "Noto Sans";

struct FontFile {
  std::string path;
  int index = 0;
  bool bold = false;  // the face itself is bold (else bold is synthesised)
};

// Family, face index, script, bold, direction: every pixel size shares the face's object.
using FontKey = std::tuple<std::string, int, std::string, bool, TextDirection>;

// A font file mapped into memory, read-only, for as long as the program runs.
struct MappedFile {
  const void* data = nullptr;
  std::size_t size = 0;
};

struct LibraryState {
  // The start-up worker locates the usual faces while the main thread opens the window.
  std::mutex filesLock;
  std::map<std::pair<std::string, bool>, std::optional<FontFile>> files;
  std::map<std::string, MappedFile> mapped;
  std::map<FontKey, TTF_Font*> fonts;
  // The pixel size each open face is set to now.
  std::map<const TTF_Font*, int> sizes;
  std::set<std::string> reportedMissing;
  bool ttfStarted = false;
};

// Never destroyed: the fonts stay usable by anything that draws during shutdown.
LibraryState& State() {
  static auto* state = new LibraryState;
  return *state;
}

// Safe from any thread: whoever comes second waits for the first.
bool StartFontconfig() {
  // fontconfig keeps its parsed configuration until FcFini; releasing it at exit keeps
  // leak checkers quiet about memory that was in use all along.
  static const bool started = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return started;
}

std::optional<FontFile> Locate(const std::string& family, bool bold) {
  if (!StartFontconfig()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  // fontconfig always answers with some face; only the family asked for counts.
  bool sameFamily = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) sameFamily = true;
  }
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  std::optional<FontFile> found;
  if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    found = FontFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_BOLD};
  }
  FcPatternDestroy(match);
  return found;
}

std::optional<FontFile> FileFor(const std::string& family, bool bold) {
  LibraryState& state = State();
  const std::lock_guard lock(state.filesLock);
  const auto key = std::make_pair(family, bold);
  auto it = state.files.find(key);
  if (it == state.files.end()) it = state.files.emplace(key, Locate(family, bold)).first;
  return it->second;
}

// Every size of a face reads the same tables: from a mapping that is plain memory access,
// where reading the file through a stream costs a seek and a read for each table, each size.
// Empty when the file cannot be mapped (it is then opened by path).
MappedFile MapFile(const std::string& path) {
  auto& mapped = State().mapped;
  if (auto it = mapped.find(path); it != mapped.end()) return it->second;
  MappedFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
    void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) file = {data, static_cast<std::size_t>(info.st_size)};
  }
  if (fd >= 0) ::close(fd);
  return mapped[path] = file;
}

TTF_Font* OpenFile(const std::string& path, int pixelSize, long index) {
  const MappedFile file = MapFile(path);
  if (!file.data) return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
  SDL_RWops* stream = SDL_RWFromConstMem(file.data, static_cast<int>(file.size));
  return stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, index) : nullptr;
}

// One object a face, whatever the size: each object opened is the font file parsed again,
// with HarfBuzz's copies of its layout tables (a few hundred KiB for every size a first
// screen's text fits itself to). The face is set to the size asked for before it is handed out.
TTF_Font* Open(const Font& font, int pixelSize, TextDirection direction) {
  LibraryState& state = State();
  const FontKey key{font.family, font.faceIndex, font.script, font.bold, direction};
  if (auto it = state.fonts.find(key); it != state.fonts.end()) {
    if (it->second) FontLibrary::SetSize(it->second, pixelSize);
    return it->second;
  }
  if (!state.ttfStarted) {
    if (TTF_Init() != 0) {
      LogError("engine", "cannot start SDL_ttf: {}", TTF_GetError());
      return state.fonts[key] = nullptr;
    }
    state.ttfStarted = true;
  }
  const std::optional<FontFile> file = FileFor(font.family, font.bold);
  if (!file) return state.fonts[key] = nullptr;
  // An authored face index picks a face of a collection; otherwise fontconfig's choice.
  const long index = font.faceIndex != 0 ? font.faceIndex : file->index;
  TTF_Font* opened = OpenFile(file->path, pixelSize, index);
  if (!opened) {
    LogError("engine", "cannot open font '{}' ({}): {}", font.family, file->path, TTF_GetError());
    return state.fonts[key] = nullptr;
  }
  // Light hinting, as most Linux desktops set it: glyphs keep their designed shapes, and
  // FreeType skips running each font's own hinting program, the bulk of a first frame's text.
  TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
  if (font.bold && !file->bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
  if (font.script.size() == 4) TTF_SetFontScriptName(opened, font.script.c_str());
  TTF_SetFontDirection(opened, direction == TextDirection::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  state.sizes[opened] = pixelSize;
  return state.fonts[key] = opened;
}

}  // namespace

TTF_Font* FontLibrary::Get(const Font& font, int pixelSize, TextDirection direction) {
  if (pixelSize <= 0) return nullptr;
  if (TTF_Font* opened = Open(font, pixelSize, direction)) return opened;
  const bool firstTime = State().reportedMissing.insert(font.family).second;
  if (font.family == kFallbackFamily) {
    if (firstTime) LogError("engine", "font '{}' not found: text is not drawn", font.family);
    return nullptr;
  }
  if (firstTime) LogWarning("engine", "font '{}' not found, drawing with {}", font.family, kFallbackFamily);
  Font fallback;
  fallback.bold = font.bold;
  return Get(fallback, pixelSize, direction);
}

TTF_Font* FontLibrary::Fallback(int pixelSize, TextDirection direction) {
  if (pixelSize <= 0) return nullptr;
  return Open(Font{}, pixelSize, direction);
}

void FontLibrary::SetSize(TTF_Font* font, int pixelSize) {
  if (!font || pixelSize <= 0) return;
  int& current = State().sizes[font];
  if (current == pixelSize) return;
  // The same steps as opening at that size: FreeType's size, the metrics, HarfBuzz's scale.
  if (TTF_SetFontSize(font, pixelSize) == 0) {
    current = pixelSize;
  } else {
    LogError("engine", "cannot set a font to {} px: {}", pixelSize, TTF_GetError());
  }
}

bool FontLibrary::Has(const std::string& family) { return FileFor(family, false).has_value(); }

void FontLibrary::PrepareLookups() {
  if (!StartFontconfig()) return;
  // Each match weighs every installed face: the faces every screen draws with are found here.
  for (const bool bold : {false, true}) (void)FileFor(kFallbackFamily, bold);
}

void FontLibrary::Clear() {
  LibraryState& state = State();
  for (auto& [key, font] : state.fonts) {
    if (font) TTF_CloseFont(font);
  }
  state.fonts.clear();
  state.sizes.clear();
  {
    const std::lock_guard lock(state.filesLock);
    state.files.clear();
  }
  state.reportedMissing.clear();
}

}  // namespace engine
