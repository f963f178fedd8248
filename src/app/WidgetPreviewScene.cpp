/*
 * Builds one scene out of the shared UI pieces and keeps them moving without input.
 * BuildWidgetPreview sets up the camera, backdrop and canvas, puts a WidgetPreviewDriver on the
 * canvas, and then calls one builder for each row of the screen. Builders with a moving piece
 * store a reference to it in the driver, whose endless loop restarts the animations through those
 * references. The driver therefore has to exist before the rows are built. The page view works
 * apart from the driver: it tells its dots about page changes through a listener.
 */
#include "app/WidgetPreviewScene.h"

#include <memory>
#include <string>
#include <vector>

#include "collection/looks/LookIcons.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/StageArt.h"
#include "core/InfiniteFloat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageManager.h"
#include "framework/screen/CanvasFitter.h"
#include "framework/screen/DeviceOrientationChecker.h"
#include "framework/screen/SafeArea.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "framework/widgets/color/SyncButtonColor.h"
#include "framework/widgets/color/SyncButtonPressedColor.h"
#include "framework/widgets/scroll/PageScrollRect.h"
#include "framework/widgets/text/AutoScrollText.h"
#include "framework/widgets/text/RichTextWithCaptionSpeed.h"
#include "framework/widgets/text/TextWithCountUpFloat.h"
#include "framework/widgets/text/TextWithCountUpInfiniteFloat.h"
#include "framework/widgets/text/TextWithCountUpInt.h"
#include "framework/widgets/touch/TouchEffect.h"
#include "framework/widgets/touch/TouchEffectManager.h"
#include "run/controller/RunUi.h"
#include "run/widgets/GaugeX.h"
#include "run/widgets/GaugeY.h"
#include "services/ads/MarReceive.h"
#include "services/sharing/ScreenShotManager.h"

namespace wobu {
namespace {

// Word numbers given to UiWords::Get for the sample texts. The first one serves twice, as the
// typed caption and as the text that goes with the shared picture.
constexpr int kRateUsWord = 10906;
constexpr int kOkWord = 10117;
constexpr int kShareWord = 10112;
constexpr int kExitWord = 10901;
constexpr int kSaveFailedWord = 10904;
// The width of every Section; offsets inside the rows are worked out against it.
constexpr float kPanelWidth = 680.0f;
constexpr Color kCoin = Color::FromBytes(0xff, 0xc9, 0x3c);
// Indexed by page number in Pages, so there must be at least as many colours as pages there.
constexpr Color kPageColors[] = {Color::FromBytes(0xff, 0xd6, 0xe0), Color::FromBytes(0xd4, 0xee, 0xff),
                                 Color::FromBytes(0xdc, 0xf5, 0xd0), Color::FromBytes(0xff, 0xe9, 0xc4)};

// What moves: counts, gauges and the caption start again every couple of seconds.
class WidgetPreviewDriver : public Behaviour {
 public:
  // Filled in by the row builders. Loop tests each one before using it, so a piece that is absent
  // is passed over and the others go on moving.
  Ref<TextWithCountUpInt> coins;
  Ref<TextWithCountUpInfiniteFloat> huge;
  Ref<TextWithCountUpFloat> percent;
  Ref<RichTextWithCaptionSpeed> caption;
  Ref<GaugeX> wide;
  Ref<GaugeY> tall;
  std::string captionWords;

  void Start() override {
    // The pieces fill the screen down to its safe bottom: no banner over them.
    MarReceive::GetInstance().HideBanner();
    loop_ = StartSequence(Loop(this));
  }

  // Counts on from the text's own value, so the loop's additions and the button's taps share one
  // total and no second count has to be kept in step.
  void AddCoins(int n) {
    if (coins) coins->CountUpAnimation("{0:#,0}", coins->value + n, 0.6f);
  }

