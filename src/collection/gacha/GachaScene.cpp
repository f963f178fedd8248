/*
 * Assembles the shop in code and hands its parts to the manager. BuildScene creates the
 * GachaManager first, because the builders that follow write their buttons, texts and animators
 * into its fields. BuildShop makes the world objects, and the other builders fill one canvas with
 * the coin display, the draw form and the stage form. Control comes back through click listeners
 * and named animation events, which call the manager through a captured Ref. The stage form, the
 * gift box and several notices are built inactive, so the draw form is what shows until the
 * manager switches.
 */
#include "collection/gacha/GachaScene.h"

#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/gacha/GachaCameraPivot.h"
#include "collection/gacha/GachaManager.h"
#include "collection/looks/ArtLibrary.h"
#include "collection/looks/AvatarLook.h"
#include "collection/looks/AvatarRig.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/StageLook.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/GameScenes.h"
#include "framework/widgets/CanvasGroupAlpha.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "framework/widgets/text/TextWithCountUpInt.h"
#include "run/controller/RunUi.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreLineLooks.h"

namespace wobu {
namespace {

// The counter's top in the world; the camera rests above it.
constexpr float kCounterTop = -2.0f;
// With the counter's top at -2, the view's centre lies 2.65 units above it.
constexpr float kCameraHeight = 0.65f;
const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);

// One look serves two builders: BuildBackdrop draws the sky and shopfronts from it and BuildTable
// draws the counter. Its skyTop is also the camera's background colour, so a gap beyond the
// backdrop blends into the sky.
StageLook ShopLook() {
  StageLook l;
  l.assetName = "shop";
  l.skyTop = Color::FromHex("#FFC9A8");
  l.skyBottom = Color::FromHex("#FFF1DE");
  l.cloudsKind = "puffy";
  l.clouds = Color::FromHex("#FFFFFF");
  l.celestialKind = "none";
  l.farKind = "shopfront";
  l.farColors = {Color::FromHex("#7B5EA7"), Color::FromHex("#FFF4E0")};
  l.nearKind = "banners";
  l.nearColors = {Color::FromHex("#FF8FA3"), Color::FromHex("#FFD166"), Color::FromHex("#7BD3EA")};
  // A solid counter: the stone table in the shop's wood.
  l.tableStyle = "stone";
  l.tableTop = Color::FromHex("#F0B77C");
  l.tableSide = Color::FromHex("#C9854B");
  l.tableLegs = Color::FromHex("#A8683A");
  // The table comes with a block of its own, which the counter hides.
  BlockLook block;
  block.name = "Wobu_1";
  l.blocks.push_back(block);
  return l;
}

// The look is written here instead of being read from a look file. Style names choose drawings, so
// a wrong one is found only when the rig is planned: "ponytail" with "side" asks for
// Art/Girl/Hair/Front_ponytail_side.svg, and short hair is drawn with a warning if that is
// missing.
AvatarLook ShopkeeperLook() {
  AvatarLook l;
  l.assetName = "shopkeeper";
  l.name = "Shopkeeper";
  l.skin = Color::FromHex("#FFE3CF");
  l.eyes = Color::FromHex("#5B8C51");
  l.cheeks = Color::FromHex("#FFB3B3");
  l.hairStyle = "ponytail";
  l.bangs = "side";
  l.hair = Color::FromHex("#E2725B");
  l.outfitStyle = "apron";
  l.outfit = Color::FromHex("#7B5EA7");
  l.accent = Color::FromHex("#FFD166");
  l.pattern = "stars";
  l.patternColor = Color::FromHex("#FFD166");
  l.bottomStyle = "skirt";
  l.bottom = Color::FromHex("#3E3A5C");
  l.shoesStyle = "loafers";
  l.shoes = Color::FromHex("#5A3E2B");
  l.accessories = {{"head", "beret", Color::FromHex("#FF8FA3")}, {"neck", "bow", Color::FromHex("#FFD166")}};
  return l;
}

// Best fit may shrink the words from size down to 20, so size must not be below 20. An outline of
// 0 adds no Outline component; the labels on the countdown plate use that.
Text* Label(RectTransform* rt, const std::string& words, int size, Color color, float outline) {
  Text* text = DialogKit::Label(rt, words, size, color, TextAnchor::MiddleCenter, FontFace::Bold);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 20;
  text->resizeTextMaxSize = size;
  if (outline > 0) {
    auto* o = rt->gameObject()->AddComponent<Outline>();
    o->effectColor = kOutline;
    o->effectDistance = {outline, -outline};
  }
  return text;
}


// The button's own label moves to its top half; the returned rectangle is the bottom half.
RectTransform* TwoLineButton(Button* button) {
  // The lookup goes by the child names "Face" and "Label" inside a DialogKit button. If those
  // names change there, they must change here as well.
  Transform* face = button->transform()->Find("Face");
  auto* label = static_cast<RectTransform*>(face->Find("Label"));
  // The insets run left, bottom, right, top. On a face 150 high the label spans 64 to 140 and the
  // lower rectangle 12 to 84, so the two lines share a band of 20.
  label->Stretch(20, 64, 20, 10);
  RectTransform* lower = DialogKit::CreateRect("Lower", face);
  lower->Stretch(20, 12, 20, 66);
  return lower;
}

// The world: backdrop, counter, shopkeeper, the gift box and the prize's places.
void BuildShop(GachaManager& m) {
  // Camera and backdrop both hang from this pivot, so moving it keeps the backdrop in place on the
  // screen. The counter, the shopkeeper and the prize are not its children and would shift in the
  // view.
  GameObject* pivotGo = GameObject::Create("GachaCameraPivot");
  pivotGo->transform()->SetPosition({0, kCameraHeight, 0});
  GameObject* cameraGo = GameObject::Create("Camera", pivotGo->transform());
  cameraGo->transform()->SetLocalPosition({0, 0, -10});
  // The tag is what lets code that asks for the main camera find this one.
  cameraGo->SetTag(Camera::kMainCameraTag);
  auto* camera = cameraGo->AddComponent<Camera>();
  const StageLook shop = ShopLook();
  camera->SetBackgroundColor(shop.skyTop);
  auto* sizer = pivotGo->AddComponent<GachaCameraPivot>();
  sizer->targetCamera = camera;
  GameObject* backdrop = GameObject::Create("Backdrop", pivotGo->transform());
  // Raised, so the shopfronts stand behind the counter.
  backdrop->transform()->SetLocalPosition({0, 3.94f, 5});
  backdrop->transform()->SetLocalScale({1.28f, 1.28f, 1});
  // The art gets a child of its own under the backdrop. The manager receives the parent, so other
  // art hung there takes over the same height, depth and scale.
  GameObject* art = GameObject::Create("Shop", backdrop->transform());
  StageArt::BuildBackdrop(*art, shop);
  m.backdropPivot = backdrop->transform();

  GameObject* keeper = GameObject::Create("Shopkeeper");
  // Behind the counter, seen from the waist up.
  keeper->transform()->SetPosition({-1.05f, kCounterTop - 0.95f, 0});
  keeper->transform()->SetLocalScale({1.35f, 1.35f, 1});
  // Build adds the SortingGroup and the Animator that the next lines fetch, so it has to run
  // before them.
  AvatarRig::Build(*keeper, ShopkeeperLook());
  // The order 5 is below the counter's 10, so the counter covers her lower half. Her own parts
  // keep their order among themselves inside the group.
  if (auto* group = keeper->GetComponent<SortingGroup>()) group->SetSortingOrder(5);
  m.shopkeeperAnimator = keeper->GetComponent<Animator>();

  GameObject* counter = GameObject::Create("Counter");
  counter->transform()->SetPosition({0, kCounterTop, 0});
  counter->transform()->SetLocalScale({1.35f, 1.35f, 1});
  StageArt::BuildTable(*counter, shop);
  // A counter, not the start of a tower.
  if (Transform* block = counter->transform()->Find("DefaultWobuPivot")) block->gameObject()->SetActive(false);
  // The counter ends up at order 10 whether or not BuildTable gave it a sorting group.
  if (auto* group = counter->GetComponent<SortingGroup>()) group->SetSortingOrder(10);
  else counter->AddComponent<SortingGroup>()->SetSortingOrder(10);

  // The avatar, the block and the gift box share this point, so a prize appears exactly where the
  // box stood. It lies right of the middle, with the shopkeeper at x -1.05 on the other side.
  const Vector3 top{0.95f, kCounterTop, 0};
  GameObject* prize = GameObject::Create("AvatarPivot");
  prize->transform()->SetPosition(top);
  prize->transform()->SetLocalScale({1.45f, 1.45f, 1});
  m.avatarPivot = prize->transform();
  GameObject* block = GameObject::Create("WobuPivot");
  block->transform()->SetPosition(top);
  m.wobuPivot = block->transform();

  GameObject* box = GameObject::Create("GiftBox");
  box->transform()->SetPosition(top);
  // The order 40 puts the box in front of both the counter (10) and the shopkeeper (5).
  box->AddComponent<SortingGroup>()->SetSortingOrder(40);
  GameObject* boxArt = GameObject::Create("Box", box->transform());
  ArtLibrary& library = ArtLibrary::Shared();
  // The joint is the middle of the drawing's bottom edge, so the box stands on the counter. For a
  // frame 0 0 200 160 it is (100, 160), which SpriteAt turns into the pivot (0.5, 0). If the
  // drawing is missing or does not parse, "Box" stays empty and the animator below is still set
  // up.
  if (library.Exists("Art/Blocks/Items/Gift.svg"))
    if (auto gift = library.Image("Art/Blocks/Items/Gift.svg", ArtPalette{}))
      ArtLibrary::AddSprite(boxArt->transform(), "Gift",
                            ArtLibrary::SpriteAt(*gift, {gift->viewBox.x + gift->viewBox.width * 0.5f,
                                                         gift->viewBox.y + gift->viewBox.height}),
                            0)
          ->transform()
          ->SetLocalScale({1.6f, 1.6f, 1});
  // The node is made even when the ring cannot be loaded; then it is just empty. It starts
  // inactive, so the ring does not show together with the closed box.
  GameObject* burst = GameObject::Create("Burst", box->transform());
  burst->transform()->SetLocalPosition({0, 1.0f, 0});
  if (auto ring = library.Image("Art/Effects/Ring.svg", ArtPalette{}))
    ArtLibrary::AddSprite(burst->transform(), "Ring", ArtLibrary::Centered(*ring), 1);
  burst->SetActive(false);
  auto* boxAnimator = box->AddComponent<Animator>();
  boxAnimator->SetController("Animations/Collection/GachaBox.json");
  // The box stays hidden until the manager activates it. BuildScene adds the event handlers to its
  // animator later, while it is still inactive.
  box->SetActive(false);
  m.giftBoxAnimator = boxAnimator;
}

// The coin display, top right.
void BuildCoins(Transform* ui, GachaManager& m) {
  // The anchor {1, 1} is the top right corner, so negative offsets lead inwards: the panel ends 24
  // from the right edge and 30 below the top.
  RectTransform* panel = DialogKit::Place("PointPanel", ui, {1, 1}, {-24, -30}, {250, 84});
  Image* back = panel->gameObject()->AddComponent<Image>();
  back->SetSprite(Resources::LoadSprite("UI/ButtonFace"));
  back->type = Image::Type::Sliced;
  back->border = {44, 44, 44, 44};
  back->SetColor(Color(0, 0, 0, 0.32f));
  // The plate is decoration and must not catch touches meant for what lies beneath it.
  back->raycastTarget = false;
  CollectionDialogKit::Picture(DialogKit::Place("Coin", panel, {0, 0.5f}, {12, 0}, {64, 64}), Resources::LoadSprite("UI/Icons/Coin"));
  RectTransform* number = DialogKit::Place("PointText", panel, {1, 0.5f}, {-22, 0}, {160, 70});
  auto* countUp = number->gameObject()->AddComponent<TextWithCountUpInt>();
  RunUi::StyleLabel(countUp, "0", 44, Color::white(), true, 3.0f, kOutline, TextAnchor::MiddleRight);
  countUp->resizeTextForBestFit = true;
  countUp->resizeTextMinSize = 24;
  countUp->resizeTextMaxSize = 44;
  // The two references are set after AddComponent returns, so PointManager cannot rely on them in
  // code that runs while it is being added.
  auto* points = panel->gameObject()->AddComponent<PointManager>();
  points->panel = panel->gameObject();
  points->pointText = countUp;
  // "+130" and a sparkle after the free-coin video.
  RectTransform* result = DialogKit::Place("AdRewardResult", panel, {0.5f, 0}, {0, -60}, {260, 64});
  Text* plus = Label(result, "", 44, Color::FromHex("#FFD166"), 3);
  result->gameObject()->AddComponent<Animator>()->SetController(ScoreLineLooks::PopController());
  // Text and pop animator sit on this one object, which the manager holds twice: as the text and
  // as an effect. Setting the words alone shows nothing; the object has to be activated too.
  result->gameObject()->SetActive(false);
  m.adRewardResultText = plus;
  m.adRewardResultEffects.push_back(result->gameObject());
}

// All controls hang from one stretched parent, so switching that object switches the whole form.
// The two button spots are 320 wide and centred at x -172 and 172, which leaves a gap of 24
// between them.
void BuildDrawForm(Transform* ui, GachaManager& m) {
  RectTransform* form = DialogKit::CreateRect("DrawForm", ui);
  form->Stretch();
  m.drawForm = form->gameObject();
  RectTransform* title = DialogKit::Place("Title", form, {0.5f, 1}, {0, -140}, {500, 110});
  Label(title, UiWords::Get(10009), 76, Color::white(), 6);

  RectTransform* name = DialogKit::Place("NameText", form, {0.5f, 0.5f}, {0, 190}, {640, 80});
  m.nameText = Label(name, "", 50, Color::white(), 4);

  // The draw button: "Draw" over the price.
  RectTransform* drawSpot = DialogKit::Place("DrawSpot", form, {0.5f, 0}, {-172, 150}, {320, 150});
  Button* draw = DialogKit::MakeButton(drawSpot, UiWords::Get(10201), DialogKit::ButtonStyle::Accent, {320, 150},
                                       "DrawButton");
  RectTransform* price = TwoLineButton(draw);
  CollectionDialogKit::Picture(DialogKit::Place("Coin", price, {0.5f, 0.5f}, {-62, 0}, {48, 48}), Resources::LoadSprite("UI/Icons/Coin"));
  RectTransform* priceRect = DialogKit::Place("Price", price, {0.5f, 0.5f}, {40, 0}, {140, 56});
  m.priceText = Label(priceRect, "0", 40, Color::white(), 2);
  // Label centres its words; left alignment keeps the price beside the coin however many digits it
  // has. The coin ends at -62 + 24 = -38 and the price starts at 40 - 70 = -30, so 8 units lie
  // between them.
  m.priceText->alignment = TextAnchor::MiddleLeft;
  m.gachaButton = draw;
  // The notice belongs to the spot and not to the button, and its offset of 52 lifts it above the
  // spot's top edge. It can therefore be shown or hidden without touching the button.
  RectTransform* poor = DialogKit::Place("NotEnough", drawSpot, {0.5f, 1}, {0, 52}, {320, 48});
  Label(poor, UiWords::Get(10205), 28, Color::white(), 2);
  poor->gameObject()->SetActive(false);
  m.notEnough = poor->gameObject();
  // The listener outlives this function, so it captures a Ref by value instead of the reference m,
  // and tests it before calling.
  Ref<GachaManager> self = &m;
  draw->onClick.AddListener([self] {
    if (self) self->OnGacha();
  });

  // Free coins: "Free coins" over "+130", or the time until the next.
  RectTransform* adSpot = DialogKit::Place("AdSpot", form, {0.5f, 0}, {172, 150}, {320, 150});
  Button* ad = DialogKit::MakeButton(adSpot, UiWords::Get(10202), DialogKit::ButtonStyle::Primary, {320, 150},
                                     "AdRewardButton");
  RectTransform* amount = TwoLineButton(ad);
  m.adRewardText = Label(amount, "", 40, Color::FromHex("#FFF3B0"), 2);
  m.adRewardButton = ad;
  RectTransform* countdown = DialogKit::Place("Countdown", adSpot, {0.5f, 1}, {0, 62}, {320, 56});
  Image* plate = countdown->gameObject()->AddComponent<Image>();
  plate->SetSprite(Resources::LoadSprite("UI/ButtonFace"));
  plate->type = Image::Type::Sliced;
  plate->border = {44, 44, 44, 44};
  plate->SetColor(Color(0, 0, 0, 0.45f));
  plate->raycastTarget = false;
  RectTransform* caption = DialogKit::CreateRect("Caption", countdown);
  // On the plate's width of 320 the caption spans 16 to 200 and the time 190 to 304. They are
  // aligned to opposite sides, so they come close only when the caption fills its whole box.
  caption->Stretch(16, 6, 120, 6);
  Label(caption, UiWords::Get(10207), 26, Color::white(), 0)->alignment = TextAnchor::MiddleLeft;
  // The time must stay a direct child of the plate, since the manager reaches the panel as this
  // text's parent.
  RectTransform* time = DialogKit::CreateRect("RemainingTime", countdown);
  time->Stretch(190, 6, 16, 6);
  m.remainingTimeText = Label(time, "", 30, Color::FromHex("#FFD166"), 0);
  m.remainingTimeText->alignment = TextAnchor::MiddleRight;
  countdown->gameObject()->SetActive(false);

  // Everything drawn: the shutter is down.
  RectTransform* shutter = DialogKit::Place("ClosedShutter", form, {0.5f, 0}, {0, 150}, {660, 160});
  // The shutter is created after the buttons, so it is drawn over them. It is 660 wide and
  // centred, against button edges at -332 and 332. Unlike the other plates, it leaves
  // raycastTarget as it is.
  Image* metal = shutter->gameObject()->AddComponent<Image>();
  metal->SetSprite(Resources::LoadSprite("UI/ButtonFace"));
  metal->type = Image::Type::Sliced;
  metal->border = {44, 44, 44, 44};
  metal->SetColor(Color::FromHex("#8C8AA6"));
  RectTransform* soldOut = DialogKit::CreateRect("SoldOut", shutter);
  soldOut->Stretch(30, 20, 30, 20);
  Label(soldOut, UiWords::Get(10203), 60, Color::white(), 4);
  shutter->gameObject()->SetActive(false);
  m.closedShutter = shutter->gameObject();
}

// An Animator on the form itself runs the presentation, and its end event reaches the manager
// through the handler added in BuildScene. The name has its own label here because the draw form's
// label is switched off together with that form.
void BuildStageForm(Transform* ui, GachaManager& m) {
  RectTransform* form = DialogKit::CreateRect("StageForm", ui);
  form->Stretch();
  m.stageForm = form->gameObject();
  RectTransform* rays = DialogKit::Place("Rays", form, {0.5f, 0.5f}, {95, -160}, {700, 700});
  // The alpha of 0 keeps the rays unseen until something raises it. They are created first, so the
  // banner and the card are drawn over them.
  CollectionDialogKit::Picture(rays, Resources::LoadSprite("UI/Rays"), Color(1, 0.9f, 0.55f, 0));
  RectTransform* banner = DialogKit::Place("Banner", form, {0.5f, 1}, {0, -160}, {640, 130});
  Label(banner, UiWords::Get(10206), 80, Color::FromHex("#FFE27A"), 6);
  RectTransform* card = DialogKit::Place("Card", form, {0.5f, 0}, {0, 120}, {660, 250});
  // The group gives the card a single alpha, so the name and the condition fade as one.
  card->gameObject()->AddComponent<CanvasGroup>();
  card->gameObject()->AddComponent<CanvasGroupAlpha>();
  RectTransform* stageName = DialogKit::Place("StageName", card, {0.5f, 1}, {0, -10}, {640, 90});
  Text* nameText = Label(stageName, "", 56, Color::white(), 5);
  // ConditionPlate gives back two things: the text as its result and the image through this
  // variable.
  Image* plate = nullptr;
  Text* condition = CollectionDialogKit::ConditionPlate(card, {0, -40}, {600, 80}, plate);
  m.conditionText = condition;
  m.conditionPlate = plate;
  auto* timeline = form->gameObject()->AddComponent<Animator>();
  timeline->SetController("Animations/Collection/GachaStage.json");
  m.stageTimeline = timeline;
  m.stageNameText = nameText;
  form->gameObject()->SetActive(false);
}

// The order matters: the manager's references are empty until the builders have run, and the two
// animators used at the end come from BuildShop and BuildStageForm. The order of the canvas
// builders also decides what is drawn on top, with the stage form last.
void BuildScene(Scene&) {
  GameObject* root = GameObject::Create("GachaManager");
  auto* m = root->AddComponent<GachaManager>();
  BuildShop(*m);
  GameObject* canvas = DialogKit::CreateCanvas("GachaCanvas", 0);
  Transform* ui = canvas->transform();
  RectTransform* backSpot = DialogKit::Place("BackSpot", ui, {0, 1}, {24, -30}, {200, 88});
  Button* back = DialogKit::MakeButton(backSpot, UiWords::Get(10204), DialogKit::ButtonStyle::Secondary, {200, 88},
                                       "BackButton");
  m->backButton = back;
  Ref<GachaManager> self = m;
  back->onClick.AddListener([self] {
    if (self) self->OnTransitionMain();
  });
  BuildCoins(ui, *m);
  BuildDrawForm(ui, *m);
  BuildStageForm(ui, *m);
  // The event names here and below must match those in GachaBox.json and GachaStage.json to the
  // letter. Otherwise the manager is not told that an animation reached its point.
  m->giftBoxAnimator->AddEventHandler("OnShowedAvatar", [self](const AnimationEvent&) {
    if (self) self->OnShowedAvatar();
  });
  m->giftBoxAnimator->AddEventHandler("OnEndGacha", [self](const AnimationEvent&) {
    if (self) self->OnEndGacha();
  });
  m->stageTimeline->AddEventHandler("OnEndGetStage", [self](const AnimationEvent&) {
    if (self) self->OnEndGetStage();
  });
}

}  // namespace

// Only the builder function is handed over; nothing is created by this call.
void GachaScene::Register(SceneManager& scenes) { scenes.Register(ToSceneName(GameScenes::Gacha), BuildScene); }

}  // namespace wobu
