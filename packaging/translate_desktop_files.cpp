// Writes the launcher entry and the software-centre metadata with every interface language's
// texts, from the game's tables.
// Usage: tessaro-desktop-texts TABLES ENTRY_IN METAINFO_IN OUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "desktop_translations.h"

namespace {

// Binary mode keeps the line endings as they are. If the file cannot be opened, the caller's text
// is left untouched; an empty file counts as read and gives an empty text.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream read;
  read << in.rdbuf();
  text = read.str();
  return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for a wrong argument count and 1 when an input, the tables or the output fails. Misses
// are only printed and do not change the exit code.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: tessaro-desktop-texts TABLES ENTRY_IN METAINFO_IN OUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path entryIn = argv[2], metainfoIn = argv[3], folder = argv[4];
  std::string entry, metainfo;
  if (!ReadFile(entryIn, entry) || !ReadFile(metainfoIn, metainfo)) {
    std::cerr << "tessaro-desktop-texts: cannot read " << entryIn << " or " << metainfoIn << "\n";
    return 1;
  }
  const auto languages = packaging::ReadDesktopLanguages(argv[1]);
  // Checked before translating, since without any language there is no source text to match
  // against.
  if (languages.empty()) {
    std::cerr << "tessaro-desktop-texts: no table under " << argv[1] << "\n";
    return 1;
  }
  packaging::Misses misses;
  const std::string translatedEntry = packaging::TranslateDesktopEntry(entry, languages, misses);
  const std::string translatedMetainfo = packaging::TranslateMetainfo(metainfo, languages, misses);
  // Left in English, and said: the packaging test fails on an untranslated text.
  for (const std::string& miss : misses) std::cerr << "tessaro-desktop-texts: untranslated: " << miss << "\n";
  std::filesystem::create_directories(folder);
  // Empty metadata marks a failed translation and is tested first, so in that case neither file is
  // written. Each output keeps its input's file name, and the metadata is not attempted if writing
  // the entry fails.
  if (translatedMetainfo.empty() || !WriteFile(folder / entryIn.filename(), translatedEntry) ||
      !WriteFile(folder / metainfoIn.filename(), translatedMetainfo)) {
    std::cerr << "tessaro-desktop-texts: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
