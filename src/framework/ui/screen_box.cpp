/*
 * Keeps a small canvas, box and label in the scene and refits them to a pixel rectangle at each
 * Draw. Draw builds the objects on first use, converts the rectangle's corners to world space and
 * copies the style over; Hide switches the root off but keeps the objects for reuse. Lengths such
 * as padding and font size go through UnitsPerPixel, points through ScreenToWorld, and both must
 * follow the same camera for the text to fit its box.
 */
#include "framework/ui/screen_box.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zarnith {
namespace {
// World units per screen pixel and the world point of a screen pixel, through the main
// camera; without one the renderer draws one unit per pixel around the origin.
float UnitsPerPixel() {
  const engine::Camera* camera = engine::Camera::main();
  const int height = camera ? camera->pixelHeight() : 0;
  // The orthographic size is half the visible height: size 5 on 1000 pixels gives 0.01 units per
  // pixel. A camera without height would divide by zero, so it falls back to 1.
  return camera && height > 0 ? 2.f * camera->orthographicSize / static_cast<float>(height) : 1.f;
}

engine::Vector2 ScreenToWorld(engine::Vector2 pixel) {
  if (const engine::Camera* camera = engine::Camera::main()) {
    return camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.f}).xy();
  }
  engine::Engine* engine = engine::Engine::current();
  const engine::ScreenSize size = engine ? engine->backend().screenSize() : engine::ScreenSize{};
  // Moves the origin to the screen's centre and turns y up: on 800 x 600, pixel (0, 0) becomes
  // (-400, 300).
  return {pixel.x - static_cast<float>(size.width) / 2.f, static_cast<float>(size.height) / 2.f - pixel.y};
}
}  // namespace

ScreenBox::ScreenBox(std::string name) : name_(std::move(name)) {}

ScreenBox::~ScreenBox() {
  engine::Engine* engine = engine::Engine::current();
  // The root outlives scene loads, so it has to be removed here; without a running engine there is
  // no scene to remove it from.
  if (engine && root_) engine->scene().Destroy(root_.get());
}

void ScreenBox::Build() {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return;
  engine::GameObject* root = engine->scene().CreateRoot(name_);
  engine->scene().DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::GameObject* box = root->CreateChild("Box");
  auto* image = box->AddComponent<engine::Image>();
  // Keeps the overlay's background from catching pointer input meant for the interface below.
  image->raycastTarget = false;
  engine::GameObject* textObject = box->CreateChild("Text");
  root_ = root;
  box_ = box;
  background_ = image;
  label_ = textObject->AddComponent<engine::Text>();
}

void ScreenBox::Draw(const engine::Rect& pixels, const std::string& text, const BoxStyle& style) {
  if (!root_) Build();
  engine::GameObject* root = root_.get();
  engine::GameObject* box = box_.get();
  engine::Text* label = label_.get();
  // Build makes nothing without a running engine, so the references can still be null here.
  if (!root || !box || !label) return;
  drawn_ = pixels;
  const float units = UnitsPerPixel();
  const engine::Vector2 topLeft = ScreenToWorld({pixels.x, pixels.y});
  const engine::Vector2 bottomRight = ScreenToWorld({pixels.x + pixels.width, pixels.y + pixels.height});
  const engine::Vector2 centre = (topLeft + bottomRight) * 0.5f;
  const engine::Vector2 origin = root->transform().position().xy();
  // The box is placed relative to the root, hence the subtraction. World y points up, so the
  // height is top minus bottom.
  box->transform().Place({0.5f, 0.5f}, centre - origin, {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
  background_->color = style.background;

  engine::Transform& area = label->transform();
  area.anchorMin = {0.f, 0.f};
  area.anchorMax = {1.f, 1.f};
  const float left = static_cast<float>(style.padding.left) * units;
  const float right = static_cast<float>(style.padding.right) * units;
  const float top = static_cast<float>(style.padding.top) * units;
  const float bottom = static_cast<float>(style.padding.bottom) * units;
  // The label is stretched over the whole box, so a negative size shrinks it by the padding. The
  // shift below then evens out unequal sides: left 10 and right 4 at one unit per pixel make it 14
  // narrower and move it 3 to the right.
  area.sizeDelta = {-(left + right), -(top + bottom)};
  area.SetAnchoredPosition({(left - right) / 2.f, (bottom - top) / 2.f});
  label->text = text;
  label->font = style.font;
  label->font.bold = style.fontStyle == BoxStyle::FontStyle::Bold;
  // The size is rounded to whole units, and small scales would round to 0: 18 at 0.01 gives 0.18,
  // which is raised to 1.
  label->fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * units)));
  label->alignment = style.alignment;
  label->color = style.textColor;
  root->SetActive(true);
}

void ScreenBox::Hide() {
  if (engine::GameObject* root = root_.get()) root->SetActive(false);
}

bool ScreenBox::visible() const {
  const engine::GameObject* root = root_.get();
  return root && root->activeSelf();
}

}  // namespace zarnith
