#include "engine/tween/tween_module.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Summed frame steps land a hair off the exact duration; this much counts as arrived, so a
// 0.35 s tween at 60 frames per second ends on its 21st step.
constexpr double kSlack = 1e-6;

Vector3 Read(const TweenState& t, Transform& tr) {
  switch (t.kind) {
    case TweenKind::LocalX: return {tr.localPosition().x, 0.f, 0.f};
    case TweenKind::Position: return tr.position();
    case TweenKind::AnchoredPosition: return Vector3(tr.anchoredPosition());
    case TweenKind::LocalScale: return tr.localScale();
    case TweenKind::Value: break;
  }
  return t.from;
}

void Apply(const TweenState& t, Transform& tr, Vector3 v) {
  switch (t.kind) {
    case TweenKind::LocalX: {
      Vector3 local = tr.localPosition();
      local.x = v.x;
      // A rectangle's local position goes through its anchors; keep its anchored y and z
      // bit for bit so that only x moves.
      const Vector3 before = tr.anchoredPosition3D();
      tr.SetLocalPosition(local);
      if (tr.isRect()) tr.SetAnchoredPosition3D({tr.anchoredPosition3D().x, before.y, before.z});
      break;
    }
    case TweenKind::Position: tr.SetPosition(v); break;
    case TweenKind::AnchoredPosition: tr.SetAnchoredPosition(v.xy()); break;
    case TweenKind::LocalScale: tr.SetLocalScale(v); break;
    case TweenKind::Value: break;
  }
}

void Notify(const TweenState& t, Vector3 v) {
  if (t.isFloatKind()) {
    if (t.onUpdateFloat) t.onUpdateFloat(v.x);
  } else if (t.onUpdateVector) {
    t.onUpdateVector(v);
  }
}

// Lands on the end value exactly (no lerp rounding), reports it, then completes. The tween is
// dead before any callback runs, so a callback sees it gone and cannot kill it twice.
void Finish(TweenState& t) {
  t.dead = true;
  GameObject* target = t.target.get();
  if (!target) return;
  Apply(t, target->transform(), t.to);
  Notify(t, t.to);
  if (t.onComplete && t.target) t.onComplete();
}

void Advance(TweenState& t, double step) {
  GameObject* target = t.target.get();
  if (!target) {
    t.dead = true;
    return;
  }
  t.elapsed += step;
  if (t.elapsed + kSlack < t.delay) return;
  Transform& tr = target->transform();
  if (!t.started) {
    t.started = true;
    if (!t.fromSet) t.from = Read(t, tr);
  }
  const double active = std::max(0.0, t.elapsed - t.delay);
  if (active + kSlack >= t.duration) {
    Finish(t);
    return;
  }
  const float k = Evaluate(t.ease, static_cast<float>(active / t.duration));
  const Vector3 v = t.from + (t.to - t.from) * k;
  Apply(t, tr, v);
  Notify(t, v);
}
}  // namespace

Tween TweenModule::Start(TweenKind kind, GameObject* target, Vector3 to, float duration) {
  if (!target) {
    LogError("engine", "a tween needs a target object");
    return {};
  }
  if (kind == TweenKind::AnchoredPosition && !target->transform().isRect()) {
    LogError("engine", "'{}' has no rectangle to tween the anchored position of", target->name);
    return {};
  }
  auto state = std::make_shared<TweenState>();
  state->kind = kind;
  state->target = target;
  state->to = to;
  state->duration = duration > 0.f ? duration : 0.f;
  state->bornFrame = Time::frameCount;
  tweens_.push_back(state);
  return Tween(state);
}

void TweenModule::Kill(GameObject* target, bool complete) {
  if (!target) return;
  // Indexing, not iterators: a completion callback may start new tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& t = *tweens_[i];
    if (t.dead || t.target.get() != target) continue;
    if (complete) {
      Finish(t);
    } else {
      t.dead = true;
    }
  }
}

void TweenModule::Pause(GameObject* target) {
  for (auto& t : tweens_) {
    if (!t->dead && target && t->target.get() == target) t->paused = true;
  }
}

void TweenModule::Play(GameObject* target) {
  for (auto& t : tweens_) {
    if (!t->dead && target && t->target.get() == target) t->paused = false;
  }
}

bool TweenModule::IsTweening(GameObject* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead && t->target.get() == target; });
}

void TweenModule::KillAll() {
  for (auto& t : tweens_) t->dead = true;
}

double TweenModule::NextWorkDue(const Engine&) const {
  const bool running =
      std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead && !t->paused; });
  return running ? kWorkDueNow : kNoWorkDue;
}

int TweenModule::liveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenModule::OnTweens(Engine& engine) {
  const double gameStep = Time::deltaTime;
  const double realStep = Time::unscaledDeltaTime;
  const int frame = Time::frameCount;
  // Tweens started by callbacks are appended and reached by this same loop.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The state itself does not move when callbacks grow the list, and nothing is dropped
    // before the pass ends.
    TweenState* t = tweens_[i].get();
    if (t->dead || t->paused) continue;
    const double step = t->bornFrame == frame ? 0.0 : (t->realTime ? realStep : gameStep);
    Advance(*t, step);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void TweenModule::OnShutdown(Engine& engine) { tweens_.clear(); }

}  // namespace engine
