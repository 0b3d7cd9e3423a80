/*
 * Unwraps the localization manager's optional answers, so callers get a string either way and need
 * no missing-text case of their own.
 */
#include "game/common/localized_text.h"

#include "localization/omu_localization.h"

namespace game {

std::string LocalizedText(std::string_view key) {
  return omu::OmuLocalization::GetValueOf(key).value_or(std::string(key));
}

std::string LocalizedFormat(std::string_view key, long long value) {
  return omu::OmuLocalization::GetFormatedValueOf(key, value).value_or(std::string(key));
}

}  // namespace game
