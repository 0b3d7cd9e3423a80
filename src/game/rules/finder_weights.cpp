#include "rules/position_features.h"

// Tuned by tools/coach/tune_weights.py over seeded games: tools/coach/<mode>.weights holds each
// set with the command and the log of the run that made it (a test keeps the two the same).
namespace rules {

const FeatureWeights& PlainWeights() {
  static const FeatureWeights weights{1, 0.5, -6, 0, -0.15, 0.75, 0.3, -25, -5, 0, 0, 0};
  return weights;
}

const FeatureWeights& BombWeights() {
  static const FeatureWeights weights{1, 0.5, -6, -1, -0.3, 0.75, 0.2, -25, -9.375, -1, -35, -10};
  return weights;
}

const FeatureWeights& TimerWeights() {
  static const FeatureWeights weights{8, -0.25, -3, -1, -0.15, 6, 3.25, -43.75, -10, 0, 0, 0};
  return weights;
}

}  // namespace rules
