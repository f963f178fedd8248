/*
 * Builds the widget tree of a grant dialog in code and returns plain pointers to its parts. Build
 * starts from the kit's camera dialog and lets the prize kind choose the gift box, the animation,
 * the standing point and the scale. The "Get" mark and the three buttons start hidden, so whoever
 * uses the layout decides what appears. Bind then copies the parts into a GetItemDialog and wires
 * decline and close; the video button is left without a listener, reachable through `video`.
 */
#include "collection/dialogs/GetItemDialogLayout.h"

#include "collection/dialogs/GetItemDialog.h"
#include "collection/looks/ArtLibrary.h"
#include "collection/looks/ArtPalette.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {

// Rows on the panel use kPanelWidth - 96, which is 544 units and leaves 48 free on each side when
// centred.
constexpr float kPanelWidth = 640.0f;
constexpr float kPanelHeight = 960.0f;
const Color kGold = Color::FromHex("#FFD56B");


// Null when the drawing does not exist or cannot be made into an image. The gift box is built
// either way, with its picture given the null sprite.
std::shared_ptr<Sprite> GiftSprite() {
  ArtLibrary& art = ArtLibrary::Shared();
  if (!art.Exists("Art/Blocks/Items/Gift.svg")) return nullptr;
  auto gift = art.Image("Art/Blocks/Items/Gift.svg", ArtPalette{});
  return gift ? ArtLibrary::Centered(*gift) : nullptr;
}

}  // namespace

