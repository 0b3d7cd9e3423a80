#pragma once

#include <string>
#include <vector>

namespace engine {

/// Whether the internet can be reached; a desktop has no carrier network, so it reports the
/// local network or nothing.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the program asks of the operating system. Main thread only.
class Application {
 public:
  /// Opens an address in the desktop's browser (`xdg-open`, started without a shell). Only
  /// http and https addresses are opened (scheme in any case); anything else is refused with
  /// a log line. Returns whether it was handed over.
  static bool OpenURL(const std::string& url);
  /// The desktop's language as an English name ("French", "ChineseTraditional"...): the first
  /// of `systemLanguages()`, or "Unknown" when there is none.
  [[nodiscard]] static std::string systemLanguage();
  /// The desktop's languages in the user's order of preference, as English names: every
  /// entry of LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES, LANG that is set.
  /// Entries that name no language we know ("C", "POSIX") and repeats are left out.
  [[nodiscard]] static std::vector<std::string> systemLanguages();
  /// A stable identifier of this installation: 64 hex characters, the SHA-256 of a fixed salt
  /// and the machine id (`machineIdPath`), never the raw machine id. Without a machine id, a
  /// random id made once and kept in the data folder stands in for it.
  [[nodiscard]] static std::string deviceUniqueIdentifier();
  /// Where the machine id is read from (tests point it elsewhere).
  static inline std::string machineIdPath = "/etc/machine-id";
  /// Local network when an interface other than loopback is up with a routable address.
  [[nodiscard]] static NetworkReachability internetReachability();
  /// Asks the running engine to leave the normal way (focus lost, then quit); nothing
  /// happens without an engine.
  static void Quit();
  /// Where the store and other data live: `--data-dir`, or `$XDG_DATA_HOME/tessaro`, or
  /// `~/.local/share/tessaro`.
  [[nodiscard]] static const std::string& persistentDataPath();
  /// Sets the data folder; an empty path goes back to the default.
  static void SetPersistentDataPath(const std::string& path);
  /// Where state worth keeping but not worth backing up lives (the window's place, the log
  /// of a run started from the desktop): the data folder when one was set, else
  /// `$XDG_STATE_HOME/tessaro` or `~/.local/state/tessaro`. Not created here.
  [[nodiscard]] static std::string stateDataPath();
  /// Where what can be made again lives (the music rendered once): the data folder when one
  /// was set, else `$XDG_CACHE_HOME/tessaro` or `~/.cache/tessaro`. Not created here.
  [[nodiscard]] static std::string cacheDataPath();
  /// The folder of shipped data: `../share/tessaro/assets` beside the running binary when
  /// that exists (an installed game), else the build's asset folder; or what was set.
  [[nodiscard]] static const std::string& assetPath();
  /// Sets the asset folder; an empty path goes back to the default above.
  static void SetAssetPath(const std::string& path);
  /// Whether the window has the focus (true until the platform says otherwise).
  [[nodiscard]] static bool isFocused();
  /// Called by the platform layer when the window gains or loses the focus.
  static void SetFocused(bool focused);
  /// The last address OpenURL handed over, empty before any (tests and headless runs read it).
  [[nodiscard]] static const std::string& lastOpenedURL();
  /// When set, OpenURL records the address but starts no browser (tests, headless runs).
  static inline bool dryRunOpenURL = false;
  /// Frames per second asked for; -1 is the platform default.
  static inline int targetFrameRate = -1;
};

/// Where an installed binary in `executableFolder` (".../bin") finds its assets:
/// `.../share/tessaro/assets`.
[[nodiscard]] std::string InstalledAssetPath(const std::string& executableFolder);

/// The drawing surface's size in pixels, from the running engine's backend (0 without one).
class Screen {
 public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
};

}  // namespace engine
