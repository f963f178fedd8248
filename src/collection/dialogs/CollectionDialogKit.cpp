/*
 * Builds dialogs that have a camera of their own, and opens and closes their scenes.
 * BuildCameraDialog makes the camera and its canvas, WorldPivot puts a world point on a rectangle
 * of that canvas, and MoveToOverDialog gives the objects standing there their layer and drawing
 * order. Opening passes data through LocalCacheManager: the row and the callbacks are saved under
 * tags first, then a loader that knows only the scene is queued. The remaining methods make the
 * images and texts the panels share.
 */
#include "collection/dialogs/CollectionDialogKit.h"

#include "collection/AvatarDataAssets.h"
#include "collection/dialogs/GetAvatarDialogCamera.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "data/LocalCacheManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogStyle.h"

namespace wobu {

void CanvasAnchoredPivot::LateUpdate() {
  // Without a target the pivot stays where it was last. Otherwise x and y follow the rectangle
  // while z stays the pivot's own, which WorldPivot set to 0. Doing this in LateUpdate lets the
  // frame's ordinary updates move the layout first.
  if (!target) return;
  const Vector3 at = target->position();
  transform()->SetPosition({at.x, at.y, transform()->position().z});
}

int CollectionDialogKit::OverDialogLayerIndex() {
  const int layer = LayerMask::NameToLayer(OverDialogLayer);
  // A negative index means the name has no layer yet, so the first call registers it and later
  // calls find it by name.
  return layer >= 0 ? layer : LayerMask::Register(OverDialogLayer);
}

CameraDialogFrame CollectionDialogKit::BuildCameraDialog(const std::string& name, int sortingOrder,
                                                         Vector2 panelSize, float depth, float worldX) {
  CameraDialogFrame out;
  GameObject* cameraGo = GameObject::Create(name + "Camera");
  cameraGo->transform()->SetPosition({worldX, 0, -10});
  Camera* camera = cameraGo->AddComponent<Camera>();
  // This size holds only until GetAvatarDialogCamera's first LateUpdate, which sets its own `size`
  // (also 6.67) times the screen's magnification. To change the size for good, change it there.
  camera->SetOrthographicSize(6.67f);
  camera->SetDepth(depth);
  // Clearing nothing keeps the picture of the cameras with a lower depth visible around the panel.
  camera->SetClearFlags(CameraClearFlags::Nothing);
  cameraGo->AddComponent<GetAvatarDialogCamera>()->targetCamera = camera;
  out.camera = camera;
  out.frame = DialogKit::BuildDialog(name, sortingOrder, panelSize);
  Canvas* canvas = out.frame.root->GetComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  // The camera stands at z -10, so the canvas lies at z -5, nearer to the camera than the pivots
  // at 0. That is why world objects need the sorting group from MoveToOverDialog to be drawn above
  // the panel.
  canvas->planeDistance = 5.0f;
  return out;
}

void CollectionDialogKit::MoveToOverDialog(GameObject* go, int sortingOrder) {
  if (!go) return;
  const int layer = OverDialogLayerIndex();
  // A lambda cannot name itself, so it receives itself as `self` to recurse. Only objects that are
  // below `go` at this moment get the layer, so call this after the tree is built.
  auto apply = [layer](auto& self, GameObject* g) -> void {
    g->SetLayer(layer);
    for (const auto& child : g->children()) self(self, child.get());
  };
  apply(apply, go);
  // A group already on `go` is reused and its layer and order are overwritten. Being on the root,
  // it sorts the whole tree as one against the canvas.
  SortingGroup* group = go->GetComponent<SortingGroup>();
  if (!group) group = go->AddComponent<SortingGroup>();
  group->SetSortingLayerName("UI");
  group->SetSortingOrder(sortingOrder);
}

Transform* CollectionDialogKit::WorldPivot(const std::string& name, RectTransform* rect) {
  GameObject* go = GameObject::Create(name);
  // Only the pivot gets the layer here; whatever is put under it later needs its own
  // MoveToOverDialog.
  go->SetLayer(OverDialogLayerIndex());
  go->AddComponent<CanvasAnchoredPivot>()->target = rect;
  // The canvas lies 5 units in front of its camera; the world objects stand behind it at 0.
  const Vector3 at = rect->position();
  go->transform()->SetPosition({at.x, at.y, 0});
  return go->transform();
}

void CollectionDialogKit::OpenAnnouncement(GameScenes scene, const std::string& rowTag, std::shared_ptr<AvatarData> row,
                                           const std::string& callbackTag, Action callback) {
  // The saves must come before ShowDialog: the queued loader captures nothing but the scene, and
  // the opened dialog finds its row and callback by tag.
  LocalCacheManager::Save<std::shared_ptr<AvatarData>>(rowTag, std::move(row));
  LocalCacheManager::Save<Action>(callbackTag, callback ? std::move(callback) : ActionExtensions::EmptyAction());
  OverwrapDialogManager::ShowDialog([scene] { LoadDialogScene(scene); });
}

void CollectionDialogKit::OpenOffer(GameScenes scene, const std::string& rowTag, std::shared_ptr<AvatarData> row,
                                    const std::string& yesTag, std::function<void(std::function<void(bool)>)> yes,
                                    const std::string& callbackTag, Action callback) {
  LocalCacheManager::Save<std::shared_ptr<AvatarData>>(rowTag, std::move(row));
  LocalCacheManager::Save<std::function<void(std::function<void(bool)>)>>(yesTag, std::move(yes));
  LocalCacheManager::Save<Action>(callbackTag, callback ? std::move(callback) : ActionExtensions::EmptyAction());
  DialogManager::ShowDialog([scene] { LoadDialogScene(scene); });
}

void CollectionDialogKit::LoadDialogScene(GameScenes scene) {
  if (TransitionManager::ExistsInstance()) {
    TransitionManager::Instance()->LoadSceneAdditive(scene, SceneType::Default);
  } else {
    // Both ways of loading are additive, so the scenes below the dialog stay loaded.
    SceneManager::Instance().LoadSceneAsync(ToSceneName(scene), LoadSceneMode::Additive);
  }
}

void CollectionDialogKit::UnloadDialogScene(GameScenes scene) {
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(scene);
  else SceneManager::Instance().UnloadSceneAsync(ToSceneName(scene));
}

namespace {

// The name and the action are taken by value because the coroutine outlives the call that starts
// it; references would dangle at the first wait. A scene that is already gone runs `then` without
// waiting a frame.
Sequence RunWhenGone(std::string name, Action then) {
  while (SceneManager::Instance().GetSceneByName(name) != nullptr) co_await NextFrame();
  if (then) then();
}

}  // namespace

void CollectionDialogKit::UnloadDialogScene(GameScenes scene, Action then) {
  UnloadDialogScene(scene);
  if (TransitionManager::ExistsInstance()) {
    TransitionManager::Instance()->StartSequence(RunWhenGone(ToSceneName(scene), std::move(then)));
  } else if (then) {
    // With no scene switcher there is nothing here to run the wait, so `then` is called right
    // after the unload is requested.
    then();
  }
}

Image* CollectionDialogKit::Picture(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color color) {
  Image* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->preserveAspect = true;
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

Image* CollectionDialogKit::Picture(RectTransform* rect, const char* spritePath, Color color, bool raycast) {
  // A null path gives an image with no sprite, only its colour.
  Image* image = Picture(rect, spritePath ? Resources::LoadSprite(spritePath) : nullptr, color);
  // The sprite overload turns the tap test off, so the caller's choice must be set after it.
  image->raycastTarget = raycast;
  return image;
}

Image* CollectionDialogKit::Sliced(RectTransform* rect, const char* spritePath, Color color, bool raycast) {
  Image* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(spritePath));
  image->type = Image::Type::Sliced;
  // The 44 units at each edge keep their size and only the middle stretches, so a rectangle under
  // 44 + 44 = 88 units wide or high has no middle left.
  image->border = {44, 44, 44, 44};
  image->SetColor(color);
  image->raycastTarget = raycast;
  return image;
}

void CollectionDialogKit::SetIcon(Image* image, const AvatarData& row, bool silhouette) {
  if (!image) return;
  image->SetSprite(AvatarDataAssets::GetIcon(row));
  image->preserveAspect = true;
  // The tint multiplies the icon's own colours, so near black leaves just its shape. White
  // restores the full colours when the same image is set again.
  image->SetColor(silhouette ? Color(0.08f, 0.06f, 0.14f, 1) : Color::white());
}

Image* CollectionDialogKit::Icon(RectTransform* rect, const AvatarData& row, bool silhouette) {
  Image* image = rect->gameObject()->AddComponent<Image>();
  image->raycastTarget = false;
  SetIcon(image, row, silhouette);
  return image;
}

Text* CollectionDialogKit::Line(RectTransform* rect, const std::string& words, int size, FontFace face) {
  Text* text = DialogKit::Label(rect, words, size, DialogStyle::kInk, TextAnchor::MiddleCenter, face);
  // Best fit picks a size between 20 and `size`: the condition text, asked for at 32, can shrink
  // to 20 and no further. A `size` below 20 would put the maximum under the minimum.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 20;
  text->resizeTextMaxSize = size;
  return text;
}

Color CollectionDialogKit::PlateNormal() { return Color(0, 0, 0, 150.0f / 255.0f); }
// Alpha 0 makes the plate invisible without deactivating it, so the text, its child, stays active
// and has to be emptied separately.
Color CollectionDialogKit::PlateHidden() { return Color(0, 0, 0, 0); }

Text* CollectionDialogKit::ConditionPlate(RectTransform* panel, Vector2 position, Vector2 size, Image*& plate) {
  RectTransform* rt = DialogKit::Place("ConditionPlate", panel, {0.5f, 0.5f}, position, size);
  plate = Sliced(rt, "UI/ButtonFace", PlateNormal());
  RectTransform* textRect = DialogKit::CreateRect("ConditionText", rt);
  textRect->Stretch(28, 8, 28, 8);
  Text* text = Line(textRect, "", 32);
  // Line colours the text in the dialog's ink; white replaces it to be readable on the dark plate.
  text->SetColor(Color::white());
  return text;
}

}  // namespace wobu
