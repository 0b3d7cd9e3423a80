#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "localization/language.h"

namespace omu {

class OmuLocalization;

/// Builds the ready-made localization manager from the shipped table files: one
/// `<Language>/strings.xml` per language under the localization folder (the format is
/// described with `LocalizationTable`). A language whose file is absent is simply not
/// offered; one whose file does not parse is logged and left out. English is always offered:
/// when its file (or the whole folder) is missing or does not parse, the copy of the shipped
/// English table built into the binary stands in, logged once. Every text key of `R3` that
/// a table lacks is logged and takes the English table's text, or stays missing when English
/// lacks it too; keys no part of the game knows are logged and dropped.
class OmuLocalizationLoader {
 public:
  /// The localization folder of the shipped data: `<asset folder>/localization`.
  [[nodiscard]] static std::string DefaultFolder();
  /// The table file of one language under `folder`.
  [[nodiscard]] static std::string TablePath(const std::string& folder, Language language);

  /// A new, detached object "OmuLocalization" carrying a manager filled from the tables of
  /// the default folder.
  [[nodiscard]] static std::unique_ptr<engine::GameObject> Load();
  /// The same from another folder.
  [[nodiscard]] static std::unique_ptr<engine::GameObject> Load(const std::string& folder);
  /// Fills an existing manager: its registered keys and one language per readable table,
  /// English always among them.
  static void Fill(OmuLocalization& manager, const std::string& folder);

  /// Start-up work: the next `Fill` of `folder` waits for `ReadAhead` on another thread and
  /// takes the tables it read. Called before that thread starts.
  static void ExpectReadAhead(const std::string& folder);
  /// Reads and parses every table of the folder expected, on the calling thread.
  static void ReadAhead();
};

}  // namespace omu
