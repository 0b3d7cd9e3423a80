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
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// Clamped first, so a colour outside 0 to 1 cannot wrap around; 0.5 becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

Color Times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Folds bytes into a hash four at a time (byte by byte cost a resting frame a tenth of its
// time); the multiply and shift spread every bit of a word over the whole hash.
std::uint64_t MixBytes(std::uint64_t hash, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  auto fold = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 29;
  };
  std::size_t i = 0;
  for (; i + 4 <= bytes; i += 4) {
    // Copied out, as the data need not be aligned for a 32-bit read.
    std::uint32_t word;
    std::memcpy(&word, p + i, 4);
    fold(word);
  }
  // The last one to three bytes go in singly with a bit set above them, so a left-over zero byte
  // does not fold like a zero word.
  for (; i < bytes; ++i) fold(0x100u | p[i]);
  return hash;
}

// The screen pixels a sprite spans when the mesh shows the whole of it upright (one quad from
// uv (0, 0) to (1, 1)), its corners rounded as the upright draw rounds them; unknown otherwise.
SpriteTextureCache::Shown ShownSize(const Mesh& mesh, const Affine2& toWorld, const ViewTransform& view) {
  if (mesh.vertices.size() != 4 || toWorld.b != 0.f || toWorld.c != 0.f || mesh.vertices[0].uv != Vector2{0.f, 0.f} ||
      mesh.vertices[2].uv != Vector2{1.f, 1.f}) {
    return {};
  }
  // The corners are rounded, not the size: edges at 10.4 and 20.6 give 10 and 21, so 11 pixels,
  // where the width of 10.2 alone would give 10. This must stay in step with DrawUprightSprite,
  // which draws at the size found there.
  const Vector2 a = view.ToScreen(toWorld.Apply(mesh.vertices[0].position));
  const Vector2 b = view.ToScreen(toWorld.Apply(mesh.vertices[2].position));
  return {static_cast<int>(std::abs(std::lround(b.x) - std::lround(a.x))),
          static_cast<int>(std::abs(std::lround(b.y) - std::lround(a.y)))};
}

}  // namespace

ViewTransform ViewTransform::For(const Camera* camera, ScreenSize size) {
  ViewTransform view;
  view.halfWidth = static_cast<float>(size.width) / 2;
  view.halfHeight = static_cast<float>(size.height) / 2;
  // Without a camera, or with a size of zero or less, the view keeps its default scale and centre.
  if (camera && camera->orthographicSize > 0) {
    // The camera's size is half the visible height: 1080 pixels with a size of 540 give one pixel
    // per unit, with 270 two.
    view.scale = static_cast<float>(size.height) / (2.f * camera->orthographicSize);
    if (camera->gameObject()) view.centre = camera->transform().position().xy();
  }
  return view;
}

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// Leaves the record of the shown frame alone, so an off-screen picture does not pass for what the
// screen shows. It does replace the prepared calls.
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
  prints_.clear();
  vertices_.clear();
  indices_.clear();
  writesBeforePrepare_ = textureWrites();

  std::vector<std::pair<int, const GameObject*>> canvases;
  for (const auto& root : scene.roots()) {
    if (!root->activeSelf()) continue;
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) canvases.emplace_back(canvas->sortingOrder, root.get());
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // What lies under the last opaque rectangle over the whole screen (a screen's backdrop over
  // the screens below it) never shows: its sprites are not painted nor its texts laid out.
  drawn_.clear();
  std::size_t cover = 0;
  for (const auto& [order, root] : canvases) {
    ForEachDrawn(*root, 1.f, [&](const Component& c, float alpha) {
      if (const auto* image = ComponentCast<const Image>(&c); image && CoversScreen(*image, alpha)) {
        cover = drawn_.size();
      }
      drawn_.push_back({&c, alpha});
    });
  }
  ForgetRecentWrites();
  freshCalls_.clear();
  for (std::size_t at = cover; at < drawn_.size(); ++at) {
    const std::uint64_t writes = textureWrites();
    DrawGraphic(*drawn_[at].component, drawn_[at].alpha);
    freshCalls_.resize(calls_.size(), textureWrites() != writes);
  }
  PrintCalls();
}

