/*
 * Answers the program's questions to a Linux desktop: where its folders are, which languages and
 * device id apply, whether a network is up, and how to open a web address. What must last for the
 * run sits in one State, created on first use and changed through the setters. Data, state and
 * cache folders come from a folder set by the program, then the XDG variables, then the home
 * folder. The device id may be kept in the data folder, so set that folder before asking for the
 * id.
 */
#include "engine/platform/application.h"

#include <ifaddrs.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/child_process.h"
#include "engine/platform/language_names.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/sha256.h"

namespace engine {
namespace {

constexpr const char* kCategory = "engine";
// Mixed into the device id, so the hash of the bare machine id (which other programs may
// publish) never matches ours.
constexpr std::string_view kDeviceSalt = "tessaro.device.v1:";
constexpr const char* kInstallIdFile = "device-id";

// Declared ahead because State's initialiser and DefaultDataPath call these before their
// definitions.
std::string DefaultAssetPath();
std::string HomeFolder();

struct State {
  // Filled with the default on first read, so a non-empty value here does not show that a folder
  // was chosen.
  std::string dataPath;
  // Set only by SetPersistentDataPath: a run given its own data folder keeps its state there.
  std::string chosenDataPath;
  std::string assetPath = DefaultAssetPath();
  bool assetPathReported = false;
  std::string lastOpenedURL;
  // The stand-in machine id when it could not be kept on disk: at least stable for this run.
  std::string unsavedInstallId;
  bool focused = true;
};

// A function-local static is built on the first call, so the asset folder is looked up then and
// not during static initialisation.
State& TheState() {
  static State state;
  return state;
}

std::string DefaultDataPath() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to the home folder; "/srv/d" gives
  // "/srv/d/tessaro".
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tessaro";
  return HomeFolder() + "/.local/share/tessaro";
}

// Tries HOME, then the user's passwd entry, then "." so the result is never empty. An empty result
// would make the callers' "/.local/..." a path at the root of the disk.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  return home && *home ? home : ".";
}

std::string DefaultStatePath() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tessaro";
  return HomeFolder() + "/.local/state/tessaro";
}

std::string DefaultCachePath() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tessaro";
  return HomeFolder() + "/.cache/tessaro";
}

// An unreadable link gives an empty string, which DefaultAssetPath takes as no installed folder.
std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string DefaultAssetPath() {
  // An installed binary reads the assets installed with it, even when the tree it was built
  // from is still on the disk: those are the files it was packaged with.
  const std::string folder = ExecutableFolder();
  if (!folder.empty()) {
    std::string installed = InstalledAssetPath(folder);
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return TESSARO_ASSET_DIR;
}

// Only `text` is lowered, so `prefix` must be given in lower case. The cast to unsigned char is
// needed because std::tolower is undefined for negative values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsWebAddress(std::string_view url) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(url, "http://")) schemeLength = 7;
  if (StartsWithNoCase(url, "https://")) schemeLength = 8;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  // Control characters have no place in an address and confuse whatever reads it next.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// Keeps a log line short and on one line: at most 200 characters, with newlines and other
// unprintable ones shown as '?'.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 200)) out.push_back(std::isprint(static_cast<unsigned char>(c)) ? c : '?');
  return out;
}

// True means that xdg-open was started, not that a page appeared.
bool StartBrowser(const std::string& url) {
  std::string error;
  if (!ChildProcess::SpawnDetached({"xdg-open", url}, true, error)) {
    LogWarning(kCategory, "cannot start xdg-open for '{}': {}", Printable(url), error);
    return false;
  }
  return true;
}

// A missing file and one holding only white space both give an empty string, which the callers
// read as no id. For "  ab\n", first is 2 and the last kept index is 3, so the length is 2.
std::string ReadTrimmed(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Each byte becomes two digits, high half first: 0xa7 gives "a7", and 16 bytes give 32 characters.
std::string RandomHex(std::size_t bytes) {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes; ++i) {
    const unsigned value = device() & 0xff;
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 15]);
  }
  return out;
}

// A random id made on the first run without a machine id, kept in the data folder.
std::string InstallId() {
  State& state = TheState();
  const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / kInstallIdFile;
  // The file comes before the id held in memory, and a new id is made only when both are empty;
  // otherwise the device id would change between calls.
  if (std::string stored = ReadTrimmed(file.string()); !stored.empty()) return stored;
  if (!state.unsavedInstallId.empty()) return state.unsavedInstallId;

  std::string made = RandomHex(16);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside and renamed, so a crash never leaves half an id.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The inner block closes the file before the rename. The flush pushes buffered bytes out
    // first, so a full disk shows in the stream's state and the rename is skipped.
    std::ofstream out(temporary, std::ios::trunc);
    out << made << '\n';
    out.flush();
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // The warning has to come before the remove below, which overwrites `ec` and with it the
    // reason.
    LogWarning(kCategory, "cannot keep the device id in '{}': {}; it holds for this run only", file.string(),
               ec.message());
    std::filesystem::remove(temporary, ec);
    state.unsavedInstallId = made;
  }
  return made;
}

}  // namespace

