/*
 * Each conversion asks OmuLocalization anew, turning a missing value into an empty string.
 */
#include "localization/omu_string.h"

namespace omu {

OmuString::operator std::string() const { return OmuLocalization::GetValueOf(key).value_or(std::string()); }

}  // namespace omu
