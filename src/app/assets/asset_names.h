/*
 * Holds the string constants that name drawn sprites and sound clips, so that code can share one
 * spelling instead of repeating literals.
 */
#pragma once

// Names under which our drawn sprites and synthesised clips are registered. The piece cell
// sprites are named by their colour (PieceColour::spriteName).
namespace app::asset_names {

// Every string in this list is distinct, and a new one has to stay so to name an asset of its own.
// These are plain character pointers: compare their text, since == compares addresses.
inline constexpr const char* kEmptyCell = "Hex/Cell-Empty";
inline constexpr const char* kBombCell = "Hex/Bomb";
inline constexpr const char* kSpark = "Fx/Spark";
inline constexpr const char* kBoardPlate = "Board/Plate";
inline constexpr const char* kPanel = "Ui/Panel";
inline constexpr const char* kButton = "Ui/Button";
inline constexpr const char* kCircle = "Ui/Circle";
inline constexpr const char* kTrashIcon = "Ui/Trash";
inline constexpr const char* kUndoIcon = "Ui/Undo";
inline constexpr const char* kHintIcon = "Ui/Hint";
inline constexpr const char* kGearIcon = "Ui/Gear";
inline constexpr const char* kCrownIcon = "Ui/Crown";
inline constexpr const char* kHomeIcon = "Ui/Home";
inline constexpr const char* kRestartIcon = "Ui/Restart";
inline constexpr const char* kShareIcon = "Ui/Share";
inline constexpr const char* kStarIcon = "Ui/Star";
inline constexpr const char* kGlobeIcon = "Ui/Globe";
inline constexpr const char* kCloseIcon = "Ui/Close";
inline constexpr const char* kPlayIcon = "Ui/Play";
inline constexpr const char* kLogo = "Ui/Logo";
// The mode pictures use the "Tour/" prefix, which keeps "Tour/Hex" apart from the cell sprites
// under "Hex/".
inline constexpr const char* kHexModePicture = "Tour/Hex";
inline constexpr const char* kBombModePicture = "Tour/Bomb";
inline constexpr const char* kTimerModePicture = "Tour/Timer";

inline constexpr const char* kClick = "Sfx/Click";
inline constexpr const char* kPlace = "Sfx/Place";
inline constexpr const char* kGameOver = "Sfx/GameOver";
// Sprite names continue here among the sound names, so tell the kind by the prefix and not by the
// position in the list.
inline constexpr const char* kFocusRing = "Ui/FocusRing";
inline constexpr const char* kStatsIcon = "Ui/StatsIcon";
inline constexpr const char* kArrowKeys = "Ui/ArrowKeys";
inline constexpr const char* kCannotPlace = "Sfx/CannotPlace";
inline constexpr const char* kNewBest = "Sfx/NewBest";
inline constexpr const char* kMusic = "Music/Calm";

}  // namespace app::asset_names
