#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene/one_size_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/text/line_breaking.h"
#include "engine/text/text_fitting.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/text_texture_cache.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app::testing {

/// Measures what the labels on screen draw against what lies around them, as a player reads
/// them: every visible label's ink (its drawn glyphs, laid out as the renderer lays them out)
/// must stay inside its own box, show its whole text
/// (no ellipsis), break lines only between words, overlap no other label beside it and keep
/// `kIconGap` from every picture beside it (its siblings and what they hold). A picture that
/// encloses the label is its backdrop and does not count. Canvas units, at one pixel a unit.
class TextFitProbe {
 public:
  static constexpr float kIconGap = 8.f;
  static constexpr float kTolerance = 1.f;

  /// One line per fault found among the visible labels under `root`.
  [[nodiscard]] static std::vector<std::string> Faults(const engine::GameObject& root) {
    std::vector<std::string> faults;
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels);
    for (const engine::Text* label : labels) {
      if (!Visible(*label)) continue;
      Check(*label, faults);
    }
    return faults;
  }

  /// The box of the label's ink (the glyphs' drawn pixels) in its local units; a face's line
  /// box runs much taller than its letters in some scripts, so the pixels are what count.
  [[nodiscard]] static engine::Rect InkBox(const engine::Text& label) {
    const engine::FittedText fitted = engine::FitLabel(label, 1.f);
    const engine::Rect block = engine::DrawnTextRect(label, 1.f);
    if (fitted.lines.empty() || block.width <= 0.f) return {};
    const engine::TextRasterizer raster(label.font, fitted.pixelSize);
    const engine::TextBitmap bitmap = raster.Render(
        fitted.lines, static_cast<engine::HorizontalAlign>(engine::HorizontalPart(engine::PlacedAlignment(label))),
        label.lineSpacing);
    int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.alpha[static_cast<std::size_t>(y * bitmap.width + x)] < 64) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {};
    // Bitmap rows run down from the block's top; local y runs up.
    return {block.x + static_cast<float>(left), block.y + block.height - static_cast<float>(bottom + 1),
            static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
  }
  /// The world box of the label's ink.
  [[nodiscard]] static engine::Rect DrawnBox(const engine::Text& label) {
    return WorldBox(label.transform(), InkBox(label));
  }
  [[nodiscard]] static engine::Rect WorldBox(const engine::Transform& transform, const engine::Rect& local) {
    const engine::Vector2 a = transform.TransformPoint({local.x, local.y});
    const engine::Vector2 b = transform.TransformPoint({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  /// How a label came out: its path and whether it took two lines or more at its own size.
  struct Shape {
    int pixelSize = 0;
    std::size_t lines = 0;
    bool fullSize = false;
  };
  [[nodiscard]] static std::map<std::string, Shape> Shapes(const engine::GameObject& root) {
    std::map<std::string, Shape> shapes;
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels);
    const std::map<const engine::Text*, int> own = OwnSizes(root);
    for (const engine::Text* label : labels) {
      if (!Visible(*label)) continue;
      const engine::FittedText fitted = engine::FitLabel(*label, 1.f);
      shapes[Path(*label)] = {fitted.pixelSize, fitted.lines.size(), fitted.pixelSize >= OwnSize(*label, own)};
    }
    return shapes;
  }

  /// The sizes a player compares: a text that may wrap wraps before it shrinks, and the rows
  /// of one list (labels of one name and box in sibling rows of one size, three rows or
  /// more) share one size.
  /// `reference` holds the shapes of the same screen in a language whose texts fit (English):
  /// a label it shows on two full-size lines must not come out on one shrunken line.
  [[nodiscard]] static std::vector<std::string> SizeFaults(const engine::GameObject& root,
                                                           const std::map<std::string, Shape>& reference) {
    std::vector<std::string> faults;
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels);
    std::map<std::string, std::vector<const engine::Text*>> lists;
    const std::map<const engine::Text*, int> own = OwnSizes(root);
    for (const engine::Text* label : labels) {
      if (!Visible(*label)) continue;
      const engine::FittedText fitted = engine::FitLabel(*label, 1.f);
      const int size = OwnSize(*label, own);
      const bool shrunkOnOneLine = fitted.pixelSize < size && fitted.lines.size() == 1;
      // A list's row stands at the size its rows agree on; the row that sets it is checked.
      const bool sizedByItsList = own.contains(label) && FitsAlone(*label, size) > fitted.pixelSize;
      if (label->wrap && shrunkOnOneLine && !sizedByItsList && WrappingDrawsLarger(*label, size, fitted.pixelSize)) {
        faults.push_back(Name(*label) + " shrinks to " + std::to_string(fitted.pixelSize) + " px of " +
                         std::to_string(size) + " on one line where two lines would draw it larger;");
      }
      const auto seen = reference.find(Path(*label));
      if (shrunkOnOneLine && seen != reference.end() && seen->second.fullSize && seen->second.lines >= 2 &&
          !RoomForLatinOnly(*label)) {
        faults.push_back(Name(*label) + " comes out on one line at " + std::to_string(fitted.pixelSize) + " px of " +
                         std::to_string(size) + " where the reference takes " + std::to_string(seen->second.lines) +
                         " full-size lines;");
      }
      // Rows of one list: alike in the label's name and box and in the size of the row holding it.
      const engine::GameObject* row = label->gameObject()->parent();
      if (row && row->parent()) {
        const engine::Vector2 size = row->transform().size();
        const engine::Vector2 box = label->transform().size();
        std::ostringstream key;
        key << Path(*row->parent()) << " */" << label->gameObject()->name << " (rows of " << std::lround(size.x)
            << " x " << std::lround(size.y) << ", labels of " << std::lround(box.x) << " x " << std::lround(box.y)
            << ")";
        lists[key.str()].push_back(label);
      }
    }
    for (const auto& [list, rows] : lists) {
      std::set<const engine::GameObject*> distinctRows;
      for (const engine::Text* label : rows) distinctRows.insert(label->gameObject()->parent());
      if (distinctRows.size() < 3 || distinctRows.size() != rows.size()) continue;
      std::map<int, std::string> sizes;
      for (const engine::Text* label : rows) sizes.emplace(engine::FitLabel(*label, 1.f).pixelSize, label->text);
      if (sizes.size() > 1) {
        std::ostringstream fault;
        fault << list << ": the rows of one list come out at " << sizes.size() << " sizes:";
        for (const auto& [size, text] : sizes) fault << " " << size << " px (\"" << text << "\")";
        faults.push_back(fault.str() + ";");
      }
    }
    return faults;
  }

 private:
  static std::string Path(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
  }
  static std::string Path(const engine::Text& label) { return Path(*label.gameObject()); }

  // A label's own size: its list's when it is one of a list's rows (the list writes the
  // size they agree on into each), else its own.
  static std::map<const engine::Text*, int> OwnSizes(const engine::GameObject& root) {
    std::map<const engine::Text*, int> sizes;
    std::vector<OneSizeLabels*> lists;
    root.GetComponentsInChildren(lists, true);
    for (const OneSizeLabels* list : lists) {
      for (const auto& label : list->labels) {
        if (const engine::Text* text = label.get()) sizes[text] = list->fontSize;
      }
    }
    return sizes;
  }
  static int OwnSize(const engine::Text& label, const std::map<const engine::Text*, int>& own) {
    const auto found = own.find(&label);
    return found == own.end() ? label.fontSize : found->second;
  }

  // Known and kept: a tour page has room for its paragraphs on two Latin lines each, and
  // Arabic's lines run half as tall again, so there its lines share one size on one line
  // each rather than two lines at a smaller one.
  static bool RoomForLatinOnly(const engine::Text& label) {
    const engine::GameObject* page = label.gameObject()->parent();
    return label.gameObject()->name.starts_with("txtLine") && page && page->parent() &&
           page->parent()->name == "Panel" && page->parent()->parent() && page->parent()->parent()->name == "TourUI";
  }

  // A stand-in of the label at `size`, laid out as the label is.
  static void AtOwnSize(engine::Text& copy, const engine::Text& label, int size) {
    copy.font = label.font;
    copy.fontSize = size;
    copy.lineSpacing = label.lineSpacing;
    copy.wrap = label.wrap;
    copy.bestFit = label.bestFit;
    copy.minSize = label.minSize;
  }
  // The pixel size the label would take at `size` by itself.
  static int FitsAlone(const engine::Text& label, int size) {
    engine::Text alone;
    AtOwnSize(alone, label, size);
    const engine::Rect box = label.transform().rect();
    return engine::FitText(alone, engine::DecodeUtf8(label.text), static_cast<int>(std::lround(box.width)),
                           static_cast<int>(std::lround(box.height)), 1.f)
        .pixelSize;
  }

  // Whether the label's text, wrapped in its box, would fit at a size above `drawnAt`.
  static bool WrappingDrawsLarger(const engine::Text& label, int size, int drawnAt) {
    const std::u32string chars = engine::DecodeUtf8(label.text);
    bool breaks = false;
    for (std::size_t at = 1; at < chars.size() && !breaks; ++at) breaks = engine::IsBreakOpportunity(chars, at);
    if (!breaks) return false;
    engine::Text wrapped;
    AtOwnSize(wrapped, label, size);
    wrapped.wrap = true;
    wrapped.bestFit = true;
    wrapped.minSize = drawnAt + 1;
    const engine::Rect box = label.transform().rect();
    const engine::FittedText fitted = engine::FitText(wrapped, chars, static_cast<int>(std::lround(box.width)),
                                                      static_cast<int>(std::lround(box.height)), 1.f);
    return !fitted.shortened && fitted.pixelSize > drawnAt && fitted.lines.size() >= 2;
  }

  static bool Visible(const engine::Graphic& graphic) {
    return graphic.enabled() && graphic.gameObject()->activeInHierarchy() && graphic.color.a > 0.01f &&
           engine::EffectiveAlpha(*graphic.gameObject()) > 0.01f;
  }
  static bool Visible(const engine::Text& label) {
    return !label.text.empty() && Visible(static_cast<const engine::Graphic&>(label));
  }

  // How far two boxes overlap once `gap` is kept between them (<= 0: they keep it).
  static float Intrusion(const engine::Rect& a, const engine::Rect& b, float gap) {
    const float x = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) + gap;
    const float y = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::min(x, y);
  }
  static bool Encloses(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x + kTolerance && outer.y <= inner.y + kTolerance &&
           outer.x + outer.width >= inner.x + inner.width - kTolerance &&
           outer.y + outer.height >= inner.y + inner.height - kTolerance;
  }

  static std::string Name(const engine::Text& label) {
    std::string path = label.gameObject()->name;
    for (const engine::GameObject* o = label.gameObject()->parent(); o && o->parent(); o = o->parent())
      path = o->name + "/" + path;
    return path + " \"" + label.text + "\"";
  }

  static void Check(const engine::Text& label, std::vector<std::string>& faults) {
    const engine::FittedText fitted = engine::FitLabel(label, 1.f);
    const engine::Rect own = label.transform().rect();
    const engine::Rect drawnLocal = InkBox(label);
    std::ostringstream fault;
    if (fitted.shortened) fault << " is cut short to fit;";
    if (!Encloses(own, drawnLocal)) {
      fault << " draws " << drawnLocal.width << " x " << drawnLocal.height << " outside its box of " << own.width
            << " x " << own.height << ";";
    }
    if (!WordsWhole(engine::DecodeUtf8(label.text), fitted)) fault << " breaks a line inside a word;";
    const engine::Rect drawn = WorldBox(label.transform(), drawnLocal);
    const engine::GameObject* parent = label.gameObject()->parent();
    if (parent) {
      for (const auto& sibling : parent->children()) {
        if (sibling.get() == label.gameObject() || !sibling->activeInHierarchy()) continue;
        std::vector<engine::Graphic*> graphics;
        sibling->GetComponentsInChildren(graphics);
        for (const engine::Graphic* graphic : graphics) {
          const auto* text = dynamic_cast<const engine::Text*>(graphic);
          if (text ? !Visible(*text) : !Visible(*graphic)) continue;
          if (!text && !static_cast<const engine::Image*>(graphic)->sprite) continue;  // a bare hit area
          const engine::Rect box = text ? DrawnBox(*text) : WorldBox(graphic->transform(), graphic->transform().rect());
          if (!text && Encloses(box, WorldBox(label.transform(), own))) continue;  // its backdrop
          const float intrusion = Intrusion(drawn, box, text ? 0.f : kIconGap);
          if (intrusion > kTolerance) {
            fault << " comes " << intrusion << " units too close to " << graphic->gameObject()->name
                  << (text ? " \"" + text->text + "\"" : std::string()) << ";";
          }
        }
      }
    }
    if (!fault.str().empty()) faults.push_back(Name(label) + fault.str());
  }

  // The lines, in order, are the text's own characters with line breaks only where a line
  // may break (or at a line feed) and only spaces left out between them.
  static bool WordsWhole(const std::u32string& text, const engine::FittedText& fitted) {
    std::size_t at = 0;
    for (const std::u32string& line : fitted.lines) {
      if (!line.empty() && line.back() == U'\u2026') return true;  // reported as cut short
      while (at < text.size() && (engine::IsBreakingSpace(text[at]) || text[at] == U'\n' || text[at] == U'\r')) ++at;
      if (text.compare(at, line.size(), line) != 0) return false;
      if (at > 0 && at < text.size() && text[at - 1] != U'\n' && !engine::IsBreakOpportunity(text, at)) return false;
      at += line.size();
    }
    return true;
  }
};

}  // namespace app::testing
