/*
 * Draws one flag sprite per language and registers them for lookup by name. Draw makes a fresh
 * painter, sends the language either to a detailed design or through the two tables of simpler
 * flags here, and turns the result into a sprite named by Name. Within each flag the order of
 * calls matters, since later shapes paint over earlier ones: rings and crescents are a disc with a
 * smaller one on top. Register keeps the finished sprites for the whole run and hands the same
 * ones over on every call.
 */
#include "app/assets/flag_sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/assets/flag_designs.h"
#include "app/assets/flag_painter.h"

namespace app {

using engine::Color;
using engine::Vector2;
using omu::Language;

namespace {

// Splits 0xRRGGBB into its bytes: 0x0055A4 gives 0, 85 and 164.
Color Rgb(int rgb) { return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

const Color kWhite = Color::white();
const Color kBlack = Color::black();

// Stripes and crosses: most of the flags.
void Simple(FlagPainter& f, Language language) {
  switch (language) {
    case Language::French: f.VerticalStripes({Rgb(0x0055A4), kWhite, Rgb(0xEF4135)}); break;
    case Language::Spanish: f.HorizontalStripes({Rgb(0xAA151B), Rgb(0xF1BF00), Rgb(0xAA151B)}, {1.f, 2.f, 1.f}); break;
    case Language::Italian: f.VerticalStripes({Rgb(0x009246), kWhite, Rgb(0xCE2B37)}); break;
    case Language::German: f.HorizontalStripes({kBlack, Rgb(0xDD0000), Rgb(0xFFCE00)}); break;
    case Language::Russian: f.HorizontalStripes({kWhite, Rgb(0x0039A6), Rgb(0xD52B1E)}); break;
    case Language::Polish: f.HorizontalStripes({kWhite, Rgb(0xDC143C)}); break;
    case Language::Hungarian: f.HorizontalStripes({Rgb(0xCD2A3E), kWhite, Rgb(0x436F4D)}); break;
    case Language::Indonesian: f.HorizontalStripes({Rgb(0xFF0000), kWhite}); break;
    case Language::Dutch: f.HorizontalStripes({Rgb(0xAE1C28), kWhite, Rgb(0x21468B)}); break;
    case Language::Thai:
      // The weights add up to 6, so the middle stripe runs from 1/3 to 2/3 of the height.
      f.HorizontalStripes({Rgb(0xA51931), Rgb(0xF4F5F8), Rgb(0x2D2A4A), Rgb(0xF4F5F8), Rgb(0xA51931)},
                          {1.f, 1.f, 2.f, 1.f, 1.f});
      break;
    case Language::Catalan:
      f.HorizontalStripes({Rgb(0xFCDD09), Rgb(0xDA121A), Rgb(0xFCDD09), Rgb(0xDA121A), Rgb(0xFCDD09), Rgb(0xDA121A),
                           Rgb(0xFCDD09), Rgb(0xDA121A), Rgb(0xFCDD09)});
      break;
    case Language::Danish:
      f.Field(Rgb(0xC8102E));
      f.NordicCross(0.5f, 0.143f, kWhite);
      break;
    case Language::Finnish:
      f.Field(kWhite);
      f.NordicCross(0.59f, 0.273f, Rgb(0x002F6C));
      break;
    case Language::Swedish:
      f.Field(Rgb(0x006AA7));
      f.NordicCross(0.6f, 0.2f, Rgb(0xFECC02));
      break;
    case Language::Czech:
      f.HorizontalStripes({kWhite, Rgb(0xD7141A)});
      // After the stripes, because the first stripe fills the whole flag and would cover the
      // triangle.
      f.Polygon({{0.f, 0.f}, {0.75f, 0.5f}, {0.f, 1.f}}, Rgb(0x11457E));
      break;
    default: break;
  }
}

// Discs and stars on a plain field.
void Emblems(FlagPainter& f, Language language) {
  switch (language) {
    case Language::Japanese:
      f.Field(kWhite);
      f.Disc({0.75f, 0.5f}, 0.3f, Rgb(0xBC002D));
      break;
    case Language::Bengali:  // Bangladesh: the disc sits a little towards the hoist
      f.Field(Rgb(0x006A4E));
      f.Disc({0.675f, 0.5f}, 0.333f, Rgb(0xF42A41));
      break;
    case Language::Vietnamese:
      f.Field(Rgb(0xDA251D));
      f.Star({0.75f, 0.5f}, 0.3f, Rgb(0xFFFF00));
      break;
    case Language::Chinese: {
      const Color yellow = Rgb(0xFFFF00);
      f.Field(Rgb(0xEE1C25));
      const Vector2 big{0.25f, 0.25f};
      f.Star(big, 0.15f, yellow);
      // The four small stars each point at the big one.
      for (const Vector2 small :
           {Vector2{0.5f, 0.1f}, Vector2{0.6f, 0.2f}, Vector2{0.6f, 0.35f}, Vector2{0.5f, 0.45f}}) {
        const Vector2 towards = big - small;
        // The angle is measured as Star expects it, clockwise from up, hence x first and y
        // negated. The star at (0.5, 0.1) looks along (-0.25, 0.15), which gives about -121°: left
        // and down.
        const float degrees = std::atan2(towards.x, -towards.y) * 180.f / std::numbers::pi_v<float>;
        f.Star(small, 0.05f, yellow, degrees);
      }
      break;
    }
    case Language::ChineseTW:
      f.Field(Rgb(0xFE0000));
      f.Box(0.f, 0.f, 0.75f, 0.5f, Rgb(0x000095));
      // The notches lie at 0.19 × 0.56 = 0.106 from the centre, just outside the blue disc of 0.1,
      // so the rays stay joined at their base. The white disc then leaves a blue ring 0.015 wide.
      f.Star({0.375f, 0.25f}, 0.19f, kWhite, 0.f, 12, 0.56f);
      f.Disc({0.375f, 0.25f}, 0.1f, Rgb(0x000095));
      f.Disc({0.375f, 0.25f}, 0.085f, kWhite);
      break;
    case Language::Turkish:
      f.Field(Rgb(0xE30A17));
      f.Disc({0.5f, 0.5f}, 0.25f, kWhite);
      // The red disc reaches x = 0.7625, past the white one's edge at 0.75, which opens the
      // crescent towards the fly. On the hoist side 0.1125 of white remains.
      f.Disc({0.5625f, 0.5f}, 0.2f, Rgb(0xE30A17));
      // Turned by -90° so that one tip points at the crescent.
      f.Star({0.84f, 0.5f}, 0.125f, kWhite, -90.f);
      break;
    case Language::Hindi:
    case Language::Tamil: {  // India
      f.HorizontalStripes({Rgb(0xFF9933), kWhite, Rgb(0x138808)});
      const Color navy = Rgb(0x000080);
      const Vector2 centre{0.75f, 0.5f};
      f.Disc(centre, 0.145f, navy);
      f.Disc(centre, 0.123f, kWhite);
      for (int k = 0; k < 24; ++k) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) / 24.f;
        // The spokes end at 0.13, inside the navy rim that runs from 0.123 to 0.145, so no gap
        // shows between them. The hub comes last and covers the point where they meet.
        f.Bar(centre, centre + Vector2{std::cos(angle), std::sin(angle)} * 0.13f, 0.012f, navy);
      }
      f.Disc(centre, 0.028f, navy);
      break;
    }
    case Language::Arabic: {  // the Arab League: a crescent in a chain
      const Color green = Rgb(0x00843D);
      f.Field(green);
      const Vector2 centre{0.75f, 0.5f};
      for (int k = 0; k < 22; ++k) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) / 22.f;
        // The centres are about 0.097 apart and the discs 0.048 wide, so the links stay separate.
        // Their inner edge, at 0.316, clears the ring of 0.295.
        f.Disc(centre + Vector2{std::cos(angle), std::sin(angle)} * 0.34f, 0.024f, kWhite);
      }
      f.Disc(centre, 0.295f, kWhite);
      f.Disc(centre, 0.273f, green);
      f.Disc(centre + Vector2{0.f, 0.03f}, 0.19f, kWhite);
      // Shifted up against the white disc, it cuts through its top and leaves a crescent open
      // upwards, 0.09 thick at the bottom.
      f.Disc(centre + Vector2{0.f, -0.04f}, 0.17f, green);
      break;
    }
    case Language::Swahili: {  // Tanzania
      f.Field(Rgb(0x1EB53A));
      f.Polygon({{FlagPainter::kWidth, 0.f}, {FlagPainter::kWidth, 1.f}, {0.f, 1.f}}, Rgb(0x00A3DD));
      // Both ends lie on the extended diagonal, just outside the corners, so the bar's square ends
      // fall off the flag.
      const Vector2 from{-0.05f, 1.033f}, to{FlagPainter::kWidth + 0.05f, -0.033f};
      f.Bar(from, to, 0.38f, Rgb(0xFCD116));
      // Narrower than the yellow band beneath it, leaving a yellow edge 0.055 wide on each side.
      f.Bar(from, to, 0.27f, kBlack);
      break;
    }
    default: break;
  }
}

}  // namespace

