#include "localization/composite_format.h"

namespace omu {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Padding counts characters, not bytes, so a UTF-8 text lines up like an ASCII one.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void SkipSpaces(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// Reads decimal digits at `at`; false when there are none. Values are capped well below
// overflow: no table needs an index or width beyond a few digits.
bool ReadNumber(std::string_view text, std::size_t& at, long& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && IsDigit(text[at])) {
    if (value < 1'000'000) value = value * 10 + (text[at] - '0');
    ++at;
  }
  return at > start;
}

}  // namespace

std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  std::size_t at = 0;
  while (at < format.size()) {
    const char c = format[at];
    if (c == '}') {
      if (at + 1 < format.size() && format[at + 1] == '}') {
        out += '}';
        at += 2;
        continue;
      }
      return std::nullopt;  // a lone closing brace
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '{') {
      out += '{';
      at += 2;
      continue;
    }
    ++at;
    long index = 0;
    if (!ReadNumber(format, at, index)) return std::nullopt;
    SkipSpaces(format, at);
    long width = 0;
    bool leftAlign = false;
    if (at < format.size() && format[at] == ',') {
      ++at;
      SkipSpaces(format, at);
      if (at < format.size() && format[at] == '-') {
        leftAlign = true;
        ++at;
      }
      if (!ReadNumber(format, at, width)) return std::nullopt;
      SkipSpaces(format, at);
    }
    if (at < format.size() && format[at] == ':') {
      // The item's own format ends at the first brace that is not doubled.
      ++at;
      while (at < format.size()) {
        if ((format[at] == '}' || format[at] == '{') && at + 1 < format.size() && format[at + 1] == format[at]) {
          at += 2;
        } else if (format[at] == '}') {
          break;
        } else if (format[at] == '{') {
          return std::nullopt;
        } else {
          ++at;
        }
      }
    }
    if (at >= format.size() || format[at] != '}') return std::nullopt;
    ++at;
    if (index >= static_cast<long>(args.size())) return std::nullopt;
    const std::string& value = args[static_cast<std::size_t>(index)];
    const std::size_t length = CharacterCount(value);
    const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += value;
    if (leftAlign) out.append(pad, ' ');
  }
  return out;
}

}  // namespace omu
