/*
 * Plays named states by turning elapsed seconds into a progress t and handing it to the state's
 * function. Every way of adding a state ends in one record with a duration, a loop flag and that
 * function. Play picks a record, resets the clock and shows t = 0; Update then advances the clock
 * and, once a state that does not loop reaches its duration, goes idle and notifies listeners. The
 * current state is remembered by name and looked up again each frame, so a definition replaced
 * during play takes effect at the next update.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

// Finds the first key at or after the time and interpolates from the key before it, which relies
// on ascending keys. With keys at 0, 1 and 3 s, time 2 falls in the last pair at t = (2 - 1) / 2 =
// 0.5.
Vector3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    // Two keys sharing a time make a jump: with keys at 0, 1, 1 and 2 s, time 1 still gives the
    // first of the pair and later times start from the second.
    if (time > b.time) continue;
    const float span = b.time - a.time;
    const float t = span > 0.f ? (time - a.time) / span : 1.f;
    return {Lerp(a.value.x, b.value.x, t), Lerp(a.value.y, b.value.y, t), Lerp(a.value.z, b.value.z, t)};
  }
  return keys.back().value;
}

void AnimationTrack::Apply(GameObject& root, float time) const {
  GameObject* target = path.empty() ? &root : root.Find(path);
  // A track without keys writes nothing; the zero vector from Evaluate would otherwise scale the
  // object to nothing or make it invisible.
  if (!target || keys.empty()) return;
  const Vector3 v = Evaluate(time);
  switch (property) {
    case Property::AnchoredPosition: target->transform().SetAnchoredPosition({v.x, v.y}); break;
    case Property::LocalScale: target->transform().SetLocalScale(v); break;
    case Property::Alpha:
      if (auto* group = target->GetComponent<CanvasGroup>()) {
        group->alpha = v.x;
      } else if (auto* graphic = target->GetComponent<Graphic>()) {
        graphic->color.a = v.x;
      }
      break;
  }
}

void Animator::AddState(State state) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state.name; });
  if (it != states_.end()) {
    *it = std::move(state);  // a later definition replaces the earlier one
  } else {
    states_.push_back(std::move(state));
  }
}

void Animator::AddState(std::string name, std::function<void(GameObject&)> enter) {
  // Only `Play` calls the apply of a state without duration, so the action runs once per play.
  AddState(State{std::move(name), 0.f, false, [enter = std::move(enter)](GameObject& o, float) {
                   if (enter) enter(o);
                 }});
}

void Animator::AddState(std::string name, float duration, std::function<void(GameObject&, float)> apply, bool loop) {
  AddState(State{std::move(name), std::max(0.f, duration), loop, std::move(apply)});
}

void Animator::AddState(std::string name, std::vector<AnimationTrack> tracks, bool loop) {
  float duration = 0.f;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.empty()) duration = std::max(duration, track.keys.back().time);
  }
  // Progress is turned back into seconds of the longest track, and shorter tracks hold their last
  // key. With tracks ending at 1 and 2 s, t = 0.75 evaluates both at 1.5 s.
  AddState(State{std::move(name), duration, loop, [tracks = std::move(tracks), duration](GameObject& o, float t) {
                   for (const AnimationTrack& track : tracks) track.Apply(o, t * duration);
                 }});
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void Animator::Play(std::string_view name) {
  const State* state = Find(name);
  if (!state) {
    LogError("engine", "animator on '{}' has no state '{}'", gameObject() ? gameObject()->name : "", name);
    return;
  }
  current_ = state->name;
  time_ = 0.f;
  playing_ = true;
  SetIdle(false);
  // Comes last because the function may itself call Play; fields set after it would overwrite the
  // state started there.
  if (state->apply && gameObject()) state->apply(*gameObject(), 0.f);
}

void Animator::Update() {
  if (!playing_) return;
  const State* state = Find(current_);
  if (!state) {
    playing_ = false;
    SetIdle(true);
    return;
  }
  const float dt = updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  time_ += dt * speed;
  GameObject& object = *gameObject();
  if (state->duration <= 0.f) {
    // An instant state did its work when played.
  } else if (state->loop) {
    // Wrapping the clock instead of resetting it carries the overshoot into the next round: a 2 s
    // state at 5 s gets 1 / 2 = 0.5.
    if (state->apply) state->apply(object, std::fmod(time_, state->duration) / state->duration);
    return;
  } else if (time_ < state->duration) {
    if (state->apply) state->apply(object, time_ / state->duration);
    return;
  } else if (state->apply) {
    // The clock usually overshoots the end, so t is given as exactly 1 to land on the last frame.
    state->apply(object, 1.f);
  }
  // Cleared before the listeners run, so that a Play made by one of them stays in force.
  playing_ = false;
  SetIdle(true);
  const std::string finished = current_;  // a listener may play the next state
  onStateFinished.Invoke(finished);
}

}  // namespace engine