 private:
  // Static, with the driver passed as a Ref that the coroutine keeps in its own frame: after a
  // wait the loop can then find out that the driver is gone, where a plain this would be left
  // dangling.
  static Sequence Loop(Ref<WidgetPreviewDriver> self) {
    static constexpr float targets[] = {0.8f, 0.35f, 1.0f, 0.15f, 0.6f};
    for (int step = 0;; ++step) {
      // Tested again after every wait, as the driver may have been destroyed during it.
      if (!self) co_return;
      const float target = targets[step % 5];
      // Adds 25, 62, 99 and 136 in turn. The targets repeat every five steps and these every four,
      // so the same pair comes back only after twenty steps.
      self->AddCoins(25 + 37 * (step % 4));
      if (self->huge) self->huge->CountUpAnimation("{0}", self->huge->value * 3.7f, 0.9f);
      if (self->percent) self->percent->CountUpAnimation("{0:0}%", target * 100.0f, 0.8f);
      if (self->wide) self->wide->GaugeAnimation(target, 0.8f);
      // Runs against the wide gauge and never reaches empty or full: a target of 1.0 gives 0.2,
      // and 0.15 gives 0.88.
      if (self->tall) self->tall->GaugeAnimation(1.0f - target * 0.8f, 0.8f);
      // Comes up every third step, about six seconds apart. A caption still being typed is left to
      // finish, and its next chance is three steps later.
      if (self->caption && !self->caption->isChangingCaption && step % 3 == 0)
        self->caption->BeginChangingCaption(self->captionWords, 0.06f);
      // Longer than the longest count or gauge animation above (0.9 seconds), so each has time to
      // end and rest before the next step starts it again.
      co_await WaitSeconds(2.0f);
    }
  }
  SequenceHandle loop_;
};

// Page dots that follow the page view.
class PageDots : public Behaviour {
 public:
  // In page order, left to right: Show compares the index here with the page number. A page
  // outside the list leaves every dot pale.
  std::vector<Ref<Image>> dots;
  void Show(int page) {
    for (size_t i = 0; i < dots.size(); ++i)
      if (dots[i]) dots[i]->SetColor(static_cast<int>(i) == page ? DialogStyle::kAccent : Color(1, 1, 1, 0.6f));
  }
};

// A centred row of the screen. anchorY picks the height it hangs from (1 the top of the parent,
// 0.5 the middle, 0 the bottom) and y is the offset from there, negative for down.
RectTransform* Section(const char* name, Transform* parent, float anchorY, float y, float height) {
  RectTransform* rt = DialogKit::Place(name, parent, {0.5f, anchorY}, {0, y}, {kPanelWidth, height});
  return rt;
}

// Adds a plain coloured picture that lets touches through to what lies behind it. Callers that set
// a sprite of their own pass false for `rounded`, or their picture would keep the sliced type and
// be cut up by the borders.
Image* Fill(RectTransform* rt, Color c, bool rounded = true) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor(c);
  image->raycastTarget = false;
  if (rounded) {
    image->SetSprite(RunUi::RoundedSprite());
    image->type = Image::Type::Sliced;
    // Slicing keeps these 30 unit edges unstretched, so the corners look the same on a wide strip
    // and on a small pill.
    image->border = {30, 30, 30, 30};
  }
  return image;
}

// Adds a text of the wanted kind and returns it as that type, so a caller can store it in the
// driver or start its count without a cast. It ignores touches unless the caller turns them on
// again.
template <typename T>
T* Words(RectTransform* rt, int size, Color color, TextAnchor anchor, FontFace face = FontFace::Bold) {
  T* text = rt->gameObject()->AddComponent<T>();
  text->fontSize = size;
  text->SetColor(color);
  text->alignment = anchor;
  text->font = face;
  text->raycastTarget = false;
  return text;
}

// The coin pill and the huge number, along the top.
void TopBar(Transform* safe, WidgetPreviewDriver& driver) {
  RectTransform* bar = Section("TopBar", safe, 1, -36, 88);
  // With the pivot on the top edge, the offset is the gap above the bar: it covers 36 to 124 below
  // the safe top, clear of the caption card that starts at 150.
  bar->SetPivot({0.5f, 1});
  RectTransform* coinPill = DialogKit::Place("Coins", bar, {0, 0.5f}, {0, 0}, {300, 80});
  Fill(coinPill, Color(0, 0, 0, 0.3f));
  Image* coin = Fill(DialogKit::Place("Coin", coinPill, {0, 0.5f}, {14, 0}, {56, 56}), kCoin, false);
  coin->SetSprite(RunUi::DiscSprite());
  RectTransform* coinText = DialogKit::Place("CoinText", coinPill, {1, 0.5f}, {-24, 0}, {200, 64});
  driver.coins = Words<TextWithCountUpInt>(coinText, 44, Color::white(), TextAnchor::MiddleRight);
  // The total the driver counts on from: its first step adds 25 and heads for 1225.
  driver.coins->ChangeValue("{0:#,0}", 1200);
  RectTransform* hugePill = DialogKit::Place("Huge", bar, {1, 0.5f}, {0, 0}, {300, 80});
  Fill(hugePill, Color(0, 0, 0, 0.3f));
  Image* star = Fill(DialogKit::Place("Star", hugePill, {0, 0.5f}, {16, 0}, {52, 52}), DialogStyle::kAccent, false);
  star->SetSprite(Resources::LoadSprite("UI/Icons/Star"));
  RectTransform* hugeText = DialogKit::Place("HugeText", hugePill, {1, 0.5f}, {-24, 0}, {200, 64});
  driver.huge = Words<TextWithCountUpInfiniteFloat>(hugeText, 44, Color::white(), TextAnchor::MiddleRight);
  driver.huge->ChangeValue("{0}", InfiniteFloat(12.5f, 3));
}

// A cream card with a typing caption.
void CaptionCard(Transform* safe, WidgetPreviewDriver& driver) {
  RectTransform* card = Section("Caption", safe, 1, -150, 170);
  card->SetPivot({0.5f, 1});
  Fill(card, DialogStyle::kPanel);
  RectTransform* textRect = DialogKit::CreateRect("CaptionText", card);
  textRect->Stretch(DialogStyle::kPadding, 24, DialogStyle::kPadding, 24);
  auto* caption = Words<RichTextWithCaptionSpeed>(textRect, 32, DialogStyle::kInk, TextAnchor::MiddleCenter,
                                                  FontFace::Regular);
  caption->raycastTarget = true;  // a tap on it while it types shows it whole
  caption->lineSpacing = 1.15f;
  driver.caption = caption;
  // Only stored here; the driver types it, first on step 0 of its loop.
  driver.captionWords = UiWords::Get(kRateUsWord);
}

// Four avatars on pages, turned by dragging or by the arrows; dots below.
void Pages(Transform* safe) {
  RectTransform* panel = Section("Pages", safe, 0.5f, 120, 400);
  Fill(panel, Color(1, 1, 1, 0.35f));
  RectTransform* view = DialogKit::Place("PageView", panel, {0.5f, 1}, {0, -20}, {440, 320});
  // Invisible, but made without Fill so that raycastTarget is not switched off: a drag over the
  // page view then has something to land on.
  view->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.0f));
  RectTransform* content = DialogKit::CreateRect("Content", view);
  // Fixed to the view's left edge and stretched over its height, so the size set below gives the
  // full width of all pages and adds nothing to the height.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  // A cell and its spacing make 440, exactly the view's width, and the left padding of 10 centres
  // each page in it. Page 2 covers 890 to 1310 of the content while the view shows 880 to 1320.
  // Change one of these numbers and the others, with the content width below, must follow.
  grid->cellSize = {420, 320};
  grid->spacing = {20, 0};
  grid->padding.left = 10;
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  const std::vector<std::string> names = LookLibrary::CatalogueNames(1);
  const LanguageManager* words = LanguageManager::Loaded();
  // Also sets the content width and the number of dots. It may not exceed the number of page
  // colours.
  const int pages = 4;
  content->SetSizeDelta({pages * 440.0f, 0});
  for (int i = 0; i < pages; ++i) {
    RectTransform* page = DialogKit::CreateRect("Page", content);
    Fill(page, kPageColors[i]);
    // A catalogue with fewer names than pages leaves the later pages with a colour and a label but
    // no picture.
    if (static_cast<size_t>(i) < names.size()) {
      Image* icon = Fill(DialogKit::Place("Icon", page, {0.5f, 1}, {0, -18}, {220, 220}), Color::white(), false);
      icon->SetSprite(LookIcons::AvatarIcon(names[static_cast<size_t>(i)]));
      icon->preserveAspect = true;
    }
    RectTransform* label = DialogKit::Place("Name", page, {0.5f, 0}, {0, 16}, {380, 64});
    Text* name = Words<Text>(label, 36, DialogStyle::kInk, TextAnchor::MiddleCenter);
    // Without a loaded language the label falls back to the plain number, 1 to 4.
    name->SetText(words ? words->getWord(i + 1) : std::to_string(i + 1));
    // A long name shrinks from 36 down to 24 to stay inside its 380 x 64 box.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 24;
    name->resizeTextMaxSize = 36;
  }
  auto* pager = view->gameObject()->AddComponent<PageScrollRect>();
  pager->content = content;
  pager->elasticity = 0.08f;
  Button* prev = DialogKit::MakeIconButton(panel, "UI/Icons/Next", DialogStyle::kPrimary, 84);
  auto* prevRect = static_cast<RectTransform*>(prev->transform());
  prevRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  // The 440 wide view leaves a strip of 120 on either side of the 680 wide panel; 62 is about the
  // middle of it.
  prevRect->SetAnchoredPosition({62, 30});
  // There is one arrow picture for both buttons. Only the icon inside the face is mirrored, so the
  // button itself keeps its shape; this relies on the child path that MakeIconButton creates.
  prevRect->Find("Face/Icon")->SetLocalScale({-1, 1, 1});
  Button* next = DialogKit::MakeIconButton(panel, "UI/Icons/Next", DialogStyle::kPrimary, 84);
  auto* nextRect = static_cast<RectTransform*>(next->transform());
  nextRect->SetAnchors({1, 0.5f}, {1, 0.5f});
  nextRect->SetAnchoredPosition({-62, 30});
  pager->prevButton = prev;
  pager->nextButton = next;
  RectTransform* dotsRow = DialogKit::Place("Dots", panel, {0.5f, 0}, {0, 22}, {pages * 36.0f, 24});
  auto* dots = dotsRow->gameObject()->AddComponent<PageDots>();
  for (int i = 0; i < pages; ++i) {
    // Each dot has a slot of 36, which puts the four at 6, 42, 78 and 114 in a row 144 wide.
    Image* dot = Fill(DialogKit::Place("Dot", dotsRow, {0, 0.5f}, {i * 36.0f + 6, 0}, {22, 22}), Color::white(), false);
    dot->SetSprite(RunUi::DiscSprite());
    dots->dots.push_back(dot);
  }
  // The listener below hears only of changes, so the first page's dot is coloured by hand.
  dots->Show(0);
  // The listener can be called long after this function has returned, so it holds a Ref it can
  // test and not a bare pointer.
  Ref<PageDots> dotsRef = dots;
  pager->onPageChanged.AddListener([dotsRef](int page) {
    if (dotsRef) dotsRef->Show(page);
  });
}

