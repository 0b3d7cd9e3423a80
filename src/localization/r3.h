/*
 * Gives localization keys compile-time names, so a misspelt member stops the build instead of
 * showing up as a missing text at run time. A text member stores only its key and asks
 * OmuLocalization for the text at the moment it is read, while clips and sprites are functions
 * that ask on each call. Each of the three groups also has an All() list for code that has to walk
 * its keys. Members and lists are kept in step by hand, so a new key goes into both, and a text
 * key also needs an entry in the table files.
 */
#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "localization/omu_string.h"

namespace omu {

/// Every localization key of the game. Each text key reads as its current text, so a label
/// is filled with `R3::strings::BtnOk` and a formatted one with `R3::strings::TxtBestNum.Format(n)`.
/// The members are inline, so any file that includes this one sees them built before its own
/// statics.
struct R3 {
  /// The text keys; each member's key is its own name.
  struct strings {
    // The literal is what gets looked up; the member name matters only to the compiler. If the
    // literal changes here but not in the table files, the loader drops the old entry as unknown
    // and reports the new key as lacking.
    static inline const OmuString AppName{"AppName"};
    // HouseAdPanel refers to this key and to BtnSkip by their strings, for its close label, and
    // keeps further keys as plain strings in localizedTexts. The compiler does not connect those
    // uses with the members here, so a renamed key must be searched for as text too.
    static inline const OmuString BtnClose{"BtnClose"};
    static inline const OmuString BtnDownload{"BtnDownload"};
    static inline const OmuString BtnFacebook{"BtnFacebook"};
    static inline const OmuString BtnHome{"BtnHome"};
    static inline const OmuString BtnLater{"BtnLater"};
    static inline const OmuString BtnMore{"BtnMore"};
    static inline const OmuString BtnNextTime{"BtnNextTime"};
    // Reading into a std::string takes a snapshot in the language current at that moment, and a
    // later language change does not alter that copy. Declaring the variable with auto copies the
    // OmuString instead, so the lookup is put off until it is converted. The converted string is a
    // temporary: do not keep a view or a c_str() pointer into it.
    static inline const OmuString BtnOk{"BtnOk"};
    static inline const OmuString BtnPlay{"BtnPlay"};
    static inline const OmuString BtnReset{"BtnReset"};
    static inline const OmuString BtnRestart{"BtnRestart"};
    static inline const OmuString BtnRetry{"BtnRetry"};
    static inline const OmuString BtnShare{"BtnShare"};
    static inline const OmuString BtnSkip{"BtnSkip"};
    static inline const OmuString BtnStartTutorials{"BtnStartTutorials"};
    static inline const OmuString BtnWatchAgain{"BtnWatchAgain"};
    // The desktop's own texts: the launcher entry and the software-centre metadata are
    // translated from these when the game is built.
    static inline const OmuString DeskAbout{"DeskAbout"};
    static inline const OmuString DeskComment{"DeskComment"};
    static inline const OmuString DeskFeatures{"DeskFeatures"};
    static inline const OmuString DeskGenericName{"DeskGenericName"};
    static inline const OmuString DeskKeywords{"DeskKeywords"};
    static inline const OmuString DeskModeBomb{"DeskModeBomb"};
    static inline const OmuString DeskModeClassic{"DeskModeClassic"};
    static inline const OmuString DeskModeTimer{"DeskModeTimer"};
    // The list is sorted by byte value, where capitals come before small letters. DeskModes
    // therefore follows DeskModeTimer, because 'T' (84) is lower than 's' (115).
    static inline const OmuString DeskModes{"DeskModes"};
    static inline const OmuString KeyBackspace{"KeyBackspace"};
    static inline const OmuString KeyCtrl{"KeyCtrl"};
    static inline const OmuString KeyDelete{"KeyDelete"};
    static inline const OmuString KeyEnter{"KeyEnter"};
    static inline const OmuString KeyEsc{"KeyEsc"};
    static inline const OmuString KeyShift{"KeyShift"};
    static inline const OmuString KeySpace{"KeySpace"};
    static inline const OmuString KeyTab{"KeyTab"};
    // The numbered families have no lookup by number in this struct. Code that holds a number has
    // to choose the member itself or build the key string, here with two digits, as in "Mode01" to
    // "Mode04".
    static inline const OmuString Mode01{"Mode01"};
    static inline const OmuString Mode02{"Mode02"};
    static inline const OmuString Mode03{"Mode03"};
    static inline const OmuString Mode04{"Mode04"};
    static inline const OmuString Notice01{"Notice01"};
    static inline const OmuString Notice02{"Notice02"};
    static inline const OmuString Notice03{"Notice03"};
    static inline const OmuString Notice04{"Notice04"};
    static inline const OmuString NoticeTitle{"NoticeTitle"};
    static inline const OmuString ShareMsg{"ShareMsg"};
    static inline const OmuString TipsBombOver{"TipsBombOver"};
    static inline const OmuString TipsNoPlace{"TipsNoPlace"};
    static inline const OmuString TipsTimeOut{"TipsTimeOut"};
    // A plain read returns the text with its placeholders still unfilled, so a text with arguments
    // goes through Format. Format returns an optional, which is empty when the text is missing or
    // empty, so the caller must check it before use.
    static inline const OmuString TxtBestNum{"TxtBestNum"};
    static inline const OmuString TxtBomb{"TxtBomb"};
    static inline const OmuString TxtBombIntro{"TxtBombIntro"};
    static inline const OmuString TxtClear{"TxtClear"};
    static inline const OmuString TxtCoachNotice{"TxtCoachNotice"};
    static inline const OmuString TxtColorMarks{"TxtColorMarks"};
    static inline const OmuString TxtComboAmazing{"TxtComboAmazing"};
    static inline const OmuString TxtComboDouble{"TxtComboDouble"};
    static inline const OmuString TxtComboTriple{"TxtComboTriple"};
    static inline const OmuString TxtDaily{"TxtDaily"};
    static inline const OmuString TxtDailyShare{"TxtDailyShare"};
    static inline const OmuString TxtDarkTheme{"TxtDarkTheme"};
    static inline const OmuString TxtDelete{"TxtDelete"};
    static inline const OmuString TxtGameOver{"TxtGameOver"};
    static inline const OmuString TxtGameWillBeOver{"TxtGameWillBeOver"};
    // The five help keys sit next to each other in All(), at indexes 62 to 66. Any key inserted
    // earlier in the alphabet shifts them, so do not store or hard-code positions.
    static inline const OmuString TxtHelp01{"TxtHelp01"};
    static inline const OmuString TxtHelp02{"TxtHelp02"};
    static inline const OmuString TxtHelp03{"TxtHelp03"};
    static inline const OmuString TxtHelp04{"TxtHelp04"};
    static inline const OmuString TxtHelp05{"TxtHelp05"};
    static inline const OmuString TxtHexIntro01{"TxtHexIntro01"};
    static inline const OmuString TxtHexIntro02{"TxtHexIntro02"};
    // This series starts at 02, and there is no key ending in 01. A loop that builds the names
    // from a counter has to start at 2.
    static inline const OmuString TxtIntro02{"TxtIntro02"};
    static inline const OmuString TxtIntro03{"TxtIntro03"};
    static inline const OmuString TxtKeyBack{"TxtKeyBack"};
    static inline const OmuString TxtKeyFocus{"TxtKeyFocus"};
    static inline const OmuString TxtKeyFullScreen{"TxtKeyFullScreen"};
    static inline const OmuString TxtKeyHelp{"TxtKeyHelp"};
    static inline const OmuString TxtKeyHint{"TxtKeyHint"};
    static inline const OmuString TxtKeyMove{"TxtKeyMove"};
    static inline const OmuString TxtKeyNewGame{"TxtKeyNewGame"};
    static inline const OmuString TxtKeyPause{"TxtKeyPause"};
    static inline const OmuString TxtKeyPick{"TxtKeyPick"};
    static inline const OmuString TxtKeyPlace{"TxtKeyPlace"};
    static inline const OmuString TxtKeyQuit{"TxtKeyQuit"};
    static inline const OmuString TxtKeySettings{"TxtKeySettings"};
    static inline const OmuString TxtKeyTrash{"TxtKeyTrash"};
    static inline const OmuString TxtKeyUndo{"TxtKeyUndo"};
    // Sorted after TxtKeyUndo by the same byte order: 'U' (85) comes before 's' (115). TxtPaused
    // after TxtPauseHint and TxtStatistics after TxtStatTime follow the same rule.
    static inline const OmuString TxtKeysTitle{"TxtKeysTitle"};
    static inline const OmuString TxtMoregame{"TxtMoregame"};
    static inline const OmuString TxtMusic{"TxtMusic"};
    static inline const OmuString TxtNewBest{"TxtNewBest"};
    static inline const OmuString TxtNewGameAsk{"TxtNewGameAsk"};
    static inline const OmuString TxtNoRecords{"TxtNoRecords"};
    static inline const OmuString TxtOpenLink{"TxtOpenLink"};
    static inline const OmuString TxtPauseHint{"TxtPauseHint"};
    static inline const OmuString TxtPaused{"TxtPaused"};
    static inline const OmuString TxtPlusModeIntro{"TxtPlusModeIntro"};
    static inline const OmuString TxtPlusModeTitle{"TxtPlusModeTitle"};
    static inline const OmuString TxtQuitGame{"TxtQuitGame"};
    static inline const OmuString TxtRate{"TxtRate"};
    static inline const OmuString TxtRateDetail{"TxtRateDetail"};
    static inline const OmuString TxtRecordDetail{"TxtRecordDetail"};
    static inline const OmuString TxtRecords{"TxtRecords"};
    static inline const OmuString TxtReplay{"TxtReplay"};
    static inline const OmuString TxtSaveFailed{"TxtSaveFailed"};
    static inline const OmuString TxtSettings{"TxtSettings"};
    static inline const OmuString TxtSound{"TxtSound"};
    static inline const OmuString TxtStatAverage{"TxtStatAverage"};
    static inline const OmuString TxtStatBest{"TxtStatBest"};
    static inline const OmuString TxtStatCoached{"TxtStatCoached"};
    static inline const OmuString TxtStatGames{"TxtStatGames"};
    static inline const OmuString TxtStatLines{"TxtStatLines"};
    static inline const OmuString TxtStatLongest{"TxtStatLongest"};
    static inline const OmuString TxtStatMostLines{"TxtStatMostLines"};
    static inline const OmuString TxtStatReset{"TxtStatReset"};
    static inline const OmuString TxtStatSinceReset{"TxtStatSinceReset"};
    static inline const OmuString TxtStatStreak{"TxtStatStreak"};
    static inline const OmuString TxtStatTime{"TxtStatTime"};
    static inline const OmuString TxtStatistics{"TxtStatistics"};
    static inline const OmuString TxtStreakNum{"TxtStreakNum"};
    static inline const OmuString TxtThemes{"TxtThemes"};
    static inline const OmuString TxtTimeMode{"TxtTimeMode"};
    // This family uses a single digit without a leading zero, unlike TxtHelp01 or TxtHexIntro01,
    // so one formatting rule for the number does not fit every family.
    static inline const OmuString TxtTimeModeIntro1{"TxtTimeModeIntro1"};
    static inline const OmuString TxtTimeModeIntro2{"TxtTimeModeIntro2"};
    static inline const OmuString TxtTimeModeIntro3{"TxtTimeModeIntro3"};
    static inline const OmuString TxtTryThis{"TxtTryThis"};
    static inline const OmuString TxtWarning{"TxtWarning"};
    static inline const OmuString TxtWelcome{"TxtWelcome"};

