#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelRuns.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wobu {

class Camera;
class Sprite;
class Texture;
class VectorImage;

// One corner of a triangle handed to Graphics::DrawTriangles.
struct Vertex {
  Vector2 position;          // in the current space (world units, or screen pixels)
  Color color = Color::white();
  Vector2 uv;                // 0..1 over the texture, origin bottom left
};

enum class BlendMode {
  Alpha = 0,     // ordinary transparency
  Additive = 1,  // glows, sparks
  Multiply = 2,  // shadows, tints
};

// Drawing on the frame being rendered. Renderers get one in Draw(), already set to a space:
// the camera's world (units, y up) or, for overlays, the screen (pixels of the game area,
// origin bottom left). Everything is drawn in the order it is called, over what came before.
// Textures are uploaded to the renderer on first use and cached: raster textures until they
// change (Texture::Apply) or die; vector sprites once per size bucket (sizes step by 2^(1/4),
// about 19 %), so zooming re-rasterises only when a bucket is crossed. Unused uploads are
// dropped after a few seconds.
//
// Outside Draw, the static Draw*Overlay functions queue immediate screen drawing for the
// current frame (a fade's full-screen texture, say): it is drawn after every camera and
// overlay renderer, and must be queued again each frame (from Update or LateUpdate).
class Graphics {
 public:
  // `directTarget` is the surface a software renderer draws on: plain sprite copies then skip
  // SDL's slow tinted blitters and are drawn straight onto it.
  explicit Graphics(SDL_Renderer* renderer, SDL_Surface* directTarget = nullptr);
  // Off, every sprite is blended pixel by pixel and fills go through SDL: the plain way, which
  // tests hold the fast paths (copies of opaque runs, our own fills) against.
  void SetFastPaths(bool on) { fast_ = on; }
  bool fastPaths() const { return fast_; }