// A bar filling sideways with its percentage, and a column filling upwards.
void Gauges(Transform* safe, WidgetPreviewDriver& driver) {
  RectTransform* panel = Section("Gauges", safe, 0.5f, -200, 200);
  Fill(panel, DialogStyle::kPanel);
  RectTransform* track = DialogKit::Place("Track", panel, {0, 0.5f}, {48, 20}, {460, 56});
  Fill(track, Color::FromBytes(0xe6, 0xdd, 0xf0));
  RectTransform* bar = DialogKit::Place("Fill", track, {0, 0.5f}, {0, 0}, {460, 56});
  Fill(bar, DialogStyle::kPrimary);
  auto* wide = bar->gameObject()->AddComponent<GaugeX>();
  wide->gauge = bar;
  // Starts at the same 0.3 as the 30% text below. The loop later sends both to one target over the
  // same 0.8 seconds, so bar and number agree.
  wide->Initialize(0.3f);
  driver.wide = wide;
  RectTransform* percentRect = DialogKit::Place("Percent", panel, {0, 0}, {48, 18}, {460, 56});
  driver.percent = Words<TextWithCountUpFloat>(percentRect, 34, DialogStyle::kInk, TextAnchor::MiddleCenter);
  driver.percent->ChangeValue("{0:0}%", 30.0f);
  RectTransform* column = DialogKit::Place("Column", panel, {1, 0.5f}, {-70, 0}, {60, 160});
  Fill(column, Color::FromBytes(0xe6, 0xdd, 0xf0));
  // Anchored at the foot of the column, as the wide bar is at the left end of its track, so that
  // filling starts from there.
  RectTransform* columnFill = DialogKit::Place("Fill", column, {0.5f, 0}, {0, 0}, {60, 160});
  Fill(columnFill, DialogStyle::kAccent);
  auto* tall = columnFill->gameObject()->AddComponent<GaugeY>();
  tall->gauge = columnFill;
  tall->Initialize(0.7f);
  driver.tall = tall;
}