GetItemDialogLayout GetItemDialogLayout::Build(const std::string& name, int titleWordId, Prize prize) {
  GetItemDialogLayout l;
  CameraDialogFrame f = CollectionDialogKit::BuildCameraDialog(name, DialogStyle::kGrantDialogOrder,
                                                               {kPanelWidth, kPanelHeight},
                                                               CollectionDialogKit::kGrantCameraDepth, 20000.0f);
  l.root = f.frame.root;
  l.dialogAnimator = f.frame.animator;
  l.panel = f.frame.panel;
  RectTransform* panel = l.panel;
  DialogKit::Title(panel, UiWords::Get(titleWordId), 50);

  // The prize's stage: rays behind, the box (avatars), a burst when it opens.
  RectTransform* stage = DialogKit::Place("Presentation", panel, {0.5f, 0.5f}, {0, 150}, {560, 450});
  RectTransform* rays = DialogKit::Place("Rays", stage, {0.5f, 0.5f}, {0, 0}, {560, 560});
  // The gold has alpha 0 here, so the rays are built invisible and show only once their alpha is
  // raised.
  CollectionDialogKit::Picture(rays, Resources::LoadSprite("UI/Rays"), Color(kGold.r, kGold.g, kGold.b, 0));
  if (prize == Prize::Avatar) {
    RectTransform* box = DialogKit::Place("GiftBox", stage, {0.5f, 0.5f}, {0, -40}, {240, 240});
    RectTransform* glow = DialogKit::Place("Glow", box, {0.5f, 0.5f}, {0, 0}, {320, 320});
    CollectionDialogKit::Picture(glow, Resources::LoadSprite("UI/Badge"), Color(1, 0.93f, 0.6f, 0.6f));
    RectTransform* art = DialogKit::Place("Art", box, {0.5f, 0.5f}, {0, 0}, {240, 240});
    CollectionDialogKit::Picture(art, GiftSprite(), Color::white());
    // Set for avatars only: giftGlow stays null for a stage or a pet, so check it before use.
    l.giftGlow = glow->gameObject()->AddComponent<Animator>();
    l.giftGlow->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    l.giftGlow->SetController("Animations/Collection/GiftGlow.json");
  }
  RectTransform* burst = DialogKit::Place("Burst", stage, {0.5f, 0.5f}, {0, -20}, {200, 200});
  CollectionDialogKit::Picture(burst, Resources::LoadSprite("UI/Ring"), kGold);
  burst->gameObject()->SetActive(false);
  l.presentation = stage->gameObject()->AddComponent<Animator>();
  // Unscaled time keeps the presentation running while the game's time scale is zero.
  l.presentation->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // Stages and pets share one controller, so a change to it or to its events reaches both dialogs.
  l.presentation->SetController(prize == Prize::Avatar ? "Animations/Collection/GetAvatar.json"
                                                       : "Animations/Collection/GetStage.json");

  // Where the prize stands: a rig and a pet by their feet, a stage's icon by its middle.
  const float spotY = prize == Prize::Stage ? 150.0f : -14.0f;
  // A stage's 150 equals the offset of "Presentation", which puts the icon at the same point as
  // the rays. The others stand 164 units lower, at -14, because they are placed by their feet.
  RectTransform* spot = DialogKit::Place("PrizeSpot", panel, {0.5f, 0.5f}, {0, spotY}, {10, 10});
  l.pivot = CollectionDialogKit::WorldPivot(name + "Prize", spot);
  const float scale = prize == Prize::Avatar ? 1.9f : prize == Prize::Pet ? 3.6f : 2.0f;
  l.pivot->SetLocalScale({scale, scale, 1});

  RectTransform* nameRect = DialogKit::Place("Name", panel, {0.5f, 0.5f}, {0, -76}, {kPanelWidth - 96, 66});
  l.nameText = CollectionDialogKit::Line(nameRect, "", 46, FontFace::Bold);
  // ConditionPlate fills l.conditionPlate through its last argument, so the next line can take the
  // plate's object only after this call.
  l.conditionText = CollectionDialogKit::ConditionPlate(panel, {0, -152}, {kPanelWidth - 96, 72}, l.conditionPlate);
  l.getCondition = l.conditionPlate->gameObject();

  // The "Get" mark and the video button share the spot 150 above the bottom edge, so only one of
  // them should be active at a time.
  RectTransform* getRect = DialogKit::Place("Get", panel, {0.5f, 0.0f}, {0, 150}, {kPanelWidth - 96, 110});
  Text* getText = CollectionDialogKit::Line(getRect, UiWords::Get(10308), 72, FontFace::Bold);
  getText->SetColor(DialogStyle::kAccent);
  l.get = getRect->gameObject();
  l.get->SetActive(false);

  RectTransform* videoSpot = DialogKit::Place("VideoSpot", panel, {0.5f, 0.0f}, {0, 150}, {kPanelWidth - 96, 108});
  l.video = DialogKit::MakeButton(videoSpot, UiWords::Get(10405), DialogKit::ButtonStyle::Primary,
                                  {kPanelWidth - 96, 108}, "VideoButton");
  l.videoButton = videoSpot->gameObject();
  l.videoButton->SetActive(false);
  // Close and decline overlap too, at 48 and 40 above the bottom edge. GetItemDialog::OnSuccess
  // hides decline before it shows close.
  RectTransform* closeSpot = DialogKit::Place("CloseSpot", panel, {0.5f, 0.0f}, {0, 48}, {320, 104});
  l.close = DialogKit::MakeButton(closeSpot, UiWords::Get(10314), DialogKit::ButtonStyle::Secondary, {320, 104},
                                  "CloseButton");
  l.closeButton = closeSpot->gameObject();
  l.closeButton->SetActive(false);
  RectTransform* declineSpot = DialogKit::Place("NoThanksSpot", panel, {0.5f, 0.0f}, {0, 40}, {320, 96});
  l.decline = DialogKit::MakeButton(declineSpot, UiWords::Get(10103), DialogKit::ButtonStyle::Secondary, {320, 96},
                                    "NoThanksButton");
  l.nothanks = declineSpot->gameObject();
  l.nothanks->SetActive(false);
  return l;
}

// Needs a layout filled by Build, since decline and close are used without a null check. The
// listener holds a Ref and tests it, so a press after the dialog has gone does nothing.
void GetItemDialogLayout::Bind(GetItemDialog& dialog) const {
  dialog.dialogAnimator = dialogAnimator;
  dialog.nameText = nameText;
  dialog.conditionText = conditionText;
  dialog.conditionPlate = conditionPlate;
  dialog.avatarPivot = pivot;
  dialog.get = get;
  dialog.getCondition = getCondition;
  dialog.videoButton = videoButton;
  dialog.nothanks = nothanks;
  dialog.closeButton = closeButton;
  Ref<GetItemDialog> self = &dialog;
  auto close = [self] {
    if (self) self->OnClose();
  };
  decline->onClick.AddListener(close);
  // The local lambda `close` hides the member of the same name, hence the explicit this.
  this->close->onClick.AddListener(close);
}

}  // namespace wobu
