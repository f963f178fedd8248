#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/ActionExtensions.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "framework/scenes/GameScenes.h"
#include "framework/widgets/DialogKit.h"

namespace wobu {

class Camera;
class Image;
class RectTransform;
class Sprite;
class Text;
struct AvatarData;

// A world position that follows a rectangle of a camera-drawn canvas, so a rig or a pet built in
// the world stands exactly on its place in the layout, whatever the screen's shape.
class CanvasAnchoredPivot : public Behaviour {
 public:
  Ref<RectTransform> target;
  void LateUpdate() override;
};

// A dialog drawn by a camera of its own (above the screens' cameras, below every overlay): its
// panel is a canvas of that camera, and world objects (an avatar's rig, a pet, a stage's icon)
// stand on it at `worldPivot`, on the object layer "OverDialog". The camera sits far to the side
// of the game world, so nothing of the run shows through it and nothing of it shows in the run.
struct CameraDialogFrame {
  DialogFrame frame;
  Camera* camera = nullptr;
};

class CollectionDialogKit {
 public:
  static inline const std::string OverDialogLayer = "OverDialog";
  // Camera depths: the collection browser, then the grant dialogs above it.
  static constexpr float kBrowserCameraDepth = 10.0f;
  static constexpr float kGrantCameraDepth = 20.0f;

  static CameraDialogFrame BuildCameraDialog(const std::string& name, int sortingOrder, Vector2 panelSize,
                                             float depth, float worldX);
  // A world pivot that follows `rect` (a rectangle of a camera dialog), on "OverDialog".
  static Transform* WorldPivot(const std::string& name, RectTransform* rect);
  // Everything below `go` on the layer "OverDialog" and drawn above the dialog's canvas.
  static void MoveToOverDialog(GameObject* go, int sortingOrder = 10);
  static int OverDialogLayerIndex();

  // Stores a grant's row and close callback under the dialog's tags and opens it through the
  // announcement queue; an offer also stores its "yes" and opens through the ordinary queue.
  static void OpenAnnouncement(GameScenes scene, const std::string& rowTag, std::shared_ptr<AvatarData> row,
                               const std::string& callbackTag, Action callback);
  static void OpenOffer(GameScenes scene, const std::string& rowTag, std::shared_ptr<AvatarData> row,
                        const std::string& yesTag, std::function<void(std::function<void(bool)>)> yes,
                        const std::string& callbackTag, Action callback);

  // Loads a dialog scene on top (through the scene switcher when there is one) and unloads it.
  static void LoadDialogScene(GameScenes scene);
  static void UnloadDialogScene(GameScenes scene);
  // Unloads it and runs `then` once it is gone (a grant's callback may open the same dialog
  // again). The wait belongs to the scene switcher, which outlives the dialog.
  static void UnloadDialogScene(GameScenes scene, Action then);

  // A picture filling `rect` (kept in its proportions), out of the tap test unless `raycast`; by
  // resource path or sprite.
  static Image* Picture(RectTransform* rect, const char* spritePath, Color color, bool raycast = false);
  static Image* Picture(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color color = Color::white());
  // A nine-sliced picture (the kit's rounded shapes, a 44-unit border).
  static Image* Sliced(RectTransform* rect, const char* spritePath, Color color, bool raycast = false);

  // The row's icon as a UI image filling `rect`; a silhouette is the icon in black.
  static Image* Icon(RectTransform* rect, const AvatarData& row, bool silhouette = false);
  static void SetIcon(Image* image, const AvatarData& row, bool silhouette);
  // A text of the dialog's ink filling `rect`, shrinking to fit.
  static Text* Line(RectTransform* rect, const std::string& words, int size, FontFace face = FontFace::Regular);
  // The dark plate behind a condition text, with the text on it; returns the text.
  static Text* ConditionPlate(RectTransform* panel, Vector2 position, Vector2 size, Image*& plate);
  // Plate colours of the condition text.
  static Color PlateNormal();
  static Color PlateHidden();
};

}  // namespace wobu
