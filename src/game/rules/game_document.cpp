/*
 * Builds, prints, parses and searches an XML document whose root starts with a fixed set of
 * elements. One table drives both the building of a new document and the check that a loaded one
 * has those elements, so the two agree. Parse limits size and depth and says nothing about
 * content; HasFixedElements is a separate step.
 */
#include "rules/game_document.h"

#include <array>
#include <charconv>
#include <sstream>

namespace rules::document {
namespace {
// One element of the fixed head of the document and the value a new game gives it.
struct FixedElementDefault {
  const char* element;
  const char* attribute;
  const char* newValue;
};
// The eight fixed elements, in document order, with their values in a new document.
constexpr std::array<FixedElementDefault, 8> kFixed{{
    {"trashNum", "trashNum", "0"},
    {"totalScore", "score", ""},
    {"currentScore", "score", "0"},
    {"timerValue", "time", ""},
    {"currentMode", "modeId", ""},
    {"suggestedObject1", "objectName", ""},
    {"suggestedObject2", "objectName", ""},
    {"suggestedObject3", "objectName", ""},
}};
}  // namespace

void MakeNew(pugi::xml_document& document) {
  // Without the reset, a document already in use would get a second root.
  document.reset();
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-16";
  declaration.append_attribute("standalone") = "no";
  pugi::xml_node root = document.append_child("resources");
  for (const FixedElementDefault& fixed : kFixed) {
    root.append_child(fixed.element).append_attribute(fixed.attribute) = fixed.newValue;
  }
}

std::string Text(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  if (!root) return {};
  // Printing the root element (not the document) leaves the declaration node out.
  std::ostringstream out;
  root.print(out, "  ", pugi::format_indent);
  return out.str();
}

namespace {
// Walks the tree without recursion, so no depth can exhaust the stack.
bool DeeperThan(const pugi::xml_node& top, int limit) {
  int depth = 0;
  pugi::xml_node node = top.first_child();
  while (node && node != top) {
    if (pugi::xml_node child = node.first_child()) {
      // Depth counts from 0 at the top's children: with a limit of 2, a great-grandchild of the
      // top is still allowed and its own child is not. Text inside an element is a node too and
      // adds a level.
      if (++depth > limit) return true;
      node = child;
      continue;
    }
    // Climbs to the nearest ancestor that has a next sibling, giving back one level per step.
    // Reaching the top ends the walk, and its own siblings are not visited.
    while (node != top && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node != top) node = node.next_sibling();
  }
  return false;
}
}  // namespace

bool Parse(pugi::xml_document& document, std::string_view text) {
  if (text.size() > kMaxDocumentBytes) {
    document.reset();
    return false;
  }
  // The buffer is copied, so the text need not outlive the document.
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result || DeeperThan(document, kMaxDocumentDepth)) {
    // A failed load can leave a partial tree; the reset gives the caller an empty document for
    // each kind of failure.
    document.reset();
    return false;
  }
  return true;
}

pugi::xml_node FixedElement(const pugi::xml_document& document, const char* name) {
  // A missing root or element gives a null node, which pugixml lets callers query.
  return document.document_element().child(name);
}

pugi::xml_node Entry(const pugi::xml_document& document, const char* element, std::int32_t row, std::int32_t column) {
  const std::string rowText = std::to_string(row);
  const std::string columnText = std::to_string(column);
  for (pugi::xml_node node = document.document_element().child(element); node; node = node.next_sibling(element)) {
    // Compared as text, so "07" does not match 7, and a missing attribute reads as empty and
    // matches nothing.
    if (rowText == node.attribute("row").value() && columnText == node.attribute("col").value()) return node;
  }
  return {};
}

std::string FormatFloat(float value) {
  std::array<char, 32> buffer{};
  // Seven significant digits with sign, point and exponent fit well within 32 characters. The
  // output does not depend on the locale.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
  return std::string(buffer.data(), result.ptr);
}

float ParseFloat(std::string_view text, float fallback) {
  float value = fallback;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : fallback;
}

std::int32_t ParseInt(std::string_view text, std::int32_t fallback) {
  std::int32_t value = fallback;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters are ignored: "12abc" gives 12. Empty text, a leading space or plus sign,
  // and a number outside 32 bits give the fallback.
  return result.ec == std::errc() ? value : fallback;
}

bool IsInteger(std::string_view text) {
  std::int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stricter than ParseInt: the number must reach the end of the text, so "12abc" is refused.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool HasFixedElements(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  if (!root || std::string_view(root.name()) != "resources") return false;
  for (const FixedElementDefault& fixed : kFixed) {
    // Tests presence alone; order, attributes and values are not looked at.
    if (!root.child(fixed.element)) return false;
  }
  return true;
}

}  // namespace rules::document
