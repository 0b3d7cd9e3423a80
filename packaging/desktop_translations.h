#pragma once

#include <map>
#include <string>
#include <vector>

namespace packaging {

/// One language's texts for the desktop: its locale name as the freedesktop files spell it
/// ("de", "pt_BR", "zh_TW") and its table's texts by key.
struct DesktopLanguage {
  std::string locale;
  std::map<std::string, std::string> texts;
};

/// The desktop's texts of every interface language, read from the game's tables under
/// `tablesFolder`: English first (the files' own texts), then the others.
[[nodiscard]] std::vector<DesktopLanguage> ReadDesktopLanguages(const std::string& tablesFolder);

/// The freedesktop locale name of a table language: its code, with the country where the
/// table speaks one country's variant (Brazilian Portuguese, Simplified and Traditional
/// Chinese) and Indonesian's own code.
[[nodiscard]] std::string DesktopLocale(const std::string& languageName, const std::string& code);

/// What a translation left out: one line per English text with no table text behind it.
using Misses = std::vector<std::string>;

/// The launcher entry with a translated line after each English one (Name, GenericName,
/// Comment, Keywords) whose text is the English table's text of its key. A line whose
/// English differs from the table is left untranslated and named in `misses`.
[[nodiscard]] std::string TranslateDesktopEntry(const std::string& entry, const std::vector<DesktopLanguage>& languages,
                                                Misses& misses);

/// The software-centre metadata with the name, the summary, every paragraph and list item of
/// the description and the keywords translated (`xml:lang` siblings), matched the same way.
/// Empty, with the reason in `misses`, when the metadata does not parse.
[[nodiscard]] std::string TranslateMetainfo(const std::string& metainfo, const std::vector<DesktopLanguage>& languages,
                                            Misses& misses);

}  // namespace packaging
