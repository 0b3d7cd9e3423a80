#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace rules {

/// Helpers for the live game document: its fixed layout, its text form and its numbers.
/// Numbers are written and read in the "C" number format, the format this game uses on
/// every device.
namespace document {

/// Replaces the document by a new one: the declaration, the root "resources" and the eight
/// fixed elements with their new-game values.
void MakeNew(pugi::xml_document& document);

/// The indented text of the root element, without any declaration; empty for an empty
/// document.
[[nodiscard]] std::string Text(const pugi::xml_document& document);

/// The most a stored document may be: ours are a few kilobytes and three levels deep, and
/// one far past these (a damaged or forged store) would cost memory with the square of its
/// depth once printed back indented.
inline constexpr std::size_t kMaxDocumentBytes = 128 * 1024;
inline constexpr int kMaxDocumentDepth = 16;

/// Parses text into the document (white space between elements dropped). False, with the
/// document emptied, when the text does not parse or exceeds the limits above.
bool Parse(pugi::xml_document& document, std::string_view text);

/// The first direct child of the root with this name (null node when absent).
[[nodiscard]] pugi::xml_node FixedElement(const pugi::xml_document& document, const char* name);

/// The first direct child of the root named `element` ("hex" or "bomb") whose "row" and
/// "col" texts are the address in decimal.
[[nodiscard]] pugi::xml_node Entry(const pugi::xml_document& document, const char* element, std::int32_t row,
                                   std::int32_t column);

/// A tint component in the general format with up to 7 significant digits.
[[nodiscard]] std::string FormatFloat(float value);
/// A decimal number read back; `fallback` when the text is not a number.
[[nodiscard]] float ParseFloat(std::string_view text, float fallback = 0.f);
/// A decimal integer; `fallback` when the text is not one.
[[nodiscard]] std::int32_t ParseInt(std::string_view text, std::int32_t fallback = 0);
/// Whether the whole text is one decimal integer (an optional "-" and digits, nothing else).
[[nodiscard]] bool IsInteger(std::string_view text);
/// Whether the document has the root "resources" and all eight fixed elements.
[[nodiscard]] bool HasFixedElements(const pugi::xml_document& document);

}  // namespace document
}  // namespace rules