void SceneRenderer::ForgetRecentWrites() {
  sprites_.ForgetRecentWrites();
  tinted_.ForgetRecentWrites();
  sliced_.ForgetRecentWrites();
  texts_.ForgetRecentWrites();
}

void SceneRenderer::PrintCalls() {
  // A texture made or filled this frame may sit where an old one was, or hold new pixels
  // for calls made before it was filled: every call that draws it counts as changed,
  // whatever else it shares with the last frame's, and so do the calls whose drawing wrote.
  written_.clear();
  for (const auto* recent :
       {&sprites_.recentWrites(), &tinted_.recentWrites(), &sliced_.recentWrites(), &texts_.recentWrites()}) {
    written_.insert(written_.end(), recent->begin(), recent->end());
  }
  std::sort(written_.begin(), written_.end());
  // Every write is one texture noted; a write that named none cannot be traced to its calls.
  writesUntraced_ = written_.size() != textureWrites() - writesBeforePrepare_;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const bool fresh = freshCalls_[i] || std::binary_search(written_.begin(), written_.end(), calls_[i].texture);
    prints_.push_back(PrintOf(calls_[i], fresh));
  }
}

void SceneRenderer::Execute() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, ToByte(background_.r), ToByte(background_.g), ToByte(background_.b),
                         ToByte(background_.a));
  SDL_RenderClear(renderer_);
  // Untextured geometry blends by this mode, so it is set before the calls go out.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCall& call : calls_) SendCall(call);
}

