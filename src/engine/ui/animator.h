#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event.h"

namespace engine {

class GameObject;

/// One key of an animated property: its value at `time` seconds into the state.
struct Keyframe {
  float time = 0.f;
  Vector3 value;
};

/// Keys of one property of one object, interpolated linearly, held before the first key and
/// after the last.
struct AnimationTrack {
  enum class Property { AnchoredPosition, LocalScale, Alpha };
  /// Path from the animator's object to the animated one ("Panel/Title"); empty for itself.
  std::string path;
  Property property = Property::AnchoredPosition;
  /// Ascending by time. AnchoredPosition uses x and y; LocalScale x, y and z; Alpha x (the
  /// canvas group's alpha when the object has one, else its graphic's colour alpha).
  std::vector<Keyframe> keys;

  [[nodiscard]] Vector3 Evaluate(float time) const;
  /// Writes the value at `time` to the object found by `path` under `root`.
  void Apply(GameObject& root, float time) const;
};

/// Plays named states on its object, one at a time. A state is code: an action run once
/// when it is played, or an `apply(object, t)` called every frame with t going from 0 to 1
/// over its duration (on scaled or unscaled time), or keyframe tracks. When a state that does
/// not loop has run its course, `onStateFinished` is called with its name; the state stays
/// current, holding its last frame.
class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  // Only a playing animator has work in a frame.
  Animator() { SetIdle(true); }

  UpdateMode updateMode = UpdateMode::Normal;
  /// Multiplies the passing of time for every state.
  float speed = 1.f;
  Event<const std::string&> onStateFinished;

  /// A state that does its work at once when played and finishes in the next frame.
  void AddState(std::string name, std::function<void(GameObject&)> enter);
  /// A state that lasts `duration` seconds; `apply` gets t from 0 (when played) to 1.
  void AddState(std::string name, float duration, std::function<void(GameObject&, float)> apply, bool loop = false);
  /// A state made of keyframe tracks; it lasts until the latest key.
  void AddState(std::string name, std::vector<AnimationTrack> tracks, bool loop = false);
  [[nodiscard]] bool HasState(std::string_view name) const;

  /// Starts the state from its beginning (also when it is the current one) and shows its
  /// first frame at once. An unknown name is logged and changes nothing.
  void Play(std::string_view name);
  /// The name of the state played last; empty before any.
  [[nodiscard]] const std::string& GetCurrentState() const { return current_; }
  /// True while the current state is running (not finished; a looping state never is).
  [[nodiscard]] bool IsPlaying() const { return playing_; }
  /// Seconds since the current state was played, times `speed`.
  [[nodiscard]] float stateTime() const { return time_; }

  /// Advances the current state by this frame's scaled or unscaled time.
  void Update() override;

 private:
  struct State {
    std::string name;
    float duration = 0.f;
    bool loop = false;
    std::function<void(GameObject&, float)> apply;
  };
  [[nodiscard]] const State* Find(std::string_view name) const;
  void AddState(State state);

  std::vector<State> states_;
  std::string current_;
  float time_ = 0.f;
  bool playing_ = false;
};

}  // namespace engine
