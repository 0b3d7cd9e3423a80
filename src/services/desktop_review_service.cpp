/*
 * Answers both review steps with an operation that is already done and carries an error, so a
 * caller waiting on `isDone` never waits. Each call gets its own operation.
 */
#include "services/desktop_review_service.h"

namespace game {
namespace {

std::shared_ptr<ReviewOperation> Unavailable() {
  auto operation = std::make_shared<ReviewOperation>();
  operation->isDone = true;
  operation->error = ReviewErrorCode::ReviewServiceUnavailable;
  return operation;
}

}  // namespace

std::shared_ptr<ReviewOperation> DesktopReviewService::RequestReviewFlow() { return Unavailable(); }

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow(const ReviewInfo&) { return Unavailable(); }

}  // namespace game
