#pragma once

#include "engine/core/backend.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/changed_regions.h"
#include "engine/render/image_mesh.h"
#include "engine/render/sliced_texture_cache.h"
#include "engine/render/sprite_texture_cache.h"
#include "engine/render/tinted_texture_cache.h"
#include "engine/text/text_texture_cache.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class Component;
class GameObject;
class Image;
class ParticleSystem;
class Scene;
class Text;

/// How world points land on the picture: pixels = (world − camera centre) × scale, y flipped,
/// with the camera centre in the middle of the picture. The scale is picture height over
/// twice the camera's orthographic size.
struct ViewTransform {
  Vector2 centre;
  float scale = 1.f;
  float halfWidth = 0.f;
  float halfHeight = 0.f;

  /// The view of `camera` (null: one unit per pixel around the origin) on a picture of `size`.
  [[nodiscard]] static ViewTransform For(const Camera* camera, ScreenSize size);
  [[nodiscard]] Vector2 ToScreen(Vector2 world) const {
    return {halfWidth + (world.x - centre.x) * scale, halfHeight - (world.y - centre.y) * scale};
  }
};

/// Draws the interface: every active root with an enabled Canvas, in ascending sorting
/// order, each tree depth first in child order (later children on top). Per object its
/// Image, Text and ParticleSystem components draw in component order; CanvasGroup alphas
/// multiply down the tree. Keeps the textures of sprites and texts between frames.
///
/// A frame is made in two steps: `Prepare` walks the scene into a list of draw calls (making
/// the textures they need), `Execute` sends the list to the renderer. Between them
/// `signature` and `textureWrites` tell whether the list would draw exactly the picture of
/// an earlier frame, so a resting screen need not be drawn again.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Clears the renderer's current target to the camera's background and draws `scene` as
  /// `camera` sees it; `size` is the target's size in pixels.
  void Draw(SDL_Renderer* renderer, const Scene& scene, const Camera* camera, ScreenSize size);
  /// The first half of `Draw`: the draw calls of `scene` as `camera` sees it on `size`.
  void Prepare(SDL_Renderer* renderer, const Scene& scene, const Camera* camera, ScreenSize size);
  /// The second half: clears the renderer's current target and sends the prepared calls.
  void Execute();
  /// The second half on a target that still shows the last frame this method drew (or that
  /// `ForgetShown` left): redraws only the pixels under calls that differ from that frame's
  /// and puts the boxes it redrew in `regions` (none when nothing changed). The picture is
  /// the same, pixel for pixel, as `Execute` would draw.
  void ExecuteChanges(std::vector<PixelBox>& regions);
  /// The target no longer shows what `ExecuteChanges` drew: the next one draws it whole.
  void ForgetShown() { shownValid_ = false; }
  /// A hash of everything the prepared calls send: the background, the size, every texture,
  /// rectangle, tint and vertex. Two lists with the same signature draw the same picture as
  /// long as no texture was written in between.
  [[nodiscard]] std::uint64_t signature() const;
  /// Textures made or filled so far (sprite uploads, tinted copies, texts). A texture's
  /// pixels change only with this count, and so does what a reused address holds.
  [[nodiscard]] std::uint64_t textureWrites() const;
  /// Ends a frame: releases textures of sprites and texts that no longer exist, and tinted
  /// copies the frame did not use.
  void EndFrame();
  /// Destroys every texture while their renderer is alive.
  void Reset();
  /// Forgets every texture after their renderer was destroyed.
  void Forget();
  [[nodiscard]] const SpriteTextureCache& spriteTextures() const { return sprites_; }
  /// True when the last prepared frame is for SDL's software renderer.
  [[nodiscard]] bool software() const { return software_; }
  [[nodiscard]] const TintedTextureCache& tintedTextures() const { return tinted_; }
  [[nodiscard]] const SlicedTextureCache& slicedTextures() const { return sliced_; }

 private:
  // Calls `visit(component, alpha)` for every enabled component where the drawing reaches
  // it, in drawing order, with the alpha of the groups above it.
  template <class Visit>
  void ForEachDrawn(const GameObject& object, float alpha, Visit&& visit);
  // True for an opaque untextured rectangle over the whole picture.
  [[nodiscard]] bool CoversScreen(const Image& image, float alpha) const;
  void DrawGraphic(const Component& component, float alpha);
  void DrawImage(const Image& image, float alpha);
  void DrawText(const Text& text, float alpha);
  void DrawParticles(const ParticleSystem& system, float alpha);
  // Adds the mesh (points in the space `toWorld` maps from) to the frame's calls.
  void Submit(SDL_Texture* texture, const Mesh& mesh, const Affine2& toWorld, Color color);
  // Draws an upright whole sprite on whole pixels through a tinted copy when the renderer is
  // software; false when the image is not such a case.
  bool DrawUprightSprite(const Image& image, SDL_Texture* texture, const Affine2& toWorld, Color color);
  // Draws an upright nine-sliced sprite through a copy at its size on screen when the
  // renderer is software and the copy gives the same pixels; false when it does not.
  // Sprite textures scale smoothly: SDL stretches each slice into a scratch surface and
  // blends that one texel per pixel with the tint; the copy keeps those stretched slices.
  bool DrawSlicedCopy(const Image& image, SDL_Texture* texture, const Affine2& toWorld, Color color);
  // Whether two neighbouring slices of `slicedVertices_`, each cut to whole pixels by `cut`,
  // leave pixels between them.
  template <class Cut>
  [[nodiscard]] bool CutsLeaveGaps(std::size_t quads, const Cut& cut) const;

  // One call: a texture copied to a rectangle with a tint, or a triangle list.
  struct DrawCall {
    SDL_Texture* texture = nullptr;
    bool geometry = false;
    int target[4] = {0, 0, 0, 0};
    std::uint8_t tint[4] = {255, 255, 255, 255};
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // A copy of a texture at its own size: drawn under a clip it gives the very pixels it
    // gives whole. Scaled copies and triangles sample by where their edges fall, which a
    // clip moves, so they are redrawn whole or not at all.
    bool clipExact = false;
    // An untextured upright opaque quad on whole pixels (in `target`): the software renderer
    // rasterises it as two triangles, pixel by pixel, to the very pixels of a plain rectangle
    // fill, which is many times faster.
    bool fill = false;
  };
  [[nodiscard]] CallPrint PrintOf(const DrawCall& call, bool freshTexture) const;
  void ForgetRecentWrites();
  // The prints of the frame's calls, once every texture they draw has been written.
  void PrintCalls();
  [[nodiscard]] bool ClipExactQuad(const DrawCall& call) const;
  // Marks an untextured upright opaque quad that lies on whole pixels as a rectangle fill.
  void MarkWholePixelFill(DrawCall& call) const;
  void SendCall(const DrawCall& call);

  SDL_Renderer* renderer_ = nullptr;
  ScreenSize size_{};
  Color background_;
  std::vector<DrawCall> calls_;
  // The frame's enabled components in drawing order, with the alpha they are drawn with.
  struct Drawn {
    const Component* component;
    float alpha;
  };
  std::vector<Drawn> drawn_;
  std::vector<CallPrint> prints_;
  // What the target shows, as drawn by ExecuteChanges.
  std::vector<CallPrint> shownPrints_;
  Color shownBackground_;
  ScreenSize shownSize_{};
  std::uint64_t shownWrites_ = 0;
  bool shownValid_ = false;
  ChangedRegions changes_;
  std::uint64_t writesBeforePrepare_ = 0;
  // Per call: its own drawing wrote a texture.
  std::vector<bool> freshCalls_;
  // The textures written while the frame was prepared, sorted.
  std::vector<const SDL_Texture*> written_;
  bool writesUntraced_ = false;
  std::vector<int> indices_;
  ViewTransform view_;
  bool software_ = false;
  SpriteTextureCache sprites_;
  TintedTextureCache tinted_;
  SlicedTextureCache sliced_;
  TextTextureCache texts_;
  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> slicedVertices_;
};

}  // namespace engine
