#pragma once

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the program asks of the operating system.
class Application {
 public:
  /// Opens an address in the desktop's browser. Only http and https addresses are opened;
  /// anything else is refused with a log line. Returns whether it was handed over.
  static bool OpenURL(const std::string& url);
  /// The desktop's language as an English name ("French", "Chinese"...), from LANGUAGE,
  /// LC_ALL, LC_MESSAGES or LANG; "Unknown" when none names a language.
  [[nodiscard]] static std::string systemLanguage();
  /// A stable identifier of this installation: a salted hash, never the raw machine id.
  [[nodiscard]] static std::string deviceUniqueIdentifier();
  [[nodiscard]] static NetworkReachability internetReachability();
  /// Asks the engine to leave the normal way (focus lost, then quit).
  static void Quit();
  /// Where the store and other data live: `--data-dir`, or `$XDG_DATA_HOME/tessaro`.
  [[nodiscard]] static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  /// The folder of shipped data (assets/).
  [[nodiscard]] static const std::string& assetPath();
  static void SetAssetPath(const std::string& path);
  [[nodiscard]] static bool isFocused();
  static void SetFocused(bool focused);
  /// The addresses OpenURL handed over, most recent last (tests and headless runs read it).
  [[nodiscard]] static const std::string& lastOpenedURL();
  /// When set, OpenURL records the address but starts no browser (tests, headless runs).
  static inline bool dryRunOpenURL = false;
  static inline int targetFrameRate = -1;
};

/// The drawing surface's size in pixels.
class Screen {
 public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
};

}  // namespace engine