void SceneRenderer::ExecuteChanges(std::vector<PixelBox>& regions) {
  regions.clear();
  if (!renderer_) return;
  // Anything the comparison of calls cannot account for draws the frame whole: no frame
  // shown yet, another size or background, textures written since the last frame, writes
  // that named no texture.
  const bool whole = !shownValid_ || shownSize_.width != size_.width || shownSize_.height != size_.height ||
                     shownBackground_ != background_ || shownWrites_ != writesBeforePrepare_ || writesUntraced_ ||
                     prints_.size() != calls_.size();
  if (whole) {
    regions.push_back({0, 0, size_.width, size_.height});
  } else {
    changes_.Find(shownPrints_, prints_, regions);
  }
  shownPrints_ = prints_;
  shownSize_ = size_;
  shownBackground_ = background_;
  shownWrites_ = textureWrites();
  shownValid_ = true;
  const Uint8 background[4] = {ToByte(background_.r), ToByte(background_.g), ToByte(background_.b),
                               ToByte(background_.a)};
  for (const PixelBox& box : regions) {
    const SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background[0], background[1], background[2], background[3]);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      // A call wholly outside the box leaves its pixels as they are.
      if (box.Meets(prints_[i].box)) SendCall(calls_[i]);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

CallPrint SceneRenderer::PrintOf(const DrawCall& call, bool freshTexture) const {
  // A hash of what the call sends, with its vertices and indices as values (not where they
  // sit in the frame's arrays, which moves with every call before it).
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](const void* data, std::size_t bytes) { hash = MixBytes(hash, data, bytes); };
  CallPrint print;
  // The address stands for the texture, not for its contents; changed contents are told apart by
  // the write count mixed in below.
  const std::uintptr_t texture = reinterpret_cast<std::uintptr_t>(call.texture);
  mix(&texture, sizeof texture);
  mix(&call.geometry, sizeof call.geometry);
  mix(call.tint, sizeof call.tint);
  if (call.geometry) {
    // Starts inside out, so the first vertex sets all four sides.
    float box[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < call.vertexCount; ++i) {
      const SDL_Vertex& v = vertices_[static_cast<std::size_t>(call.firstVertex + i)];
      const float values[4] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
      mix(values, sizeof values);
      const std::uint8_t colour[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
      mix(colour, sizeof colour);
      box[0] = std::min(box[0], v.position.x), box[1] = std::min(box[1], v.position.y);
      box[2] = std::max(box[2], v.position.x), box[3] = std::max(box[3], v.position.y);
    }
    // Indices count from the call's own first vertex, so the same shape gives the same values
    // wherever it sits in the frame.
    mix(indices_.data() + call.firstIndex, static_cast<std::size_t>(call.indexCount) * sizeof(int));
    // A pixel or so around, for how the rasteriser rounds edges.
    print.box = {static_cast<int>(std::floor(box[0])) - 1, static_cast<int>(std::floor(box[1])) - 1,
                 static_cast<int>(std::ceil(box[2])) + 1, static_cast<int>(std::ceil(box[3])) + 1};
  } else {
    mix(call.target, sizeof call.target);
    print.box = {call.target[0], call.target[1], call.target[0] + call.target[2], call.target[1] + call.target[3]};
  }
  // A call wholly off screen shrinks to an empty box: x from -50 to -10 becomes 0 to 0.
  print.box.x0 = std::clamp(print.box.x0, 0, size_.width), print.box.x1 = std::clamp(print.box.x1, 0, size_.width);
  print.box.y0 = std::clamp(print.box.y0, 0, size_.height), print.box.y1 = std::clamp(print.box.y1, 0, size_.height);
  // Taken before the write count goes in: signature() can then match for equal calls, while `key`
  // marks a fresh texture's call as changed.
  print.sends = hash;
  if (freshTexture) {
    const std::uint64_t writes = textureWrites();
    mix(&writes, sizeof writes);
  }
  print.key = hash;
  // Ready-made copies already carry the flag; geometry has to earn it by its shape.
  print.clipExact = call.clipExact || (call.geometry && ClipExactQuad(call));
  return print;
}

bool SceneRenderer::ClipExactQuad(const DrawCall& call) const {
  // SDL's software renderer draws an upright quad as a rectangle fill or a copy: a fill is
  // exact under a clip, and so is a copy of the texture at its own size on whole pixels.
  if (call.vertexCount != 4 || call.indexCount != 6) return false;
  const SDL_Vertex* v = vertices_.data() + call.firstVertex;
  // The bounds of the positions and of the texture coordinates, found without relying on the order
  // of the corners.
  float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
  float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y, u1 = u0, t1 = t0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
    t0 = std::min(t0, v[i].tex_coord.y), t1 = std::max(t1, v[i].tex_coord.y);
  }
  for (int i = 0; i < 4; ++i) {
    const bool corner =
        (v[i].position.x == x0 || v[i].position.x == x1) && (v[i].position.y == y0 || v[i].position.y == y1);
    // A vertex off the bounding corners means a turned or skewed quad, and differing colours mean
    // a gradient; neither is drawn as one plain rectangle.
    if (!corner || v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g || v[i].color.b != v[0].color.b ||
        v[i].color.a != v[0].color.a) {
      return false;
    }
  }
  if (!call.texture) return true;
  int w = 0, h = 0;
  // A texture whose size cannot be read counts as not exact, which costs a larger redraw but no
  // wrong pixels.
  if (SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h) != 0) return false;
  const auto whole = [](float value) { return std::fabs(value - std::round(value)) < 1e-3f; };
  // One texel must fall on one pixel, with a small tolerance for float rounding. A 64x32 texture
  // drawn whole from (10, 20) to (74, 52) passes; starting at 10.5 or stretched to 65 wide it
  // fails.
  return whole(x0) && whole(y0) && std::fabs((x1 - x0) - (u1 - u0) * static_cast<float>(w)) < 1e-3f &&
         std::fabs((y1 - y0) - (t1 - t0) * static_cast<float>(h)) < 1e-3f && whole((u1 - u0) * static_cast<float>(w)) &&
         whole((t1 - t0) * static_cast<float>(h));
}

