#pragma once

#include "framework/core/log_type.h"
#include "framework/core/singleton.h"

namespace zarnith {

/// The framework's host: one persistent component that runs the framework's routines.
class Zarnith : public Singleton<Zarnith> {
 public:
  /// The name under which a host created on demand first appears.
  static constexpr const char* kFullTypeName = "ZarnithEngine.Zarnith";

  /// What the logger lets through while logging is on; nothing in the program changes it.
  static inline LogType LoggingType = LogType::Default;

  /// The framework's logging switch. Reading gives true only when the setting "ENABLE_LOG"
  /// is 1 (or absent) and the program runs as a development editor; a release build always
  /// reads false. Writing stores 1 or 0 under "ENABLE_LOG".
  [[nodiscard]] static bool EnableLog();
  static void SetEnableLog(bool enabled);
  /// Whether this run is the development editor: a debug build started with `--verbose`.
  /// The application sets it from its command line; it is off until then.
  static void SetDevelopmentEditor(bool enabled);
  [[nodiscard]] static bool IsDevelopmentEditor();
};

}  // namespace zarnith
