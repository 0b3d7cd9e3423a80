#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// The game controller buttons the engine reports, by SDL's names. A button reaches
/// `Input` as a key named "Pad " + its name ("Pad a", "Pad dpup"), so a key binding and a
/// button binding read alike.
inline constexpr std::array<std::string_view, 14> kPadButtons{
    "a",     "b",    "x",         "y",         "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder",
    "start", "back", "leftstick", "rightstick"};

/// The key name of a controller button.
[[nodiscard]] inline std::string PadKey(std::string_view button) { return "Pad " + std::string(button); }

}  // namespace engine
