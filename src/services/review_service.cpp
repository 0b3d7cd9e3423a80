/*
 * Turns a review error code into its enumerator's name as static text.
 */
#include "services/review_service.h"

namespace game {

std::string_view ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ReviewServiceUnavailable: return "ReviewServiceUnavailable";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
  }
  // Reached just by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

}  // namespace game
