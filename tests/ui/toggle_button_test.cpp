/*
 * Exercises the effects and music switches with pointer events that travel the same path as real
 * input. A Launch builds the scene, steps once so the switches start, then lets each one show its
 * channel's state. Inject turns a world position into a screen position, hands the event to the
 * backend and steps a frame, so its effect can be checked as soon as it returns. Mute states pass
 * between launches through the in-memory store, which is wiped before each test.
 */
#include "ui/toggle_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_module.h"
#include "engine/ui/image.h"
#include "ui/music.h"
#include "ui/music_button.h"
#include "ui/sound.h"
#include "ui/sound_button.h"

namespace game {
namespace {

// Distance of the knob from the switch's centre at either end: +60 is on, -60 is off.
constexpr float kTravel = 60.f;
constexpr engine::Color kOn{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kOff{0.5f, 0.5f, 0.5f, 1.f};

/// One launch: a canvas with the effects and music switches of the settings menu, driven
/// through the real pointer path; the store outlives it.
class Launch {
 public:
  // The engine takes ownership of the backend; the raw pointer is kept so that events can still be
  // injected.
  Launch() : backend_(new engine::VirtualBackend({1080, 1920})), engine(std::unique_ptr<engine::Backend>(backend_)) {
    engine.AddModule(std::make_unique<engine::TweenModule>());
    engine.AddModule(std::make_unique<engine::EventSystemModule>());
    camera = engine.scene().CreateRoot("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine.scene().CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* channels = engine.scene().CreateRoot("Audio");
    source = channels->AddComponent<engine::AudioSource>();
    sound = channels->AddComponent<Sound>();
    auto click = std::make_shared<engine::AudioClip>();
    click->name = "click";
    click->samples.assign(64, 0);
    sound->SFX_ButtonClick = click;
    engine::GameObject* musicObject = engine.scene().CreateRoot("Music");
    musicObject->AddComponent<engine::AudioSource>();
    music = musicObject->AddComponent<Music>();

    // The centres lie 400 apart and each switch is 80 high, so a pointer on one cannot reach the
    // other.
    soundSwitch = AddSwitch<SoundButton>(canvas, "SoundSwitch", {0.f, 200.f});
    musicSwitch = AddSwitch<MusicButton>(canvas, "MusicSwitch", {0.f, -200.f});
    engine.Step();  // the switches start and record their knobs
    // Follows the Step because a switch needs its recorded knob position before it can place the
    // knob at either end.
    soundSwitch->initSoundStatus();
    musicSwitch->initMusicStatus();
  }

  // Builds a switch of either kind: the image on the object carries the on or off colour, and the
  // child knob is authored at its right-hand end, from which the travel is taken.
  template <class T>
  T* AddSwitch(engine::GameObject* canvas, const std::string& name, engine::Vector2 at) {
    engine::GameObject* object = canvas->CreateChild(name);
    object->transform().Place({0.5f, 0.5f}, at, {200.f, 80.f});
    object->AddComponent<engine::Image>();
    engine::GameObject* knob = object->CreateChild("Knob");
    knob->transform().Place({0.5f, 0.5f}, {kTravel, 0.f}, {70.f, 70.f});
    T* button = object->AddComponent<T>();
    button->btnToggleGraphics = knob->AddComponent<engine::Image>();
    button->OnColor = kOn;
    button->OffColor = kOff;
    return button;
  }

  [[nodiscard]] static float KnobX(const ToggleButton* button) {
    return button->btnToggleGraphics->transform().anchoredPosition().x;
  }
  [[nodiscard]] static engine::Color Colour(const ToggleButton* button) {
    // The colour is read from the switch's own image, not from the knob.
    return button->gameObject()->GetComponent<engine::Image>()->color;
  }
  [[nodiscard]] engine::Vector2 Centre(const ToggleButton* button) const { return button->transform().position().xy(); }

  void Inject(engine::PointerEvent::Phase phase, engine::Vector2 world) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Pointer;
    e.pointer = {phase, camera->WorldToScreenPoint(engine::Vector3(world)).xy(), -1};
    backend_->Inject(e);
    engine.Step();
  }
  // No Move comes between Down and Up, and that separates a tap from a drag: a tap at the centre
  // flips the channel, while a drag released at the centre turns it on.
  void Tap(const ToggleButton* button) {
    Inject(engine::PointerEvent::Phase::Down, Centre(button));
    Inject(engine::PointerEvent::Phase::Up, Centre(button));
  }

  // Declared before the engine because members are initialised in declaration order and the
  // engine's initialiser reads this pointer.
  engine::VirtualBackend* backend_;
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  engine::AudioSource* source = nullptr;
  Sound* sound = nullptr;
  Music* music = nullptr;
  SoundButton* soundSwitch = nullptr;
  MusicButton* musicSwitch = nullptr;
};

class ToggleButtonTest : public ::testing::Test {
 protected:
  ToggleButtonTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }
};

TEST_F(ToggleButtonTest, FreshInstallShowsBothChannelsOn) {
  Launch launch;
  // The casts give both list entries one common type, without which the braced list would not
  // compile in a range loop.
  for (const ToggleButton* button :
       {static_cast<ToggleButton*>(launch.soundSwitch), static_cast<ToggleButton*>(launch.musicSwitch)}) {
    EXPECT_FLOAT_EQ(Launch::KnobX(button), kTravel);
    EXPECT_EQ(Launch::Colour(button), kOn);
  }
}

TEST_F(ToggleButtonTest, TapMutesAndTheSwitchKeepsShowingOffAcrossReopeningAndRestart) {
  {
    Launch launch;
    // Taken before the tap so that only the click it causes is counted.
    const int clicks = launch.source->playCount();
    launch.Tap(launch.soundSwitch);
    EXPECT_TRUE(launch.sound->IsMuted);
    EXPECT_EQ(Launch::Colour(launch.soundSwitch), kOff);
    EXPECT_EQ(launch.source->playCount() - clicks, 1) << "the click sounds as the effects go off";
    EXPECT_EQ(launch.source->lastClipName(), "click");
    // Long enough for the slide to finish; the small tolerance allows for the tween's end value.
    launch.engine.Advance(0.6);
    EXPECT_NEAR(Launch::KnobX(launch.soundSwitch), -kTravel, 0.05f);
    // Closing and opening the menu again.
    launch.soundSwitch->initSoundStatus();
    // No time has passed since the status was read again, so the knob must have been set directly
    // and not by a slide.
    EXPECT_FLOAT_EQ(Launch::KnobX(launch.soundSwitch), -kTravel);
    EXPECT_EQ(Launch::Colour(launch.soundSwitch), kOff);
    EXPECT_FALSE(launch.music->IsMuted) << "the other channel is untouched";
  }
  // The earlier launch is gone, so the muted state can only come from the store.
  Launch restarted;
  EXPECT_TRUE(restarted.sound->IsMuted);
  EXPECT_FLOAT_EQ(Launch::KnobX(restarted.soundSwitch), -kTravel);
  EXPECT_EQ(Launch::Colour(restarted.soundSwitch), kOff);
  restarted.Tap(restarted.soundSwitch);
  EXPECT_FALSE(restarted.sound->IsMuted);
  restarted.engine.Advance(0.6);
  EXPECT_NEAR(Launch::KnobX(restarted.soundSwitch), kTravel, 0.05f);
}

TEST_F(ToggleButtonTest, DragStopsAtTheEndsAndSettlesOnTheSideWhereItWasLetGo) {
  struct Case {
    float releaseX;  // relative to the switch's centre
    bool on;
  };
  // The cases share one launch and run on from each other: on to off, off to on, on to on, on to
  // off. The third rules out a plain flip on release, and the second shows that exactly 0 counts
  // as on.
  const Case cases[] = {{-10.f, false}, {0.f, true}, {25.f, true}, {-500.f, false}};
  Launch launch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releaseX);
    const engine::Vector2 centre = launch.Centre(launch.musicSwitch);
    // The press lands at the centre while the knob rests at one end, so the drag does not have to
    // begin on the knob.
    launch.Inject(engine::PointerEvent::Phase::Down, centre);
    launch.Inject(engine::PointerEvent::Phase::Move, centre + engine::Vector2{400.f, 0.f});
    EXPECT_FLOAT_EQ(Launch::KnobX(launch.musicSwitch), kTravel) << "stopped at +X";
    launch.Inject(engine::PointerEvent::Phase::Move, centre + engine::Vector2{-400.f, 0.f});
    EXPECT_FLOAT_EQ(Launch::KnobX(launch.musicSwitch), -kTravel) << "stopped at -X";
    // The offset of 5 in y shows that the knob ignores vertical movement. For x, a release at -500
    // is clamped to -60, while 25 is kept as it is.
    launch.Inject(engine::PointerEvent::Phase::Move, centre + engine::Vector2{c.releaseX, 5.f});
    EXPECT_FLOAT_EQ(Launch::KnobX(launch.musicSwitch), std::clamp(c.releaseX, -kTravel, kTravel));
    EXPECT_FLOAT_EQ(launch.musicSwitch->btnToggleGraphics->transform().anchoredPosition().y, 0.f);
    launch.Inject(engine::PointerEvent::Phase::Up, centre + engine::Vector2{c.releaseX, 5.f});
    EXPECT_EQ(launch.music->IsMuted, !c.on);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), c.on ? 1 : 0);
    EXPECT_EQ(Launch::Colour(launch.musicSwitch), c.on ? kOn : kOff);
    // Lets the knob settle at its end before the next case presses again.
    launch.engine.Advance(0.6);
    EXPECT_NEAR(Launch::KnobX(launch.musicSwitch), c.on ? kTravel : -kTravel, 0.05f);
  }
}

TEST_F(ToggleButtonTest, TapWithTheKnobExactlyInTheCentreTurnsTheChannelOff) {
  Launch launch;
  // A fresh channel is on, so the tap must turn it off even though the knob's position favours
  // neither side.
  launch.soundSwitch->btnToggleGraphics->transform().SetAnchoredPosition({0.f, 0.f});
  launch.Tap(launch.soundSwitch);
  EXPECT_TRUE(launch.sound->IsMuted);
  launch.engine.Advance(0.6);
  EXPECT_NEAR(Launch::KnobX(launch.soundSwitch), -kTravel, 0.05f);
}

}  // namespace
}  // namespace game
