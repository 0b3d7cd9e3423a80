/*
 * Throws rings of pooled sparks outward and moves them itself, frame by frame. Fire pops objects
 * from the pool and lists each in sparks_ with a velocity; Update ages that list, pushes finished
 * objects back, forgets them, and calls Fire again once the clock passes nextBurst_. A spark
 * therefore belongs to the burst only while it is listed.
 */
#include "app/framework_demo/demo_burst.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/pools/pool_manager.h"
#include "framework/ui/toast.h"

namespace app {
namespace {
constexpr const char* kSparkSprite = "FrameworkDemo/Spark";

// Painted once and then found in the library by name, so further sparks share one sprite.
engine::SpritePtr SparkSprite() {
  if (engine::SpriteLibrary::Has(kSparkSprite)) return engine::SpriteLibrary::Find(kSparkSprite);
  engine::SpriteCanvas canvas(48, 48);
  canvas.FillPolygon(engine::SpriteCanvas::Hexagon({24.f, 24.f}, 22.f), engine::Color::white());
  engine::SpritePtr sprite = canvas.ToSprite(kSparkSprite);
  engine::SpriteLibrary::Register(sprite);
  return sprite;
}

// The template of a spark: a small white hexagon, tinted per burst.
std::unique_ptr<engine::GameObject> MakeSpark() {
  auto spark = std::make_unique<engine::GameObject>("Spark", true);
  spark->transform().sizeDelta = {40.f, 40.f};
  auto* image = spark->AddComponent<engine::Image>();
  image->sprite = SparkSprite();
  image->raycastTarget = false;
  return spark;
}

const engine::Color kBurstColours[] = {engine::Color::FromBytes(255, 196, 64), engine::Color::FromBytes(96, 220, 255),
                                       engine::Color::FromBytes(255, 110, 160),
                                       engine::Color::FromBytes(150, 255, 130)};
}  // namespace

DemoBurst::DemoBurst() {
  template_ = MakeSpark();
  // Template and recipe come from the same function, so a change to MakeSpark reaches both.
  template_->recipe = MakeSpark;
}

void DemoBurst::Start() {
  zarnith::Toast::MakeText("ZarnithEngine: pooled burst, timer bar and blending pass", zarnith::Toast::LENGHT_LONG,
                           zarnith::Position::TopCenter);
  Fire();
}

// Without a current engine it returns before nextBurst_ is set, so Update tries again on the next
// frame.
void DemoBurst::Fire() {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return;
  const engine::Vector2 origin = transform().position().xy();
  const engine::Color colour = kBurstColours[bursts_ % 4];
  std::uniform_real_distribution<float> speed(250.f, 650.f);
  std::uniform_real_distribution<float> jitter(-0.12f, 0.12f);
  for (int i = 0; i < sparkCount; ++i) {
    // With 28 sparks the even spacing is about 0.224 radians; a jitter of up to 0.12 either way
    // breaks up the regular ring.
    const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sparkCount) +
                        jitter(engine->random());
    const float turn = angle * 180.f / std::numbers::pi_v<float>;
    engine::GameObject* spark = zarnith::PoolManager::Pop(*template_, engine::Vector3(origin),
                                                          zarnith::Quaternion::AroundZ(turn), zarnith::Space::World);
    if (!spark) continue;
    // A reused spark comes back from Update with scale and alpha at zero, so both are reset here;
    // otherwise it would fly unseen.
    spark->GetComponent<engine::Image>()->color = colour;
    spark->transform().SetLocalScale(engine::Vector3::one());
    const float v = speed(engine->random());
    sparks_.push_back({spark, {std::cos(angle) * v, std::sin(angle) * v}, 0.f});
  }
  // The pool's own object holds the sparks; a canvas on it puts them on screen above the
  // interface.
  if (zarnith::ObjectPooler* pool = zarnith::PoolManager::Instance()->currentPool()) {
    // The component check keeps later bursts from adding a second canvas to the same holder.
    if (engine::GameObject* holder = pool->parent(); holder && !holder->GetComponent<engine::Canvas>()) {
      holder->AddComponent<engine::Canvas>()->sortingOrder = 1;
    }
  }
  ++bursts_;
  // Counted from now, not from the missed due time, so a long frame delays bursts instead of
  // causing several in a row.
  nextBurst_ = engine::Time::time + interval;
}

void DemoBurst::Update() {
  const float dt = engine::Time::deltaTime;
  for (Spark& spark : sparks_) {
    engine::GameObject* object = spark.object.get();
    if (!object) continue;
    spark.age += dt;
    spark.velocity.y -= 600.f * dt;
    engine::Transform& place = object->transform();
    place.SetPosition(place.position() + engine::Vector3(spark.velocity * dt));
    place.SetLocalRotation(place.localRotation() + 240.f * dt);
    // Falls from 1 to 0 over the life and drives both size and alpha: at age 0.65 of 1.3 it is
    // 0.5.
    const float left = engine::Clamp01(1.f - spark.age / lifetime);
    place.SetLocalScale({left, left, 1.f});
    if (auto* image = object->GetComponent<engine::Image>()) image->color.a = left;
    if (spark.age >= lifetime) zarnith::PoolManager::Push(object);
  }
  // Uses the same age test as the push above, so a returned object is dropped in the same frame
  // and can't be moved by an old entry after the pool hands it out again.
  std::erase_if(sparks_, [this](const Spark& spark) { return !spark.object || spark.age >= lifetime; });
  // Comes after the loop because Fire appends to sparks_, which would invalidate the iteration.
  if (engine::Time::time >= nextBurst_) Fire();
  if (engine::Text* label = status.get()) {
    zarnith::ObjectPooler* pool = zarnith::PoolManager::Instance()->GetPool("Spark");
    const int made = pool ? static_cast<int>(pool->allObjects().size()) : 0;
    label->text = "Pool \"Spark\": " + std::to_string(sparks_.size()) + " in flight, " + std::to_string(made) +
                  " copies made, burst " + std::to_string(bursts_);
  }
}

}  // namespace app
