/*
 * Turns numbered-placeholder messages into text and writes them to the engine log. The templates
 * in the header convert the arguments to strings, then FormatIndexed fills them in and Write picks
 * the level and adds the object's name.
 */
#include "framework/core/debugger.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "framework/core/zarnith.h"

namespace zarnith {

// Scans once from left to right, so braces inside an inserted argument are not expanded. With the
// argument "x", "{0}" gives "x" and "{{0}}" gives "{0}", while "{1}", "{}" and "{0:F2}" stay as
// written.
std::string Debugger::FormatIndexed(std::string_view message, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if ((c == '{' || c == '}') && i + 1 < message.size() && message[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = message.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        const std::string_view inside = message.substr(i + 1, close - i - 1);
        bool digits = true;
        std::size_t index = 0;
        for (char d : inside) {
          if (d < '0' || d > '9') {
            digits = false;
            break;
          }
          index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (digits && index < args.size()) {
          out += args[index];
          // Continues from the closing brace, which the loop's own increment then steps over.
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

bool Debugger::Enabled() { return Zarnith::EnableLog(); }

// LoggingType limits plain messages only; errors check Enabled() alone.
bool Debugger::PlainMessagesEnabled() { return Zarnith::LoggingType == LogType::Default && Zarnith::EnableLog(); }

// A component is reported under the name of its game object; a null context gives a line without a
// name. The text is passed as an argument, so braces in it are not read as placeholders.
void Debugger::Write(engine::LogLevel level, const std::string& text, const engine::Object* context) {
  const engine::GameObject* object = dynamic_cast<const engine::GameObject*>(context);
  if (!object) {
    if (const auto* component = dynamic_cast<const engine::Component*>(context)) object = component->gameObject();
  }
  if (level == engine::LogLevel::Error) {
    if (object) {
      engine::LogError("zarnith", "{} (on '{}')", text, object->name);
    } else {
      engine::LogError("zarnith", "{}", text);
    }
  } else if (object) {
    engine::LogInfo("zarnith", "{} (on '{}')", text, object->name);
  } else {
    engine::LogInfo("zarnith", "{}", text);
  }
}

}  // namespace zarnith
