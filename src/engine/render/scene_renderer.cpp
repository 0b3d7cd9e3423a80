#include "engine/render/scene_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_fitting.h"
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
  Prepare(renderer, scene, camera, size);
  Execute();
}

void SceneRenderer::Prepare(SDL_Renderer* renderer, const Scene& scene, const Camera* camera, ScreenSize size) {
  renderer_ = renderer;
  size_ = size;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  view_ = ViewTransform::For(camera, size);
  background_ = camera ? camera->backgroundColor : Color::black();
  calls_.clear();
  vertices_.clear();
  indices_.clear();

  std::vector<std::pair<int, const GameObject*>> canvases;
  for (const auto& root : scene.roots()) {
    if (!root->activeSelf()) continue;
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) canvases.emplace_back(canvas->sortingOrder, root.get());
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // What lies under the last opaque rectangle over the whole screen (a screen's backdrop over
  // the screens below it) never shows: its sprites are not painted nor its texts laid out.
  int cover = -1, index = 0;
  for (const auto& [order, root] : canvases) {
    ForEachDrawn(*root, 1.f, index, [&](const Component& c, float alpha, int at) {
      if (const auto* image = ComponentCast<const Image>(&c); image && CoversScreen(*image, alpha)) cover = at;
    });
  }
  index = 0;
  for (const auto& [order, root] : canvases) {
    ForEachDrawn(*root, 1.f, index, [&](const Component& c, float alpha, int at) {
      if (at >= cover) DrawGraphic(c, alpha);
    });
  }
}

void SceneRenderer::Execute() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, ToByte(background_.r), ToByte(background_.g), ToByte(background_.b),
                         ToByte(background_.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCall& call : calls_) {
    if (call.geometry) {
      SDL_RenderGeometry(renderer_, call.texture, vertices_.data() + call.firstVertex, call.vertexCount,
                         indices_.data() + call.firstIndex, call.indexCount);
      continue;
    }
    const SDL_Rect target{call.target[0], call.target[1], call.target[2], call.target[3]};
    const bool tinted = call.tint[0] != 255 || call.tint[1] != 255 || call.tint[2] != 255 || call.tint[3] != 255;
    if (tinted) {
      SDL_SetTextureColorMod(call.texture, call.tint[0], call.tint[1], call.tint[2]);
      SDL_SetTextureAlphaMod(call.texture, call.tint[3]);
    }
    SDL_RenderCopy(renderer_, call.texture, nullptr, &target);
    if (tinted) {
      SDL_SetTextureColorMod(call.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(call.texture, 255);
    }
  }
}

std::uint64_t SceneRenderer::signature() const {
  // FNV-1a over the bytes of every value the calls send.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
  };
  const float background[4] = {background_.r, background_.g, background_.b, background_.a};
  mix(background, sizeof background);
  mix(&size_.width, sizeof size_.width);
  mix(&size_.height, sizeof size_.height);
  for (const DrawCall& call : calls_) {
    const std::uintptr_t texture = reinterpret_cast<std::uintptr_t>(call.texture);
    mix(&texture, sizeof texture);
    mix(&call.geometry, sizeof call.geometry);
    mix(call.target, sizeof call.target);
    mix(call.tint, sizeof call.tint);
    const int ranges[4] = {call.firstVertex, call.vertexCount, call.firstIndex, call.indexCount};
    mix(ranges, sizeof ranges);
  }
  for (const SDL_Vertex& v : vertices_) {
    const float values[4] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    mix(values, sizeof values);
    const std::uint8_t colour[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
    mix(colour, sizeof colour);
  }
  mix(indices_.data(), indices_.size() * sizeof(int));
  return hash;
}

std::uint64_t SceneRenderer::textureWrites() const { return sprites_.writes() + tinted_.writes() + texts_.writes(); }

template <class Visit>
void SceneRenderer::ForEachDrawn(const GameObject& object, float alpha, int& index, Visit&& visit) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0.f) return;  // nothing below a transparent group shows
  for (const auto& component : object.components()) {
    if (component->enabled()) visit(*component, alpha, index++);
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) ForEachDrawn(*child, alpha, index, visit);
  }
}

bool SceneRenderer::CoversScreen(const Image& image, float alpha) const {
  // A plain opaque rectangle, unturned, over every pixel.
  if (image.sprite || image.type != Image::Type::Simple || image.preserveAspect ||
      ToByte(image.color.a * alpha) < 255) {
    return false;
  }
  const Affine2 toWorld = image.transform().localToWorld();
  if (toWorld.b != 0.f || toWorld.c != 0.f) return false;
  const Rect r = image.transform().rect();
  const Vector2 a = view_.ToScreen(toWorld.Apply({r.x, r.y}));
  const Vector2 b = view_.ToScreen(toWorld.Apply({r.x + r.width, r.y + r.height}));
  return std::min(a.x, b.x) <= 0.f && std::min(a.y, b.y) <= 0.f &&
         std::max(a.x, b.x) >= static_cast<float>(size_.width) &&
         std::max(a.y, b.y) >= static_cast<float>(size_.height);
}

void SceneRenderer::DrawGraphic(const Component& component, float alpha) {
  if (const auto* image = ComponentCast<const Image>(&component)) {
    DrawImage(*image, alpha);
  } else if (const auto* text = ComponentCast<const Text>(&component)) {
    DrawText(*text, alpha);
  } else if (const auto* particles = ComponentCast<const ParticleSystem>(&component)) {
    DrawParticles(*particles, alpha);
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
  if (!software_ || !texture || mesh_.vertices.size() != 4 || toWorld.b != 0.f || toWorld.c != 0.f ||
      toWorld.a <= 0.f || toWorld.d <= 0.f || mesh_.vertices[0].uv != Vector2{0.f, 0.f} ||
      mesh_.vertices[2].uv != Vector2{1.f, 1.f}) {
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
                                        static_cast<std::uint32_t>(tint.b) << 16 |
                                        static_cast<std::uint32_t>(tint.a) << 24,
                                    target.w, target.h};
  DrawCall call;
  call.target[0] = target.x, call.target[1] = target.y, call.target[2] = target.w, call.target[3] = target.h;
  if (SDL_Texture* copy = tinted_.Get(renderer_, texture, image.sprite, key)) {
    call.texture = copy;
  } else {
    call.texture = texture;
    call.tint[0] = tint.r, call.tint[1] = tint.g, call.tint[2] = tint.b, call.tint[3] = tint.a;
  }
  calls_.push_back(call);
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
  const Rect block = PlaceTextBlock(text, rect, {width, height});
  float x = block.x, y = block.y;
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
  DrawCall call;
  call.texture = texture;
  call.geometry = true;
  call.firstVertex = static_cast<int>(vertices_.size());
  call.vertexCount = static_cast<int>(mesh.vertices.size());
  call.firstIndex = static_cast<int>(indices_.size());
  call.indexCount = static_cast<int>(mesh.indices.size());
  for (const MeshVertex& v : mesh.vertices) {
    const Vector2 screen = view_.ToScreen(toWorld.Apply(v.position));
    vertices_.push_back({{screen.x, screen.y}, tint, {v.uv.x, v.uv.y}});
  }
  indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
  calls_.push_back(call);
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