// Turns a quad into a plain fill when its edges lie on whole pixels. Submit calls it after
// ClipExactQuad has accepted the quad, so the bounds alone describe the shape.
void SceneRenderer::MarkWholePixelFill(DrawCall& call) const {
  const SDL_Vertex* v = vertices_.data() + call.firstVertex;
  float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  // Far past the screen a float no longer holds every whole number; such a quad stays geometry.
  constexpr float kFar = 1 << 22;
  for (float value : {x0, y0, x1, y1}) {
    // Compared exactly, as the target must have the very same edges: 10, 20 to 110, 60 gives a
    // target of 100x40 at (10, 20), while an edge at 10.25 leaves the quad as geometry.
    if (value != std::round(value) || std::fabs(value) > kFar) return;
  }
  // `geometry` stays set as well, so PrintOf still hashes the vertices; SendCall tests `fill`
  // first.
  call.fill = true;
  call.target[0] = static_cast<int>(x0), call.target[1] = static_cast<int>(y0);
  call.target[2] = static_cast<int>(x1 - x0), call.target[3] = static_cast<int>(y1 - y0);
}

void SceneRenderer::SendCall(const DrawCall& call) {
  if (call.fill) {
    const SDL_Vertex& v = vertices_[static_cast<std::size_t>(call.firstVertex)];
    const SDL_Rect target{call.target[0], call.target[1], call.target[2], call.target[3]};
    // The colour is opaque, so writing it equals blending it. Blending is put back afterwards
    // because later untextured geometry relies on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, v.color.r, v.color.g, v.color.b, v.color.a);
    SDL_RenderFillRect(renderer_, &target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (call.geometry) {
    // The pointer is moved to the call's first vertex, which is what its indices count from.
    SDL_RenderGeometry(renderer_, call.texture, vertices_.data() + call.firstVertex, call.vertexCount,
                       indices_.data() + call.firstIndex, call.indexCount);
    return;
  }
  const SDL_Rect target{call.target[0], call.target[1], call.target[2], call.target[3]};
  const bool tinted = call.tint[0] != 255 || call.tint[1] != 255 || call.tint[2] != 255 || call.tint[3] != 255;
  // Tint is state kept on the texture, and several calls may share one texture. It goes back to
  // 255 after the copy, because calls with a tint of 255 set nothing and rely on that.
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

// Equal signatures mean the same calls in the same order over the same background and size.
// Texture contents are not covered, so the caller compares textureWrites() beside it.
std::uint64_t SceneRenderer::signature() const {
  // Each call's print already covers everything it sends; the frame adds its background
  // and size.
  const float background[4] = {background_.r, background_.g, background_.b, background_.a};
  std::uint64_t hash = MixBytes(0xcbf29ce484222325ull, background, sizeof background);
  const int size[2] = {size_.width, size_.height};
  hash = MixBytes(hash, size, sizeof size);
  // Each print is folded into the hash so far, so two calls changing places also change the
  // result.
  for (const CallPrint& print : prints_) {
    hash = MixBytes(hash, &print.sends, sizeof print.sends);
  }
  return hash;
}

// One number for the four texture caches, used to tell whether anything was written between two
// moments.
std::uint64_t SceneRenderer::textureWrites() const {
  return sprites_.writes() + tinted_.writes() + sliced_.writes() + texts_.writes();
}

// Visits the enabled components of an object and its active descendants in painting order: an
// object's own components come first, so its children draw over it. The object's own active state
// is checked by the caller, for roots in Prepare.
template <class Visit>
void SceneRenderer::ForEachDrawn(const GameObject& object, float alpha, Visit&& visit) {
  // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25; a disabled group changes nothing.
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0.f) return;  // nothing below a transparent group shows
  for (const auto& component : object.components()) {
    if (component->enabled()) visit(*component, alpha);
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) ForEachDrawn(*child, alpha, visit);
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
  // The smaller and larger of the corners are taken, since y flips on the way to the screen and a
  // negative scale swaps sides.
  return std::min(a.x, b.x) <= 0.f && std::min(a.y, b.y) <= 0.f &&
         std::max(a.x, b.x) >= static_cast<float>(size_.width) &&
         std::max(a.y, b.y) >= static_cast<float>(size_.height);
}

// Components of other kinds, such as a canvas or a group, add no call.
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
  if (image.pointsAlongReading && transform.rightToLeft()) {
    for (MeshVertex& v : mesh_.vertices) v.uv.x = 1.f - v.uv.x;
  }
  const Affine2 toWorld = transform.localToWorld();
  SDL_Texture* texture = sprites_.Get(renderer_, image.sprite, ShownSize(mesh_, toWorld, view_));
  if (!DrawUprightSprite(image, texture, toWorld, color) && !DrawSlicedCopy(image, texture, toWorld, color)) {
    Submit(texture, mesh_, toWorld, color);
  }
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
  // Both corners are rounded and the size follows from them, so two sprites sharing an edge at
  // 20.6 both meet at 21, with no gap or overlap.
  SDL_Rect target{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), 0, 0};
  target.w = static_cast<int>(std::lround(bottomRight.x)) - target.x;
  target.h = static_cast<int>(std::lround(bottomRight.y)) - target.y;
  // True means handled: false would send the image on to the geometry path.
  if (target.w <= 0 || target.h <= 0) return true;  // smaller than a pixel: nothing shows
  const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // The copy depends on the picture's version, the tint packed one byte a channel, and the size in
  // pixels; a change in one of them asks for another copy.
  const TintedTextureCache::Key key{image.sprite.get(), image.sprite->version,
                                    static_cast<std::uint32_t>(tint.r) | static_cast<std::uint32_t>(tint.g) << 8 |
                                        static_cast<std::uint32_t>(tint.b) << 16 |
                                        static_cast<std::uint32_t>(tint.a) << 24,
                                    target.w, target.h};
  DrawCall call;
  call.target[0] = target.x, call.target[1] = target.y, call.target[2] = target.w, call.target[3] = target.h;
  // A copy already has the tint and the target size, so it is drawn texel for pixel and may be cut
  // by a clip. Without one, the sprite's own texture is stretched and tinted while drawing, and
  // the call is not marked exact.
  if (SDL_Texture* copy = tinted_.Get(renderer_, texture, image.sprite, key)) {
    call.texture = copy;
    call.clipExact = true;
  } else {
    call.texture = texture;
    call.tint[0] = tint.r, call.tint[1] = tint.g, call.tint[2] = tint.b, call.tint[3] = tint.a;
  }
  calls_.push_back(call);
  return true;
}