// Works on the text of the path alone, so the caller must check that the folder exists. "/usr/bin"
// gives "/usr/share/tessaro/assets".
std::string InstalledAssetPath(const std::string& executableFolder) {
  std::filesystem::path bin(executableFolder);
  if (!bin.has_filename()) bin = bin.parent_path();  // "/usr/bin/" names the same folder
  return (bin.parent_path() / "share/tessaro/assets").lexically_normal().string();
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWarning(kCategory, "refused to open '{}': only http and https addresses are opened", Printable(url));
    return false;
  }
  // A dry run skips the browser but still records the address. A refused address or a failed start
  // leaves the last recorded one in place.
  if (!dryRunOpenURL && !StartBrowser(url)) return false;
  TheState().lastOpenedURL = url;
  return true;
}

std::string Application::systemLanguage() {
  const std::vector<std::string> languages = systemLanguages();
  return languages.empty() ? "Unknown" : languages.front();
}

std::vector<std::string> Application::systemLanguages() {
  std::vector<std::string> languages;
  const auto add = [&languages](std::string_view locale) {
    if (locale.empty()) return;
    std::string name = LanguageNameOfLocale(locale);
    // Repeats are judged by language name, not by locale, and the earliest one keeps its place in
    // the order of preference.
    if (name == "Unknown" || std::find(languages.begin(), languages.end(), name) != languages.end()) return;
    languages.push_back(std::move(name));
  };
  // LANGUAGE is a list of fallbacks, "nb:es:en"; each is tried before the locale itself.
  if (const char* list = std::getenv("LANGUAGE")) {
    const std::string_view entries = list;
    // For "nb:es" (size 5) the pieces are [0, 2) and [3, 5); start then becomes 6 and ends the
    // loop. The min turns a missing colon into the end of the text, and empty pieces are dropped
    // by `add`.
    for (std::size_t start = 0; start <= entries.size();) {
      const std::size_t end = std::min(entries.find(':', start), entries.size());
      add(entries.substr(start, end - start));
      start = end + 1;
    }
  }
  // The first variable that is not empty decides, even when it names no language: LC_ALL=C hides
  // LANG=fr_FR.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    add(value);
    break;
  }
  return languages;
}

// An empty or unreadable machine id file counts as none. Changing the salt or the trimming would
// give every installation a new identifier.
std::string Application::deviceUniqueIdentifier() {
  std::string machineId = ReadTrimmed(machineIdPath);
  if (machineId.empty()) machineId = InstallId();
  return Sha256::Hex(std::string(kDeviceSalt) + machineId);
}

NetworkReachability Application::internetReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  // Stops at the first interface that counts. The list belongs to this function and is freed after
  // the loop; a failed getifaddrs leaves nothing to free.
  for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
    reachable = CountsAsReachable(i->ifa_flags, i->ifa_addr);
  }
  freeifaddrs(interfaces);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::Quit() {
  if (Engine* engine = Engine::current()) engine->RequestQuit();
}

// The reference points into the shared State, so a later SetPersistentDataPath changes the text
// behind it. After an empty path is set, the next call here works the default out again.
const std::string& Application::persistentDataPath() {
  State& state = TheState();
  if (state.dataPath.empty()) state.dataPath = DefaultDataPath();
  return state.dataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
  TheState().dataPath = path;
  TheState().chosenDataPath = path;
}

std::string Application::stateDataPath() {
  const State& state = TheState();
  // Tests chosenDataPath because dataPath may already hold the default, which would send state
  // into the data folder.
  return state.chosenDataPath.empty() ? DefaultStatePath() : state.chosenDataPath;
}

std::string Application::cacheDataPath() {
  const State& state = TheState();
  return state.chosenDataPath.empty() ? DefaultCachePath() : state.chosenDataPath;
}

const std::string& Application::assetPath() {
  State& state = TheState();
  if (!state.assetPathReported) {
    // Said once, so a run from an unusual place shows which files it reads.
    state.assetPathReported = true;
    LogInfo(kCategory, "shipped data from {}", state.assetPath);
  }
  return state.assetPath;
}

void Application::SetAssetPath(const std::string& path) {
  TheState().assetPath = path.empty() ? DefaultAssetPath() : path;
  // Clearing the flag makes the next assetPath() log the new folder.
  TheState().assetPathReported = false;
}

bool Application::isFocused() { return TheState().focused; }
void Application::SetFocused(bool focused) { TheState().focused = focused; }
const std::string& Application::lastOpenedURL() { return TheState().lastOpenedURL; }

// Asked of the backend on each call and not kept. Without an engine it is 0, so check before
// dividing by it.
int Screen::width() {
  Engine* engine = Engine::current();
  return engine ? engine->backend().screenSize().width : 0;
}

int Screen::height() {
  Engine* engine = Engine::current();
  return engine ? engine->backend().screenSize().height : 0;
}

}  // namespace engine
