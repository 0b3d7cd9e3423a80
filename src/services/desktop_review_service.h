#pragma once

#include <memory>

#include "services/review_service.h"

namespace game {

/// The desktop has no store with an in-app review: every request fails at once with
/// `ReviewServiceUnavailable`, and so does a launch.
class DesktopReviewService : public ReviewService {
 public:
  [[nodiscard]] std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  [[nodiscard]] std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace game