// A strip of words running right to left.
void Marquee(Transform* safe) {
  RectTransform* strip = Section("Marquee", safe, 0, 250, 60);
  Fill(strip, Color(0, 0, 0, 0.3f));
  // The words run inside the strip's rounded ends, never touching them.
  RectTransform* window = DialogKit::CreateRect("Window", strip);
  window->Stretch(24, 0, 24, 0);
  // Cuts off whatever part of the running text lies outside the window.
  window->gameObject()->AddComponent<RectMask2D>();
  RectTransform* text = DialogKit::Place("Running", window, {0, 0.5f}, {0, 0}, {1400, 56});
  Text* words = Words<Text>(text, 30, Color::white(), TextAnchor::MiddleLeft);
  // Words longer than the 1400 wide box run on in one line; wrapped, they would not fit its height
  // of 56.
  words->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  words->SetText(UiWords::Get(kExitWord) + "   ★   " + UiWords::Get(kSaveFailedWord));
  text->gameObject()->AddComponent<AutoScrollText>()->speed = 120;
}

// A button 300 wide at the left (side 0) or right (side 1) of the row.
Button* RowButton(RectTransform* row, const std::string& words, DialogKit::ButtonStyle style, const char* name, int side) {
  Button* button = DialogKit::MakeButton(row, words, style, {300, 104}, name);
  auto* rt = static_cast<RectTransform*>(button->transform());
  rt->SetAnchors({static_cast<float>(side), 0.5f}, {static_cast<float>(side), 0.5f});
  // The offset points inwards from either edge, so the two buttons mirror each other.
  rt->SetAnchoredPosition({side == 0 ? 160.0f : -160.0f, 0});
  return button;
}