  // Every drawing call is summed into a signature of the frame (what is drawn where, with
  // which image, tint, blend and clip), so a frame can be told apart from the last one shown.
  // A dry pass only sums: nothing is uploaded or drawn.
  void BeginSignature();
  uint64_t signature() const { return signature_; }
  void SetDry(bool dry) { dry_ = dry; }
  bool dry() const { return dry_; }
  // Adds a value of the frame's own (sizes, counts) to the signature.
  void Sign(uint64_t value);
  // One renderer's part of the frame: its own sum and the output box (x0, y0, x1, y1) that
  // holds everything it drew, from BeginItem to EndItem; EndItem adds the sum to the frame's.
  struct Item {
    uint64_t signature = 0;
    int box[4] = {0, 0, 0, 0};  // empty when x1 <= x0
  };
  void BeginItem();
  Item EndItem();
  // An item summed before and not drawn again, added to the frame's sum as EndItem would.
  void AddItem(const Item& item);
  // Limits drawing (not the signature) to an output rectangle x0, y0, x1, y1, for redrawing
  // only part of a frame; nothing lifts it.
  void SetLimit(const int* box);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // ---- drawing, in the current space ----
  // A sprite placed by `localToWorld` (its pivot at the local origin), tinted, mirrored.
  void DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color tint = Color::white(),
                  bool flipX = false, bool flipY = false);
  // The `uv` part of a texture (nothing = a solid fill) over `rect` of local space.
  void DrawTexture(const Texture* texture, const Matrix4x4& localToWorld, Rect rect,
                   Rect uv = {0, 0, 1, 1}, Color tint = Color::white());
  // An axis-aligned rectangle of the current space, textured with the whole texture.
  void DrawTexture(const Texture* texture, Rect rect, Color tint = Color::white());
  // A rectangle centred at `center`, turned by `degrees` (counter-clockwise).
  void DrawQuad(Vector2 center, Vector2 size, float degrees, Color color, const Texture* texture = nullptr);
  void FillRect(Rect rect, Color color);
  void DrawRect(Rect rect, float lineWidth, Color color);
  void FillCircle(Vector2 center, float radius, Color color);
  void FillEllipse(Vector2 center, Vector2 radii, Color color, const Matrix4x4* localToWorld = nullptr);
  void DrawCircle(Vector2 center, float radius, float lineWidth, Color color);
  // A segment `width` thick (at least one pixel).
  void DrawLine(Vector2 a, Vector2 b, float width, Color color);
  void DrawPolyline(const Vector2* points, int count, float width, Color color, bool closed = false);
  // Triangles (indices by three; none means the vertices are taken by three), for particles,
  // trails and meshes.
  void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                     const Texture* texture = nullptr);

  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode blendMode() const { return blend_; }
  // Limits drawing to a rectangle of the current space (its bounding box on screen), within the
  // camera's viewport; pushes nest by intersection.
  void PushClipRect(Rect rect);
  void PopClipRect();

  // Pixels per unit of the current space (1 in screen space).
  float pixelsPerUnit() const { return unitPixels_; }
  // A point of the current space in output pixels (SDL's, origin top left).
  Vector2 ToOutput(Vector2 p) const { return {a_ * p.x + c_ * p.y + tx_, b_ * p.x + d_ * p.y + ty_}; }
  bool inScreenSpace() const { return screenSpace_; }
  // The camera being drawn (nothing for overlays).
  const Camera* camera() const { return camera_; }

  // ---- immediate screen drawing (static; queued for this frame, drawn on top) ----
  static void DrawTextureOverlay(Rect screenRect, std::shared_ptr<Texture> texture, Color tint = Color::white(),
                                 Rect uv = {0, 0, 1, 1});
  static void DrawFullScreenTextureOverlay(std::shared_ptr<Texture> texture, Color tint = Color::white());
  static void FillRectOverlay(Rect screenRect, Color color);

  // ---- used by the render module ----
  // Draw in a camera's world, mapped onto its viewport (output pixels, origin top left).
  void BeginCamera(const Camera& camera, Rect viewportOutput);
  // Draw in screen pixels of the game area `area` (output pixels, origin top left).
  void BeginScreen(Rect area);
  // A camera's background over `outputRect`. With the fast paths it waits for the first
  // drawing: an opaque image that covers the whole rectangle makes it unneeded.
  void FillBackground(Rect outputRect, Color color);
  // Draws the background still waiting (the end of a camera or of the frame).
  void Settle();
  void SetClipOutput(Rect outputRect);
  void ClearClip();
  // Drops uploads unused for `maxIdleFrames` or whose source died.
  void Sweep(int64_t frame, int64_t maxIdleFrames);
  void SetFrame(int64_t frame) { frame_ = frame; }
  SDL_Renderer* sdl() const { return renderer_; }

  // What is uploaded: raster textures, and the raster heights held for one vector image.
  int rasterUploadCount() const;
  std::vector<int> VectorRasterHeights(const VectorImage& image) const;
  // The world box around a local rectangle carried by `localToWorld` (for GetWorldBounds).
  static Rect WorldBox(const Matrix4x4& localToWorld, Rect local);
  // Size bucket of a vector raster for a drawn scale (drawn pixels over natural pixels):
  // quarter octaves, rounded up; bucket k rasterises at 2^(k/4) of the natural size.
  static int VectorBucket(float scale);

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;  // made on first use when drawing on a direct target
    SDL_Surface* pixels = nullptr;   // the CPU copy, only with a direct target
    uint64_t version = 0;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
    std::weak_ptr<const void> source;
    bool vector = false;
    uint64_t imageId = 0;
    PixelRuns runs;  // of `pixels`, with a direct target
    bool opaque = false;
  };
  Upload* Acquire(const Texture& texture);
  Upload* AcquireVector(const std::shared_ptr<VectorImage>& image, int bucket);
  // Keeps `surface` (taken) as the upload's pixels; false when it could not be uploaded.
  bool Fill(Upload& up, SDL_Surface* surface, const std::string& name);
  SDL_Texture* GpuTexture(Upload& up);
  void Release(Upload& up);
  void ApplyBlend(SDL_Texture* texture);
  // The local quad `rect` mapped by the composed affine (x' = f0 x + f1 y + f4, y' = f2 x + f3 y + f5).
  void Quad(Upload* up, const float* affine, Rect rect, Rect uv, Color tint);
  void Compose(const Matrix4x4& model, float* out) const;
  void ApplyClip();
  // Before drawing on the direct target: SDL's queued drawing must land first.
  void FlushQueued();
  void SignFloats(const float* values, int count);
  // Grows the current item's box by an output rectangle, clipped.
  void Touch(float x0, float y0, float x1, float y1);
  void TouchQuad(const float* affine, Rect rect);
  // One quad's worth of a drawing call: its image (`key`, `version`; 0 for none), placement and
  // look, with the blend and clip in force.
  void SignQuad(uint64_t key, uint64_t version, const float* affine, Rect rect, Rect uv, Color tint,
                bool touch = true);
  // Whether a draw onto the output rectangle x0..x1, y0..y1 covers the whole waiting
  // background (`exactly`: covers it and nothing more, once clipped).
  bool Covers(int x0, int y0, int x1, int y1, bool exactly) const;

  SDL_Renderer* renderer_;
  SDL_Surface* direct_;
  bool fast_ = true;
  bool dry_ = false;
  uint64_t signature_ = 0;
  uint64_t frameSignature_ = 0;  // while an item is summed
  int itemBox_[4] = {0, 0, 0, 0};
  bool limited_ = false;
  int limit_[4] = {0, 0, 0, 0};
  int openClip_[4] = {0, 0, 0, 0};  // the clip before the limit: x0, y0, x1, y1
  int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;  // the clip now set, output pixels
  std::unordered_map<uint64_t, Upload> uploads_;
  int64_t frame_ = 0;
  BlendMode blend_ = BlendMode::Alpha;
  // current space -> output: x' = a x + c y + tx, y' = b x + d y + ty
  float a_ = 1, b_ = 0, c_ = 0, d_ = -1, tx_ = 0, ty_ = 0;
  float unitPixels_ = 1;
  bool screenSpace_ = true;
  const Camera* camera_ = nullptr;
  Rect baseClip_;  // output pixels
  bool backgroundPending_ = false;
  int backgroundRect_[4] = {0, 0, 0, 0};  // x, y, w, h in output pixels
  uint8_t backgroundColor_[3] = {0, 0, 0};
  std::vector<Rect> clips_;
};

}  // namespace wobu
