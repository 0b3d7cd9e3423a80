/*
 * Turns a scene into one line of JSON by walking its object tree depth first and appending to a
 * single string stream. SceneDumpJson goes through the roots, ObjectJson writes one object and
 * calls itself for the children, and ComponentsJson adds the component kinds it knows. The value
 * helpers write no separators around their output, so keys and commas between fields are up to the
 * callers. WriteSceneDump sends the same text to a file.
 */
#include "app/scene_dump.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Writes the quotes as well as the text. The loop reads unsigned bytes so that UTF-8 bytes from
// 0x80 up are not taken for negative values below 0x20; they pass through unchanged.
void Escape(std::ostringstream& out, const std::string& text) {
  out << '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\t': out << "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out << buf;
        } else {
          out << c;
        }
    }
  }
  out << '"';
}

// Four significant digits keep dumps short and hide tiny float noise: 0.123456 becomes 0.1235 and
// 123456 becomes 1.235e+05, which is still a JSON number.
void Number(std::ostringstream& out, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", static_cast<double>(v));
  out << buf;
}

void Numbers(std::ostringstream& out, std::initializer_list<float> values) {
  out << '[';
  bool first = true;
  for (float v : values) {
    if (!first) out << ',';
    first = false;
    Number(out, v);
  }
  out << ']';
}

void ColorJson(std::ostringstream& out, const engine::Color& c) { Numbers(out, {c.r, c.g, c.b, c.a}); }

void ComponentsJson(std::ostringstream& out, const engine::GameObject& object) {
  out << "\"components\":[";
  bool first = true;
  // Called only inside a matching branch, so a component of another kind leaves neither an entry
  // nor a stray comma.
  auto next = [&] {
    if (!first) out << ',';
    first = false;
  };
  for (const auto& c : object.components()) {
    if (const auto* image = dynamic_cast<const engine::Image*>(c.get())) {
      next();
      out << "{\"type\":\"Image\",\"sprite\":";
      // An image without a sprite is still listed, with an empty sprite name.
      Escape(out, image->sprite ? image->sprite->name : std::string());
      out << ",\"color\":";
      ColorJson(out, image->color);
      out << ",\"fillAmount\":";
      Number(out, image->fillAmount);
      out << ",\"enabled\":" << (image->enabled() ? "true" : "false") << '}';
    } else if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) {
      next();
      out << "{\"type\":\"Text\",\"text\":";
      Escape(out, text->text);
      out << ",\"color\":";
      ColorJson(out, text->color);
      out << ",\"enabled\":" << (text->enabled() ? "true" : "false") << '}';
    } else if (const auto* slider = dynamic_cast<const engine::Slider*>(c.get())) {
      next();
      out << "{\"type\":\"Slider\",\"value\":";
      Number(out, slider->value());
      out << '}';
    } else if (const auto* group = dynamic_cast<const engine::CanvasGroup*>(c.get())) {
      next();
      out << "{\"type\":\"CanvasGroup\",\"alpha\":";
      Number(out, group->alpha);
      out << '}';
    }
  }
  out << ']';
}

void ObjectJson(std::ostringstream& out, const engine::GameObject& object) {
  const engine::Vector3 p = object.transform().position();
  const engine::Vector2 size = object.transform().size();
  // The scale is relative to the parent, unlike the position.
  const engine::Vector3 s = object.transform().localScale();
  out << "{\"name\":";
  Escape(out, object.name);
  // This is the object's own flag. Inactive objects and their children are dumped too.
  out << ",\"active\":" << (object.activeSelf() ? "true" : "false") << ",\"position\":";
  Numbers(out, {p.x, p.y});
  out << ",\"size\":";
  Numbers(out, {size.x, size.y});
  out << ",\"scale\":";
  Numbers(out, {s.x, s.y, s.z});
  out << ',';
  ComponentsJson(out, object);
  out << ",\"children\":[";
  for (int i = 0; i < object.childCount(); ++i) {
    if (i) out << ',';
    ObjectJson(out, *object.GetChild(i));
  }
  out << "]}";
}

}  // namespace

std::string SceneDumpJson(const engine::Scene& scene) {
  std::ostringstream out;
  out << "{\"scene\":";
  Escape(out, scene.name);
  out << ",\"roots\":[";
  bool first = true;
  for (const auto& root : scene.roots()) {
    if (!first) out << ',';
    first = false;
    ObjectJson(out, *root);
  }
  out << "]}\n";
  return out.str();
}

bool WriteSceneDump(const engine::Scene& scene, const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  // A failed open returns before the scene is walked. A successful one has already emptied any
  // earlier file at this path.
  if (!file) return false;
  file << SceneDumpJson(scene);
  return static_cast<bool>(file);
}

}  // namespace app