// The share button (no touch effect on it) and a button that adds coins, a sample effect beside.
void Buttons(Transform* safe, WidgetPreviewDriver& driver) {
  RectTransform* row = Section("Buttons", safe, 0, 70, 110);
  Button* share = RowButton(row, UiWords::Get(kShareWord), DialogKit::ButtonStyle::Accent, "shareButton", 0);
  share->gameObject()->AddComponent<SyncButtonPressedColor>();
  // Sharing is started from the capture's callback, once there is a picture to share. The manager
  // is looked up again there because it may have gone in the meantime.
  share->onClick.AddListener([] {
    ScreenShotManager* shots = ScreenShotManager::Instance();
    if (!shots) return;
    shots->CaptureScreenShot({}, {}, [] {
      if (ScreenShotManager* s = ScreenShotManager::Instance()) s->ShareTwitter(UiWords::Get(kRateUsWord), [](bool) {});
    });
  });
  Button* ok = RowButton(row, UiWords::Get(kOkWord), DialogKit::ButtonStyle::Primary, "AddCoins", 1);
  auto* okRect = static_cast<RectTransform*>(ok->transform());
  ok->gameObject()->AddComponent<SyncButtonColor>();
  ok->gameObject()->AddComponent<SyncButtonPressedColor>();
  // Clicks come after this function has ended, so the listener tests a Ref to the driver before it
  // adds to the same total as the loop.
  Ref<WidgetPreviewDriver> d = &driver;
  ok->onClick.AddListener([d] {
    if (d) d->AddCoins(100);
  });
  // What a tap looks like, held still at a third of its way.
  GameObject* sample = GameObject::CreateWith(std::make_unique<RectTransform>(), "TouchSample", okRect);
  static_cast<RectTransform*>(sample->transform())->SetAnchoredPosition({95, 30});
  TouchEffect::Build(*sample);
  // Build has put the effect on the sample. It is posed first and then disabled, so that no later
  // update moves it on from 0.3.
  auto* effect = sample->GetComponent<TouchEffect>();
  effect->Pose(0.3f);
  effect->SetEnabled(false);
}

