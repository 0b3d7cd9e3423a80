#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace game {

/// Why the store's review flow could not be had.
enum class ReviewErrorCode { NoError, ReviewServiceUnavailable, InvalidRequest, InternalError };

[[nodiscard]] std::string_view ReviewErrorName(ReviewErrorCode code);

/// What a granted request hands to the launch.
struct ReviewInfo {
  std::uint64_t token = 0;
};

/// One asynchronous call to the review service: it is done on a later frame (or at once)
/// with an error code, and a granted request carries its `ReviewInfo`.
struct ReviewOperation {
  bool isDone = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> result;
};

/// The platform store's in-app review: ask for a review flow, then launch it with what the
/// request gave. Both answer through the operation they return, read on the main thread.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  [[nodiscard]] virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  [[nodiscard]] virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace game
