/*
 * Turns the game's localization tables into translated copies of two desktop files' text.
 * ReadDesktopLanguages builds the language list, and TranslateDesktopEntry and TranslateMetainfo
 * take it, reading element 0 as the source language and looping from index 1 over the
 * translations. The entry is handled line by line as text, the metadata as an XML tree. In both, a
 * known text is matched against the source table before translations are added, and a mismatch
 * goes into the caller's misses while the work continues.
 */
#include "desktop_translations.h"

#include <pugixml.hpp>

#include <sstream>
#include <utility>

#include "localization/language.h"
#include "localization/language_extensions.h"
#include "localization/localization_table.h"
#include "localization/omu_localization_loader.h"

namespace packaging {
namespace {

// The launcher entry's keys and the table keys they are written from.
const std::pair<const char*, const char*> kEntryKeys[] = {
    {"Name", "AppName"}, {"GenericName", "DeskGenericName"}, {"Comment", "DeskComment"}, {"Keywords", "DeskKeywords"}};
// The description's paragraphs and items are found by their English text.
const char* const kDescriptionKeys[] = {"DeskAbout",    "DeskModes",     "DeskModeClassic",
                                        "DeskModeBomb", "DeskModeTimer", "DeskFeatures"};

// Runs of spaces, tabs and line breaks become one space, and none is left at either end: a space
// is only remembered, and only once some text is out, then written when the next visible character
// arrives. So "\n  Place  hex\n" gives "Place hex".
std::string Collapsed(const std::string& text) {
  std::string out;
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// The pointer refers into the language's own map, so it must not outlive that language. Null means
// the key is absent, which differs from a present but empty text.
const std::string* Text(const DesktopLanguage& language, const std::string& key) {
  const auto found = language.texts.find(key);
  return found == language.texts.end() ? nullptr : &found->second;
}

// A value of a desktop entry: line breaks and backslashes escaped, as desktop-file-validate expects.
std::string EntryValue(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      // Carriage returns are dropped, so a CRLF break comes out as a single \n escape.
      out += c;
    }
  }
  return out;
}

// Splits at semicolons and drops blank pieces, so "hex; puzzle;;" gives "hex" and "puzzle", and a
// closing semicolon adds no empty word.
std::vector<std::string> Keywords(const std::string& list) {
  std::vector<std::string> words;
  std::stringstream in(list);
  for (std::string word; std::getline(in, word, ';');) {
    if (!Collapsed(word).empty()) words.push_back(Collapsed(word));
  }
  return words;
}

// The table key whose English text the element holds, or none.
const char* KeyOf(const pugi::xml_node node, const DesktopLanguage& english) {
  const std::string text = Collapsed(node.text().get());
  for (const char* key : kDescriptionKeys) {
    // Both sides are collapsed because the XML text may be wrapped and indented where the table
    // text is not. The first matching key wins.
    if (const std::string* value = Text(english, key); value && Collapsed(*value) == text) return key;
  }
  return nullptr;
}

// After `node`, one copy of it per language with the text of `key`.
void AddTranslations(pugi::xml_node node, const char* key, const std::vector<DesktopLanguage>& languages,
                     bool onlyWhereDifferent) {
  // Moves on to each new copy so the translations keep the order of the language list; inserting
  // after the original each time would reverse them.
  pugi::xml_node after = node;
  const std::string* english = Text(languages.front(), key);
  for (std::size_t i = 1; i < languages.size(); ++i) {
    const std::string* text = Text(languages[i], key);
    if (!text || (onlyWhereDifferent && english && *text == *english)) continue;
    // The new element takes only the tag name; attributes of the original are not carried over.
    pugi::xml_node copy = node.parent().insert_child_after(node.name(), after);
    copy.append_attribute("xml:lang") = languages[i].locale.c_str();
    copy.text() = Collapsed(*text).c_str();
    after = copy;
  }
}

}  // namespace

// The four special cases are decided by language name and ignore the code passed in; other
// languages return their code unchanged.
std::string DesktopLocale(const std::string& languageName, const std::string& code) {
  if (languageName == "Portuguese") return "pt_BR";
  if (languageName == "Chinese") return "zh_CN";
  if (languageName == "ChineseTW") return "zh_TW";
  if (languageName == "Indonesian") return "id";
  return code;
}