void BuildWidgetPreview(Scene&) {
  // The first stage behind the pieces.
  const auto stages = LookLibrary::CatalogueNames(2);
  // With no stage in the catalogue, or none found under that name, the scene is built without a
  // backdrop and the camera keeps its own background colour.
  const StageLook* look = stages.empty() ? nullptr : LookLibrary::Shared().Stage(stages[0]);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::kMainCameraTag);
  cam->transform()->SetLocalPosition({0, 4.6f, -10});
  auto* camera = cam->AddComponent<Camera>();
  if (look) {
    camera->SetBackgroundColor(look->skyTop);
    GameObject* backdrop = GameObject::Create("Backdrop", cam->transform());
    // Ten in front of a camera that stands at z -10 puts the backdrop at world z 0. As a child of
    // the camera it moves along with it.
    backdrop->transform()->SetLocalPosition({0, 0, 10});
    StageArt::BuildBackdrop(*backdrop, *look);
  }

  GameObject* canvas = DialogKit::CreateCanvas("WidgetCanvas", 10);
  canvas->AddComponent<CanvasFitter>();
  // Orientation and size changes fit the canvas again (a tall window, a turned phone).
  auto* checker = canvas->AddComponent<DeviceOrientationChecker>();
  // The scaler and the value on the next line are a pair, one entry in each array; add to both
  // together.
  checker->canvasScalerArray.push_back(canvas->GetComponent<CanvasScaler>());
  checker->autoMatchArray.push_back(0.0f);
  RectTransform* safe = SafeArea::Create(canvas->transform());
  // Lives on the canvas beside the pieces it moves, and comes before the builders because they
  // write their references into it.
  auto* driver = canvas->AddComponent<WidgetPreviewDriver>();
  TopBar(safe, *driver);
  CaptionCard(safe, *driver);
  Pages(safe);
  Gauges(safe, *driver);
  Marquee(safe);
  Buttons(safe, *driver);
}

}  // namespace

// Hands over the builder only; the scene is put together when it is loaded by this name.
void RegisterWidgetPreviewScene(SceneManager& scenes) { scenes.Register("WidgetPreview", BuildWidgetPreview); }

}  // namespace wobu
