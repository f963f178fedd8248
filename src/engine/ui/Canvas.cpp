/*
 * Sizes and places UI canvases, draws their object trees and finds the graphics under a pointer.
 * Render mode, scale and camera come from the root, the outermost enabled canvas. The first Draw
 * under a root in a frame refreshes it, then DrawTree walks the objects; CollectHits walks them in
 * the same order, so a greater depth means drawn later. Both walks leave out nested canvases that
 * override sorting, since those draw and collect hits for themselves.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace wobu {
namespace {

// The pointers are not owned: OnEnable adds a canvas, and OnDisable and the destructor take it
// out.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// What one object of a UI tree holds, gathered in one pass over its components.
struct NodeParts {
  bool sortsOnItsOwn = false;  // a nested canvas that draws by itself
  bool mask = false;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
};

void Gather(const GameObject* go, NodeParts& parts) {
  // Resets the lists in place, so HitWalk can reuse one NodeParts for every node.
  parts.sortsOnItsOwn = false;
  parts.mask = false;
  parts.groups.clear();
  parts.graphics.clear();
  ForEachUiComponent(
      go,
      [&](UIBehaviour& ui) {
        const uint32_t roles = ui.uiRoles();
        // Disabled graphics are gathered too and left to the walks to skip; groups and masks count
        // only while enabled.
        if (roles & UIBehaviour::kGraphic) parts.graphics.push_back(static_cast<Graphic*>(&ui));
        if ((roles & UIBehaviour::kCanvasGroup) && ui.enabled()) parts.groups.push_back(static_cast<CanvasGroup*>(&ui));
        if ((roles & UIBehaviour::kRectMask) && ui.enabled()) parts.mask = true;
      },
      [&](Component& c) {
        if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && canvas->enabled() && canvas->overrideSorting)
          parts.sortsOnItsOwn = true;
      });
}

// The context is passed by value, so a node's alpha and visible box reach its descendants but not
// its siblings.
void DrawTree(GameObject* go, Graphics& g, UiDrawContext ctx, bool isRoot) {
  if (!go->activeInHierarchy()) return;
  NodeParts parts;
  Gather(go, parts);
  // The starting canvas is exempt, or a nested canvas with its own sorting would refuse to draw
  // itself.
  if (!isRoot && parts.sortsOnItsOwn) return;
  // Group alphas multiply: 0.5 inside 0.5 gives 0.25, unless the inner group ignores its parents
  // and gives 0.5.
  for (CanvasGroup* group : parts.groups)
    ctx.alpha = group->ignoreParentGroups ? group->alpha : ctx.alpha * group->alpha;
  // Ends the walk for the whole subtree, before a clip is pushed that would need popping.
  if (ctx.alpha <= 0.001f) return;
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  const bool clip = rt && parts.mask;
  if (clip) {
    const Rect box = rt->worldRect();
    g.PushClipRect(box);
    const float x0 = std::max(box.x, ctx.visible.x), y0 = std::max(box.y, ctx.visible.y);
    const float x1 = std::min(box.xMax(), ctx.visible.xMax()), y1 = std::min(box.yMax(), ctx.visible.yMax());
    // Boxes that do not meet give size 0 instead of a negative one: 0 to 100 against 150 to 300
    // would otherwise be -50 wide.
    ctx.visible = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
  }
  for (Graphic* graphic : parts.graphics) {
    if (!graphic->enabled()) continue;
    // Out of sight (a page scrolled away, a row outside its list): not drawn at all.
    if (rt && graphic->DrawsInsideRect() && !rt->worldRect().Overlaps(ctx.visible)) continue;
    graphic->DrawGraphic(g, ctx);
  }
  const auto& children = go->children();
  // Children come after their parent's graphics and in list order, so later siblings paint over
  // earlier ones.
  for (size_t i = 0; i < children.size(); ++i) DrawTree(children[i].get(), g, ctx, false);
  // Popped only after the children, which the mask must clip as well.
  if (clip) g.PopClipRect();
}

struct HitWalk {
  Vector3 world;
  Vector2 screen;
  const Canvas* canvas;
  int layer;
  int order;
  // Counts each graphic visited, hit or not, so that it gives the place in the drawing order.
  int depth = 0;
  std::vector<RaycastResult>* out;
  // One buffer shared by the whole recursion: a child's visit overwrites it, so a node must finish
  // with it before descending.
  NodeParts parts;

  void Visit(GameObject* go, bool blocks, bool isRoot) {
    if (!go->activeInHierarchy()) return;
    Gather(go, parts);
    if (!isRoot && parts.sortsOnItsOwn) return;
    // A group that does not block turns off hits for everything below it, until a group that
    // ignores its parents decides anew.
    for (CanvasGroup* group : parts.groups)
      blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    // What a mask clips away cannot be hit, so a point outside it rules out the whole subtree.
    if (rt && parts.mask && !rt->ContainsWorldPoint(world)) return;
    for (Graphic* graphic : parts.graphics) {
      ++depth;
      if (!blocks || !graphic->enabled() || !graphic->raycastTarget || !graphic->Raycast(world)) continue;
      RaycastResult r;
      r.gameObject = go;
      r.graphic = graphic;
      r.canvas = const_cast<Canvas*>(canvas);
      r.screenPosition = screen;
      r.worldPosition = world;
      r.sortingLayer = layer;
      r.sortingOrder = order;
      r.depth = depth;
      out->push_back(std::move(r));
    }
    const auto& children = go->children();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i].get(), blocks, false);
  }
};

}  // namespace

Canvas::~Canvas() {
  auto& list = Enabled();
  // Covers a canvas destroyed while still listed, which would leave a dangling pointer.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::OnEnable() {
  auto& list = Enabled();
  // Prevents a second entry, with which the canvas would be returned twice by allCanvases.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  // Pointer events need someone to deliver them.
  EventSystem::current();
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::allCanvases() {
  // Returns a copy, so canvases may be enabled or disabled while a caller loops over it.
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Goes on to the top of the hierarchy, so the last match kept is the outermost enabled canvas.
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

CanvasRenderMode Canvas::effectiveMode() const {
  const Canvas* root = rootCanvas();
  // Without its camera a camera canvas behaves as an overlay. A result of ScreenSpaceCamera
  // therefore means the root has a camera, which ScreenToWorld relies on.
  if (root->renderMode == CanvasRenderMode::ScreenSpaceCamera && !root->worldCamera)
    return CanvasRenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

float Canvas::currentScaleFactor() const { return rootCanvas()->scale_; }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (effectiveMode()) {
    case CanvasRenderMode::ScreenSpaceOverlay: return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
    case CanvasRenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

// Other nested canvases are drawn by the walk of a canvas above them.
bool Canvas::drawsItself() const { return isRootCanvas() || overrideSorting; }

void Canvas::Refresh() {
  Canvas* root = rootCanvas();
  // Only the root is sized and scaled; a nested canvas passes the request up.
  if (root != this) {
    root->Refresh();
    return;
  }
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const CanvasRenderMode mode = effectiveMode();
  if (mode == CanvasRenderMode::WorldSpace) {
    rt->SetDrivenByCanvas(false);
    scale_ = scaleFactor > 0 ? scaleFactor : 1.0f;
  } else {
    Camera* cam = mode == CanvasRenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const Rect pixels = cam ? cam->pixelRect()
                            : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(pixels.size()) : scaleFactor;
    // The scale is a divisor below, so zero, negative, NaN and infinite values become 1.
    if (!(scale_ > 0) || !std::isfinite(scale_)) scale_ = 1.0f;
    rt->SetDrivenByCanvas(true);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // At 1920 by 1080 pixels and scale 1.5 the canvas measures 1280 by 720 units; the transform's
    // scale then stretches it back over all the pixels.
    rt->SetSizeDelta(pixels.size() / scale_);
    // The centre of the pixel area, to match the centred pivot.
    Vector3 position{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0};
    Quaternion rotation;
    float worldScale = scale_;
    if (cam) {
      position = cam->ScreenToWorldPoint({position.x, position.y, planeDistance});
      rotation = cam->transform()->rotation();
      // Twice the orthographic size is the view height in world units. With size 5, 1000 pixels
      // and scale 2, one canvas unit is 10 / 1000 * 2 = 0.02 world units.
      worldScale = pixels.height > 0 ? 2.0f * cam->orthographicSize() / pixels.height * scale_ : 1.0f;
    }
    const Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Divides out the parent's scale so the canvas ends up at the wanted world scale; a zero
    // parent scale leaves the value as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    const Vector3 local{div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)};
    if (!(rt->localScale() == local)) rt->SetLocalScale(local);
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
    // The limit is on the squared distance, so shifts up to 0.0001 units are ignored as rounding
    // noise.
    if ((rt->position() - position).sqrMagnitude() > 1e-8f) rt->SetPosition(position);
  }
  // Comes last because layout must work from the new canvas size.
  LayoutRebuilder::Rebuild(rt);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : allCanvases())
    if (c->isRootCanvas()) c->Refresh();
}

Vector3 Canvas::ScreenToWorld(Vector2 p) const {
  const Canvas* root = rootCanvas();
  switch (effectiveMode()) {
    // In overlay mode one world unit is one pixel, so the point passes through unchanged.
    case CanvasRenderMode::ScreenSpaceOverlay: return {p.x, p.y, root->transform()->position().z};
    case CanvasRenderMode::ScreenSpaceCamera: return root->worldCamera->ScreenToWorldPoint({p.x, p.y, root->planeDistance});
    case CanvasRenderMode::WorldSpace:
      if (Camera* cam = eventCamera()) {
        // Takes the gap along z between camera and canvas as the depth to project to.
        const float distance = transform()->position().z - cam->transform()->position().z;
        return cam->ScreenToWorldPoint({p.x, p.y, distance});
      }
      break;
  }
  return {p.x, p.y, 0};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (effectiveMode() == CanvasRenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  if (Camera* cam = eventCamera()) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  return {world.x, world.y};
}

void Canvas::CollectHits(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
  // A nested canvas without its own sorting is covered by the walk above it; walking it here would
  // report its graphics twice.
  if (!isActiveAndEnabled() || !drawsItself()) return;
  const CanvasRenderMode mode = effectiveMode();
  if (mode != CanvasRenderMode::ScreenSpaceOverlay) {
    Camera* cam = eventCamera();
    // A point outside the camera's part of the screen cannot hit what that camera shows.
    if (!cam || !cam->isActiveAndEnabled() || !cam->pixelRect().Contains(screenPoint)) return;
  }
  HitWalk walk;
  walk.world = ScreenToWorld(screenPoint);
  walk.screen = screenPoint;
  walk.canvas = this;
  walk.layer = sortingLayerValue();
  walk.order = sortingOrder();
  walk.out = &out;
  walk.Visit(gameObject(), true, true);
}

RenderSpace Canvas::renderSpace() const {
  return effectiveMode() == CanvasRenderMode::ScreenSpaceOverlay ? RenderSpace::ScreenOverlay : RenderSpace::World;
}

void Canvas::Draw(Graphics& g) {
  if (!drawsItself()) return;
  const CanvasRenderMode mode = effectiveMode();
  Canvas* root = rootCanvas();
  // Draws only in the pass of the root's own camera, so other cameras do not repeat it.
  if (mode == CanvasRenderMode::ScreenSpaceCamera && g.camera() != root->worldCamera.Get()) return;
  if (mode == CanvasRenderMode::ScreenSpaceOverlay && !g.inScreenSpace()) return;
  // Canvases under one root share a single refresh per frame from here, made before any of them
  // draws.
  if (root->lastRefreshFrame_ != Time::frameCount()) {
    root->lastRefreshFrame_ = Time::frameCount();
    root->Refresh();
  }
  UiDrawContext ctx;
  ctx.canvas = this;
  if (mode == CanvasRenderMode::WorldSpace) {
    // Pixels per canvas unit: 100 pixels per world unit at scale 0.01 gives 1. The absolute value
    // keeps a flipped canvas positive.
    ctx.pixelScale = g.pixelsPerUnit() * std::fabs(transform()->lossyScale().y);
  } else {
    ctx.pixelScale = root->scale_;
  }
  // The negated test also replaces NaN with the minimum.
  if (!(ctx.pixelScale > 0.01f)) ctx.pixelScale = 0.01f;
  if (mode == CanvasRenderMode::ScreenSpaceOverlay) {
    ctx.visible = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  } else if (const Camera* cam = g.camera()) {
    ctx.visible = cam->worldRect();
  } else {
    // With no camera to bound the view, the box is made huge so that practically nothing is
    // skipped as out of sight.
    ctx.visible = {-1e9f, -1e9f, 2e9f, 2e9f};
  }
  DrawTree(gameObject(), g, ctx, true);
}

}  // namespace wobu