    /// All text keys in the table's order.
    [[nodiscard]] static const std::array<const OmuString*, 126>& All() {
      // The length is written out here and in the return type, and both must change together or
      // the return does not compile. Too many entries for the length is a compile error, but too
      // few is not: with 127 and 126 entries, the last element would be a null pointer that a
      // caller walking the list would dereference. A member left out of the list still reads
      // normally by name, yet is absent from every walk over All().
      static const std::array<const OmuString*, 126> all = {
          &AppName,
          &BtnClose,
          &BtnDownload,
          &BtnFacebook,
          &BtnHome,
          &BtnLater,
          &BtnMore,
          &BtnNextTime,
          &BtnOk,
          &BtnPlay,
          &BtnReset,
          &BtnRestart,
          &BtnRetry,
          &BtnShare,
          &BtnSkip,
          &BtnStartTutorials,
          &BtnWatchAgain,
          &DeskAbout,
          &DeskComment,
          &DeskFeatures,
          &DeskGenericName,
          &DeskKeywords,
          &DeskModeBomb,
          &DeskModeClassic,
          &DeskModeTimer,
          &DeskModes,
          &KeyBackspace,
          &KeyCtrl,
          &KeyDelete,
          &KeyEnter,
          &KeyEsc,
          &KeyShift,
          &KeySpace,
          &KeyTab,
          &Mode01,
          &Mode02,
          &Mode03,
          &Mode04,
          &Notice01,
          &Notice02,
          &Notice03,
          &Notice04,
          &NoticeTitle,
          &ShareMsg,
          &TipsBombOver,
          &TipsNoPlace,
          &TipsTimeOut,
          &TxtBestNum,
          &TxtBomb,
          &TxtBombIntro,
          &TxtClear,
          &TxtCoachNotice,
          &TxtColorMarks,
          &TxtComboAmazing,
          &TxtComboDouble,
          &TxtComboTriple,
          &TxtDaily,
          &TxtDailyShare,
          &TxtDarkTheme,
          &TxtDelete,
          &TxtGameOver,
          &TxtGameWillBeOver,
          &TxtHelp01,
          &TxtHelp02,
          &TxtHelp03,
          &TxtHelp04,
          &TxtHelp05,
          &TxtHexIntro01,
          &TxtHexIntro02,
          &TxtIntro02,
          &TxtIntro03,
          &TxtKeyBack,
          &TxtKeyFocus,
          &TxtKeyFullScreen,
          &TxtKeyHelp,
          &TxtKeyHint,
          &TxtKeyMove,
          &TxtKeyNewGame,
          &TxtKeyPause,
          &TxtKeyPick,
          &TxtKeyPlace,
          &TxtKeyQuit,
          &TxtKeySettings,
          &TxtKeyTrash,
          &TxtKeyUndo,
          &TxtKeysTitle,
          &TxtMoregame,
          &TxtMusic,
          &TxtNewBest,
          &TxtNewGameAsk,
          &TxtNoRecords,
          &TxtOpenLink,
          &TxtPauseHint,
          &TxtPaused,
          &TxtPlusModeIntro,
          &TxtPlusModeTitle,
          &TxtQuitGame,
          &TxtRate,
          &TxtRateDetail,
          &TxtRecordDetail,
          &TxtRecords,
          &TxtReplay,
          &TxtSaveFailed,
          &TxtSettings,
          &TxtSound,
          &TxtStatAverage,
          &TxtStatBest,
          &TxtStatCoached,
          &TxtStatGames,
          &TxtStatLines,
          &TxtStatLongest,
          &TxtStatMostLines,
          &TxtStatReset,
          &TxtStatSinceReset,
          &TxtStatStreak,
          &TxtStatTime,
          &TxtStatistics,
          &TxtStreakNum,
          &TxtThemes,
          &TxtTimeMode,
          &TxtTimeModeIntro1,
          &TxtTimeModeIntro2,
          &TxtTimeModeIntro3,
          &TxtTryThis,
          &TxtWarning,
          &TxtWelcome,
      };
      // Returns a reference to one array, built on the first call and kept for the rest of the
      // program. Its elements point at the static members above, so they may be held indefinitely:
      // All()[0] is AppName and All()[125] is TxtWelcome.
      return all;
    }
  };