template <class Cut>
bool SceneRenderer::CutsLeaveGaps(std::size_t quads, const Cut& cut) const {
  for (std::size_t i = 0; i < quads; ++i) {
    const SDL_Vertex& ci = slicedVertices_[i * 4 + 2];
    for (std::size_t j = 0; j < quads; ++j) {
      const SDL_Vertex& aj = slicedVertices_[j * 4];
      // j starts where i ends, beside it or below it.
      const bool beside = ci.position.x == aj.position.x && ci.position.y > aj.position.y &&
                          slicedVertices_[i * 4].position.y == aj.position.y;
      const bool below = ci.position.y == aj.position.y && ci.position.x > aj.position.x &&
                         slicedVertices_[i * 4].position.x == aj.position.x;
      if ((beside && cut(i).x1 != cut(j).x0) || (below && cut(i).y1 != cut(j).y0)) return true;
    }
  }
  return false;
}

bool SceneRenderer::DrawSlicedCopy(const Image& image, SDL_Texture* texture, const Affine2& toWorld, Color color) {
  if (!software_ || !texture || image.type != Image::Type::Sliced || mesh_.vertices.size() < 8 ||
      mesh_.vertices.size() % 4 != 0 || toWorld.b != 0.f || toWorld.c != 0.f || toWorld.a <= 0.f || toWorld.d <= 0.f) {
    return false;
  }
  const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  slicedVertices_.clear();
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (const MeshVertex& v : mesh_.vertices) {
    const Vector2 screen = view_.ToScreen(toWorld.Apply(v.position));
    slicedVertices_.push_back({{screen.x, screen.y}, {255, 255, 255, 255}, {v.uv.x, v.uv.y}});
    left = std::min(left, screen.x), top = std::min(top, screen.y);
    right = std::max(right, screen.x), bottom = std::max(bottom, screen.y);
  }
  // SDL cuts a slice's corner to whole pixels towards zero: the same as down, moved by whole
  // pixels, only on the screen's side of zero.
  if (left < 0.f || top < 0.f || right >= 1e6f || bottom >= 1e6f) return false;
  // The pixel rectangles SDL fills, one a quad (corners top left, top right, bottom right,
  // bottom left): a pixel two of them fill is blended twice on screen but written once in
  // the copy.
  const auto cut = [this](std::size_t quad) {
    const SDL_Vertex& a = slicedVertices_[quad * 4];
    const SDL_Vertex& c = slicedVertices_[quad * 4 + 2];
    const int x = static_cast<int>(a.position.x), y = static_cast<int>(a.position.y);
    return PixelBox{x, y, x + static_cast<int>(c.position.x - a.position.x),
                    y + static_cast<int>(c.position.y - a.position.y)};
  };
  const std::size_t quads = slicedVertices_.size() / 4;
  const bool snapped = CutsLeaveGaps(quads, cut);
  if (snapped) {
    // Cut one by one, two slices that meet can leave a pixel row between them (a seam of
    // background through a panel at some scales): on whole pixels they tile exactly.
    left = top = 1e30f, right = bottom = -1e30f;
    for (SDL_Vertex& v : slicedVertices_) {
      v.position.x = std::round(v.position.x), v.position.y = std::round(v.position.y);
      left = std::min(left, v.position.x), top = std::min(top, v.position.y);
      right = std::max(right, v.position.x), bottom = std::max(bottom, v.position.y);
    }
  }
  for (std::size_t i = 0; i < quads; ++i) {
    for (std::size_t j = i + 1; j < quads; ++j) {
      if (cut(i).Meets(cut(j))) return false;
    }
  }
  const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
  const int width = static_cast<int>(std::ceil(right)) - x0, height = static_cast<int>(std::ceil(bottom)) - y0;
  if (width <= 0 || height <= 0) return false;
  for (SDL_Vertex& v : slicedVertices_) {
    v.position.x -= static_cast<float>(x0);
    v.position.y -= static_cast<float>(y0);
  }
  SDL_Texture* copy = sliced_.Get(renderer_, image.sprite, texture, slicedVertices_, mesh_.indices, width, height);
  if (!copy && snapped) {
    // Until the copy is made the snapped slices are drawn straight, to the same pixels.
    DrawCall straight;
    straight.texture = texture;
    straight.geometry = true;
    straight.firstVertex = static_cast<int>(vertices_.size());
    straight.vertexCount = static_cast<int>(slicedVertices_.size());
    straight.firstIndex = static_cast<int>(indices_.size());
    straight.indexCount = static_cast<int>(mesh_.indices.size());
    for (SDL_Vertex v : slicedVertices_) {
      v.position.x += static_cast<float>(x0), v.position.y += static_cast<float>(y0);
      v.color = tint;
      vertices_.push_back(v);
    }
    indices_.insert(indices_.end(), mesh_.indices.begin(), mesh_.indices.end());
    calls_.push_back(straight);
    return true;
  }
  if (!copy) return false;
  DrawCall call;
  call.texture = copy;
  call.target[0] = x0, call.target[1] = y0, call.target[2] = width, call.target[3] = height;
  call.tint[0] = tint.r, call.tint[1] = tint.g, call.tint[2] = tint.b, call.tint[3] = tint.a;
  call.clipExact = true;
  calls_.push_back(call);
  return true;
}

