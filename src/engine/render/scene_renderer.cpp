#include "engine/render/scene_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

Color Times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

ViewTransform ViewTransform::For(const Camera* camera, ScreenSize size) {
  ViewTransform view;
  view.halfWidth = static_cast<float>(size.width) / 2;
  view.halfHeight = static_cast<float>(size.height) / 2;
  if (camera && camera->orthographicSize > 0) {
    view.scale = static_cast<float>(size.height) / (2.f * camera->orthographicSize);
    if (camera->gameObject()) view.centre = camera->transform().position().xy();
  }
  return view;
}

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(SDL_Renderer* renderer, const Scene& scene, const Camera* camera, ScreenSize size) {
  renderer_ = renderer;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  view_ = ViewTransform::For(camera, size);
  const Color background = camera ? camera->backgroundColor : Color::black();
  SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a));
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  std::vector<std::pair<int, const GameObject*>> canvases;
  for (const auto& root : scene.roots()) {
    if (!root->activeSelf()) continue;
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) canvases.emplace_back(canvas->sortingOrder, root.get());
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, root] : canvases) DrawTree(*root, 1.f);
}

void SceneRenderer::DrawTree(const GameObject& object, float alpha) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0.f) return;  // nothing below a transparent group shows
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      DrawImage(*image, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      DrawText(*text, alpha);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
      DrawParticles(*particles, alpha);
    }
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) DrawTree(*child, alpha);
  }
}

void SceneRenderer::DrawImage(const Image& image, float alpha) {
  const Color color = Times(image.color, alpha);
  if (color.a <= 0.f) return;
  const Transform& transform = image.transform();
  mesh_.Clear();
  BuildImageMesh(image, transform.rect(), mesh_);
  SDL_Texture* texture = sprites_.Get(renderer_, image.sprite);
  const Affine2 toWorld = transform.localToWorld();
  if (!DrawUprightSprite(image, texture, toWorld, color)) Submit(texture, mesh_, toWorld, color);
}

bool SceneRenderer::DrawUprightSprite(const Image& image, SDL_Texture* texture, const Affine2& toWorld, Color color) {
  // Only the whole picture, unrotated and unmirrored: one quad whose first corner samples
  // the top left of the sprite and whose third the bottom right.
  if (!software_ || !texture || mesh_.vertices.size() != 4 || toWorld.b != 0.f || toWorld.c != 0.f || toWorld.a <= 0.f ||
      toWorld.d <= 0.f || mesh_.vertices[0].uv != Vector2{0.f, 0.f} || mesh_.vertices[2].uv != Vector2{1.f, 1.f}) {
    return false;
  }
  const Vector2 topLeft = view_.ToScreen(toWorld.Apply(mesh_.vertices[0].position));
  const Vector2 bottomRight = view_.ToScreen(toWorld.Apply(mesh_.vertices[2].position));
  SDL_Rect target{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), 0, 0};
  target.w = static_cast<int>(std::lround(bottomRight.x)) - target.x;
  target.h = static_cast<int>(std::lround(bottomRight.y)) - target.y;
  if (target.w <= 0 || target.h <= 0) return true;  // smaller than a pixel: nothing shows
  const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const TintedTextureCache::Key key{image.sprite.get(), image.sprite->version,
                                    static_cast<std::uint32_t>(tint.r) | static_cast<std::uint32_t>(tint.g) << 8 |
                                        static_cast<std::uint32_t>(tint.b) << 16 | static_cast<std::uint32_t>(tint.a) << 24,
                                    target.w, target.h};
  if (SDL_Texture* copy = tinted_.Get(renderer_, texture, image.sprite, key)) {
    SDL_RenderCopy(renderer_, copy, nullptr, &target);
    return true;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SceneRenderer::DrawText(const Text& text, float alpha) {
  const Color color = Times(text.color, alpha);
  if (color.a <= 0.f || text.text.empty()) return;
  const Transform& transform = text.transform();
  const Rect rect = transform.rect();
  const TextTexture drawn = texts_.Get(renderer_, text, {rect.width, rect.height}, view_.scale);
  if (!drawn.texture) return;
  // The texture is made at screen resolution: its size in canvas units is pixels / scale.
  const float width = static_cast<float>(drawn.width) / view_.scale;
  const float height = static_cast<float>(drawn.height) / view_.scale;
  const float shares[3] = {0.f, 0.5f, 1.f};
  float x = rect.x + (rect.width - width) * shares[HorizontalPart(text.alignment)];
  float y = rect.y + (rect.height - height) * (1.f - shares[VerticalPart(text.alignment)]);
  Affine2 toWorld = transform.localToWorld();
  // Unrotated and unscaled, the texture lands on whole pixels, one texel per pixel.
  if (std::fabs(toWorld.b) < 1e-4f && std::fabs(toWorld.c) < 1e-4f && std::fabs(toWorld.a - 1.f) < 1e-4f &&
      std::fabs(toWorld.d - 1.f) < 1e-4f) {
    const Vector2 topLeft = view_.ToScreen(toWorld.Apply({x, y + height}));
    const float dx = (std::round(topLeft.x) - topLeft.x) / view_.scale;
    const float dy = (topLeft.y - std::round(topLeft.y)) / view_.scale;
    x += dx, y += dy;
  }
  mesh_.Clear();
  mesh_.AddQuad({x, y}, {x + width, y + height}, {0.f, 1.f}, {1.f, 0.f});
  Submit(drawn.texture, mesh_, toWorld, color);
}

void SceneRenderer::DrawParticles(const ParticleSystem& system, float alpha) {
  if (system.particles().empty()) return;
  SDL_Texture* texture = sprites_.Get(renderer_, system.sprite);
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;
  for (const ParticleSystem::Particle& p : system.particles()) {
    // Each particle shrinks and fades to nothing over its life.
    const float left = 1.f - Clamp01(p.age / p.lifetime);
    const float half = p.size * left / 2;
    if (half <= 0.f) continue;
    const float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
    const Affine2 place{cs, sn, -sn, cs, p.position.x, p.position.y};
    mesh_.Clear();
    mesh_.AddQuad({-half, -half}, {half, half}, {0.f, 1.f}, {1.f, 0.f});
    Submit(texture, mesh_, place, Times(p.color, alpha * left));
  }
}

void SceneRenderer::Submit(SDL_Texture* texture, const Mesh& mesh, const Affine2& toWorld, Color color) {
  if (mesh.indices.empty()) return;
  const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  vertices_.clear();
  for (const MeshVertex& v : mesh.vertices) {
    const Vector2 screen = view_.ToScreen(toWorld.Apply(v.position));
    vertices_.push_back({{screen.x, screen.y}, tint, {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void SceneRenderer::EndFrame() {
  tinted_.EndFrame();
  sprites_.DropUnused();
  texts_.DropUnused();
}

void SceneRenderer::Reset() {
  tinted_.Reset();
  sprites_.Reset();
  texts_.Reset();
}

void SceneRenderer::Forget() {
  tinted_.Forget();
  sprites_.Forget();
  texts_.Forget();
}

}  // namespace engine