  /// The clip keys.
  struct audios {
    // A function rather than a constant, so the manager is asked on every call and nothing is
    // cached here. A caller that keeps the returned pointer keeps that clip, whatever a later call
    // would return.
    [[nodiscard]] static engine::AudioClipPtr Hello() { return OmuLocalization::GetAudio("Hello"); }
    /// Every clip key, in order.
    [[nodiscard]] static const std::array<const char*, 1>& All() {
      // Repeats the literal used by Hello(), and nothing ties the two together at compile time, so
      // change both at once. A second clip also needs the length raised in both places.
      static const std::array<const char*, 1> all = {"Hello"};
      // The elements are C strings, so == between two of them compares addresses. Compare through
      // std::string or strcmp.
      return all;
    }
  };

  /// The sprite keys.
  struct sprites {
    // Looked up again on each call, like the clip above, so a holder that wants the present sprite
    // has to call again and assign the result.
    [[nodiscard]] static engine::SpritePtr LocalizedSprite() { return OmuLocalization::GetSprite("LocalizedSprite"); }
    /// Every sprite key, in order.
    [[nodiscard]] static const std::array<const char*, 1>& All() {
      // Must stay equal to the literal passed to GetSprite, since a mismatch still compiles and
      // would list a key other than the one requested.
      static const std::array<const char*, 1> all = {"LocalizedSprite"};
      return all;
    }
  };
};

}  // namespace omu