std::string FlagSprites::Name(Language language) {
  std::string name = "Flags/" + omu::LanguageName(language) + "_FLAG";
  // The prefix is lowered too, so a lookup must use the whole name in lower case. The unsigned
  // char matters: tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

engine::SpritePtr FlagSprites::Draw(Language language, int height) {
  FlagPainter f(height);
  switch (language) {
    case Language::English: FlagDesigns::UnitedKingdom(f); break;
    case Language::Korean: FlagDesigns::Korea(f); break;
    case Language::Welsh: FlagDesigns::Wales(f); break;
    case Language::Albanian: FlagDesigns::Albania(f); break;
    case Language::Bosnian: FlagDesigns::Bosnia(f); break;
    case Language::Portuguese: FlagDesigns::Portugal(f); break;
    case Language::Croatian: FlagDesigns::Croatia(f); break;
    case Language::Slovak: FlagDesigns::Slovakia(f); break;
    case Language::Serbian: FlagDesigns::Serbia(f); break;
    default:
      // No language has a case in both tables, so at most one of these calls draws. A new flag
      // belongs in just one of them: the field of the second would wipe out the first.
      Simple(f, language);
      Emblems(f, language);
      break;
  }
  return f.ToSprite(Name(language));
}

void FlagSprites::Register() {
  // The static is initialised once, even if several threads arrive together. Hindi and Tamil each
  // get a sprite of their own, as the names differ although the picture is the same.
  static const std::vector<engine::SpritePtr> flags = [] {
    std::vector<engine::SpritePtr> drawn;
    for (const Language language : omu::AllLanguages()) drawn.push_back(Draw(language));
    return drawn;
  }();
  for (const engine::SpritePtr& flag : flags) engine::SpriteLibrary::Register(flag);
}

}  // namespace app