std::vector<DesktopLanguage> ReadDesktopLanguages(const std::string& tablesFolder) {
  std::vector<DesktopLanguage> languages;
  for (const omu::Language language : omu::AllLanguages()) {
    const auto table = omu::LocalizationTable::Read(omu::OmuLocalizationLoader::TablePath(tablesFolder, language));
    // A language whose table cannot be read is left out, so the result can be shorter than the
    // list of languages, or empty.
    if (!table) continue;
    DesktopLanguage read{DesktopLocale(omu::LanguageName(language), omu::LanguageExtensions::Code(language)), {}};
    for (const auto& [key, text] : table->strings) read.texts.emplace(key, text);
    if (language == omu::Language::English) {
      // English is moved to the front wherever it comes in the enumeration, because the
      // translating functions use the first element as the source text.
      languages.insert(languages.begin(), std::move(read));
    } else {
      languages.push_back(std::move(read));
    }
  }
  return languages;
}

std::string TranslateDesktopEntry(const std::string& entry, const std::vector<DesktopLanguage>& languages,
                                  Misses& misses) {
  std::ostringstream out;
  std::stringstream in(entry);
  for (std::string line; std::getline(in, line);) {
    out << line << '\n';
    const std::size_t equals = line.find('=');
    // Group headers, blank lines and comments without an equals sign have already been copied and
    // need nothing more. A line such as "Name[de]=..." also passes through, since its name equals
    // no entry key.
    if (equals == std::string::npos || languages.empty()) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    for (const auto& [entryKey, tableKey] : kEntryKeys) {
      if (name != entryKey) continue;
      const std::string* english = Text(languages.front(), tableKey);
      // The table text is escaped before comparing because the value in the file is already in
      // escaped form.
      if (!english || EntryValue(*english) != value) {
        misses.push_back(name + "=" + value + " is not the English table's " + tableKey);
        break;
      }
      for (std::size_t i = 1; i < languages.size(); ++i) {
        const std::string* text = Text(languages[i], tableKey);
        // A translation equal to the English adds no line; readers of the entry fall back to the
        // unlocalized one.
        if (!text || *text == *english) continue;
        std::string translated = EntryValue(*text);
        // A keyword list is closed with a semicolon, so "hex;puzzle" is written as "hex;puzzle;".
        if (name == "Keywords" && !translated.empty() && translated.back() != ';') translated += ';';
        out << name << '[' << languages[i].locale << "]=" << translated << '\n';
      }
    }
  }
  return out.str();
}

std::string TranslateMetainfo(const std::string& metainfo, const std::vector<DesktopLanguage>& languages,
                              Misses& misses) {
  pugi::xml_document document;
  // The default flags discard comments and the XML declaration; the two extra flags keep them in
  // the tree so that saving writes them back.
  const pugi::xml_parse_result parsed =
      document.load_string(metainfo.c_str(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration);
  if (!parsed || languages.empty()) {
    misses.push_back(std::string("the metadata does not parse: ") + parsed.description());
    return {};
  }
  const pugi::xml_node component = document.child("component");
  // A program name is often the same in many languages, so only differing ones are added, and the
  // element's own text is not compared with the table.
  if (const pugi::xml_node name = component.child("name")) AddTranslations(name, "AppName", languages, true);
  if (const pugi::xml_node summary = component.child("summary")) {
    const std::string* english = Text(languages.front(), "DeskComment");
    if (english && Collapsed(*english) == Collapsed(summary.text().get())) {
      AddTranslations(summary, "DeskComment", languages, false);
    } else {
      misses.push_back(std::string("summary \"") + summary.text().get() + "\" is not the English table's DeskComment");
    }
  }
  // The blocks are gathered before anything is inserted. Inserting during the walk would make it
  // visit the new translated siblings, which would then be looked up as if they were English.
  std::vector<std::pair<pugi::xml_node, const char*>> blocks;
  for (const pugi::xml_node block : component.child("description").children()) {
    const std::string tag = block.name();
    if (tag == "ul" || tag == "ol") {
      for (const pugi::xml_node item : block.children("li")) blocks.emplace_back(item, KeyOf(item, languages.front()));
    } else if (tag == "p") {
      blocks.emplace_back(block, KeyOf(block, languages.front()));
    }
  }
  for (const auto& [block, key] : blocks) {
    if (key) {
      AddTranslations(block, key, languages, false);
    } else {
      misses.push_back(std::string(block.name()) + " \"" + Collapsed(block.text().get()) +
                       "\" has no English table text");
    }
  }
  if (pugi::xml_node keywords = component.child("keywords")) {
    for (std::size_t i = 1; i < languages.size(); ++i) {
      const std::string* list = Text(languages[i], "DeskKeywords");
      if (!list) continue;
      // Each word becomes its own element after the existing keywords. Words are not paired with
      // English ones, so languages may have different numbers of them.
      for (const std::string& word : Keywords(*list)) {
        pugi::xml_node keyword = keywords.append_child("keyword");
        keyword.append_attribute("xml:lang") = languages[i].locale.c_str();
        keyword.text() = word.c_str();
      }
    }
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

}  // namespace packaging