void SceneRenderer::DrawText(const Text& text, float alpha) {
  const Color color = Times(text.color, alpha);
  if (color.a <= 0.f || text.text.empty()) return;
  const Transform& transform = text.transform();
  const Rect rect = transform.rect();
  // The scale goes in with the box, so the text is rendered for the screen's pixels and not
  // enlarged afterwards.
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
    // The shift is found in pixels and applied in local units: at scale 2, a left edge at 100.3
    // moves by -0.15. The vertical one has the opposite sign because y runs up here: a top at 50.3
    // moves up by 0.15 and lands on 50.
    const Vector2 topLeft = view_.ToScreen(toWorld.Apply({x, y + height}));
    const float dx = (std::round(topLeft.x) - topLeft.x) / view_.scale;
    const float dy = (topLeft.y - std::round(topLeft.y)) / view_.scale;
    x += dx, y += dy;
  }
  mesh_.Clear();
  mesh_.AddQuad({x, y}, {x + width, y + height}, {0.f, 1.f}, {1.f, 0.f});
  // Aligned this way, the quad can also pass ClipExactQuad, so a change beside a text need not
  // redraw all of it.
  Submit(drawn.texture, mesh_, toWorld, color);
}

void SceneRenderer::DrawParticles(const ParticleSystem& system, float alpha) {
  if (system.particles().empty()) return;
  // No shown size is given, as each particle has its own size and rotation.
  SDL_Texture* texture = sprites_.Get(renderer_, system.sprite);
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;
  for (const ParticleSystem::Particle& p : system.particles()) {
    // Each particle shrinks and fades to nothing over its life.
    const float left = 1.f - Clamp01(p.age / p.lifetime);
    // A particle of size 20 at age 0.2 of 0.8 has 0.75 left: it is drawn 15 wide, at 0.75 of its
    // alpha.
    const float half = p.size * left / 2;
    if (half <= 0.f) continue;
    const float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
    // Particle positions are already in world units, so the system's own transform is not applied
    // again; its position entered when the burst was made.
    const Affine2 place{cs, sn, -sn, cs, p.position.x, p.position.y};
    mesh_.Clear();
    mesh_.AddQuad({-half, -half}, {half, half}, {0.f, 1.f}, {1.f, 0.f});
    Submit(texture, mesh_, place, Times(p.color, alpha * left));
  }
}

