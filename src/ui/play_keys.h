#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/input.h"

namespace game {

/// The keys and controller buttons of play, each with the names it may arrive under
/// (SDL's key names; scripts also write the X11 spellings).
namespace play_keys {
using Names = std::span<const std::string_view>;
inline constexpr std::string_view kSlot1[] = {"1", "Keypad 1"};
inline constexpr std::string_view kSlot2[] = {"2", "Keypad 2"};
inline constexpr std::string_view kSlot3[] = {"3", "Keypad 3"};
inline constexpr std::string_view kLeft[] = {"Left", "Pad dpleft"};
inline constexpr std::string_view kRight[] = {"Right", "Pad dpright"};
inline constexpr std::string_view kUp[] = {"Up", "Pad dpup"};
inline constexpr std::string_view kDown[] = {"Down", "Pad dpdown"};
inline constexpr std::string_view kConfirm[] = {"Return", "Keypad Enter", "Space", "space", "Pad a"};
inline constexpr std::string_view kTrash[] = {"Delete", "Backspace", "BackSpace", "Pad x"};
inline constexpr std::string_view kUndo[] = {"U", "u", "Ctrl+Z", "Ctrl+z", "Pad y"};
inline constexpr std::string_view kBack[] = {"Escape", "Pad b"};
inline constexpr std::string_view kNextPiece[] = {"Pad rightshoulder"};
inline constexpr std::string_view kPreviousPiece[] = {"Pad leftshoulder"};
inline constexpr std::string_view kSettings[] = {"Pad start"};
inline constexpr std::string_view kPause[] = {"P", "p", "Pad back"};
inline constexpr std::string_view kNewGame[] = {"Ctrl+N", "Ctrl+n"};
inline constexpr std::string_view kHelp[] = {"F1", "?", "Shift+/", "Shift+?"};
// The controller's Back button pauses; a press on its right stick asks for the hint.
inline constexpr std::string_view kHint[] = {"H", "h", "Pad rightstick"};
inline constexpr std::string_view kQuit[] = {"Ctrl+Q"};
inline constexpr std::string_view kFocusNext[] = {"Tab"};
inline constexpr std::string_view kFocusPrevious[] = {"Shift+Tab"};

/// Whether any of the names went down this frame.
[[nodiscard]] inline bool Down(Names names) {
  for (std::string_view name : names) {
    if (engine::Input::GetKeyDown(std::string(name))) return true;
  }
  return false;
}
}  // namespace play_keys

}  // namespace game