// The general path: appends the mesh in screen coordinates with one colour on every vertex and
// records a call over that stretch of the arrays.
void SceneRenderer::Submit(SDL_Texture* texture, const Mesh& mesh, const Affine2& toWorld, Color color) {
  // An image filled to zero builds no triangles and adds no call.
  if (mesh.indices.empty()) return;
  const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  DrawCall call;
  call.texture = texture;
  call.geometry = true;
  // The starts are the array sizes before appending. Positions are kept rather than pointers,
  // because growing the arrays may move them.
  call.firstVertex = static_cast<int>(vertices_.size());
  call.vertexCount = static_cast<int>(mesh.vertices.size());
  call.firstIndex = static_cast<int>(indices_.size());
  call.indexCount = static_cast<int>(mesh.indices.size());
  for (const MeshVertex& v : mesh.vertices) {
    const Vector2 screen = view_.ToScreen(toWorld.Apply(v.position));
    vertices_.push_back({{screen.x, screen.y}, tint, {v.uv.x, v.uv.y}});
  }
  indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
  // Checked after the vertices are in place, since ClipExactQuad reads them through the call. A
  // translucent quad stays geometry because a fill would overwrite what lies under it.
  if (software_ && !texture && tint.a == 255 && ClipExactQuad(call)) MarkWholePixelFill(call);
  calls_.push_back(call);
}

// Called once a frame's calls are dealt with, also when the frame was kept and not drawn: Prepare
// has asked the caches for its textures either way.
void SceneRenderer::EndFrame() {
  tinted_.EndFrame();
  sliced_.EndFrame();
  sprites_.DropUnused();
  texts_.DropUnused();
}

// For a shutdown or the end of the module, while the caches may still have textures to give up.
void SceneRenderer::Reset() {
  tinted_.Reset();
  sliced_.Reset();
  sprites_.Reset();
  texts_.Reset();
}

// For a renderer that has been replaced and took its textures along: the caches must let go of
// their pointers without destroying them again.
void SceneRenderer::Forget() {
  tinted_.Forget();
  sliced_.Forget();
  sprites_.Forget();
  texts_.Forget();
}

}  // namespace engine
