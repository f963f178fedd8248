#include "events/coordination/EventMainScreen.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityButtons.h"
#include "events/coordination/RedPotButton.h"
#include "events/pet/PetActivityButton.h"
#include "events/pet/PetActivityPanel.h"
#include "events/skin/SkinActivityButton.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityPanel.h"
#include "engine/ui/Canvas.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/scenes/SceneGate.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunUi.h"
#include "run/main/MainScreenLayout.h"
#include "run/main/MainScreenParts.h"
#include "services/popup/PopViewQueue.h"
#include "services/promo/CrossPromo.h"
#include "services/promo/CrossPromoApps.h"

namespace wobu {
namespace {

const Color kBadgeRed = Color::FromHex("#FF5A5F");
const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);

// A word tag on a side button, always shown: wider than a mark (the words are long in some
// languages); `rise` above the button's top corner (higher keeps more of its face readable, where
// there is room above it).
void Tag(Button* button, const std::string& words, Color color, float rise) {
  GameObject* badge = MainScreenLayout::Badge(button, words, color);
  auto* tag = static_cast<RectTransform*>(badge->transform());
  tag->SetSizeDelta({104, 40});
  tag->SetAnchoredPosition({14, rise});
  badge->SetActive(true);
}

// A side button whose face is the event's own badge, with the time left in a pill at its foot
// and the "Limited!" tag.
Button* EventButton(Transform* column, const char* name, const std::string& icon, const std::string& words, Color color,
                    Text*& time, Image*& face) {
  Button* button = MainScreenLayout::SideButton(column, name, icon, words, color);
  if (Transform* faceRect = button->transform()->Find("Face"))
    if (auto* glyph = static_cast<RectTransform*>(faceRect->Find("Icon"))) {
      glyph->Stretch(3, 3, 3, 3);
      face = glyph->gameObject()->GetComponent<Image>();
    }
  RectTransform* pill = DialogKit::Place("TimePill", button->transform(), {0.5f, 0}, {0, 6}, {92, 32});
  Image* back = pill->gameObject()->AddComponent<Image>();
  back->SetSprite(Resources::LoadSprite("UI/Soft"));
  back->type = Image::Type::Sliced;
  back->border = {17, 17, 17, 17};
  back->SetColor(Color(0.12f, 0.08f, 0.22f, 0.78f));
  back->raycastTarget = false;
  RectTransform* text = DialogKit::CreateRect("TimeText", pill);
  text->Stretch(6, 1, 6, 1);
  time = DialogKit::Label(text, "", 24, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  time->resizeTextForBestFit = true;
  time->resizeTextMinSize = 14;
  time->resizeTextMaxSize = 24;
  // Nothing sits above the event column.
  Tag(button, EventWords::UI(EventWords::LimitedBadgeId, "Limited!"), kBadgeRed, 20);
  return button;
}

// The time pill shows only with a time in it.
class TimePill : public Behaviour {
 public:
  Ref<Text> text;
  Ref<GameObject> pill;
  void LateUpdate() override {
    if (text && pill) pill->SetActive(!text->text().empty());
  }
};

void PlaceTimePill(Button* button, Text* time) {
  auto* watch = button->gameObject()->AddComponent<TimePill>();
  watch->text = time;
  watch->pill = time->transform()->parent()->gameObject();
}

void BuildEventButtons(MainScreenContext& context) {
  if (!context.eventColumn) return;
  // One event button shows at a time: the column keeps room for one.
  context.eventColumn->SetSizeDelta({MainScreenLayout::kSideSlotWidth, MainScreenLayout::kSideSlotHeight});
  auto* group = context.eventColumn->gameObject()->AddComponent<ActivityButtons>();
  const SkinActivityData& skin = *SkinActivityData::Instance();
  Text* skinTime = nullptr;
  Image* skinFace = nullptr;
  Button* skinButton = EventButton(context.eventColumn, "SkinActivityButton", EventWords::SkinIconPath(skin.GetActivityType()),
                                   EventWords::UI(EventWords::EventButtonId, "Event"), EventWords::Theme(skin.GetActivityType()),
                                   skinTime, skinFace);
  PlaceTimePill(skinButton, skinTime);
  GameObject* skinSlot = MainScreenLayout::SlotOf(skinButton);
  auto* skinComponent = skinSlot->AddComponent<SkinActivityButton>();
  skinComponent->activityButtons = group;
  skinComponent->m_timeText = skinTime;
  skinComponent->icon = skinFace;
  Ref<ActivityButtons> groupRef = group;
  skinButton->onClick.AddListener([groupRef] {
    if (groupRef) groupRef->SkinActivityBtnOnClick();
  });

  Text* petTime = nullptr;
  Image* petFace = nullptr;
  Button* petButton = EventButton(context.eventColumn, "PetActivityButton", EventWords::PetIconPath,
                                  EventWords::UI(EventWords::PetEventId, "Pet event"), EventWords::PetTheme, petTime, petFace);
  PlaceTimePill(petButton, petTime);
  GameObject* petSlot = MainScreenLayout::SlotOf(petButton);
  auto* petComponent = petSlot->AddComponent<PetActivityButton>();
  petComponent->activityButtons = group;
  petComponent->m_timeText = petTime;
  petButton->onClick.AddListener([groupRef] {
    if (groupRef) groupRef->PetActivityBtnOnClick();
  });

  group->skinActivityButton = skinComponent;
  group->petActivityButton = petComponent;
  SceneGate::Attach(skinSlot, GameScenes::SkinActivity);
  SceneGate::Attach(petSlot, GameScenes::PetActivity);
  if (context.manager) {
    context.manager->activityButtons.push_back(skinSlot);
    context.manager->activityButtons.push_back(petSlot);
  }
  group->SetActivityButton(true);
}

// The red dot on the title's more-games button.
void BuildRedDot(MainScreenContext& context) {
  if (!context.rightColumn) return;
  for (Button* button : context.rightColumn->gameObject()->GetComponentsInChildren<Button>(true)) {
    if (button->gameObject()->name() != "MoreGameButton") continue;
    RectTransform* dot = DialogKit::Place("RedDot", button->transform(), {1, 1}, {-2, -2}, {30, 30});
    dot->SetPivot({1, 1});
    Image* image = dot->gameObject()->AddComponent<Image>();
    image->SetSprite(Resources::LoadSprite("UI/Badge"));
    image->SetColor(kBadgeRed);
    image->raycastTarget = false;
    auto* red = button->gameObject()->AddComponent<RedPotButton>();
    red->button = button;
    red->red = dot->gameObject();
    dot->gameObject()->SetActive(false);
    return;
  }
}

// The cross-promotion: one of the publisher's other apps at the top of the left column.
void BuildCrossPromo(MainScreenContext& context) {
  if (!context.leftColumn) return;
  RectTransform* slot = RunUi::Rect("CrossPromoSlot", context.leftColumn, {0.5f, 0.5f}, {0, 0},
                                    {MainScreenLayout::kSideSlotWidth, MainScreenLayout::kSideSlotHeight});
  RectTransform* spot = DialogKit::Place("CrossPromoButton", slot, {0.5f, 1}, {0, 0},
                                         {MainScreenLayout::kSideButtonDiameter, MainScreenLayout::kSideButtonDiameter});
  Image* icon = spot->gameObject()->AddComponent<Image>();
  icon->preserveAspect = true;
  auto* button = spot->gameObject()->AddComponent<Button>();
  button->targetGraphic = icon;
  Text* name = RunUi::Label("Words", slot, {0.5f, 0}, {0, 18}, {MainScreenLayout::kSideSlotWidth, 40}, " ", 26,
                            Color::white(), true, 3.0f, kOutline);
  name->resizeTextForBestFit = true;
  name->resizeTextMinSize = 16;
  name->resizeTextMaxSize = 26;
  // The left column's next button's words are right above it.
  Tag(button, EventWords::UI(10721, "New game"), DialogStyle::kAccent, 8);
  auto* promo = slot->gameObject()->AddComponent<CrossPromo>();
  const auto words = [](int32_t id) { return EventWords::UI(id, " "); };
  promo->global = CrossPromoApps::Global(words);
  promo->cn = CrossPromoApps::China(words);
  promo->crossPromoBtn = button;
  promo->icon_image = icon;
  promo->name_text = name;
  promo->slot = slot->gameObject();
}

// A dialog, a notice or a grant (with the canvas it hides) up when the daily pop-ups are due.
bool DialogInTheWay() {
  if (DialogManager::isShowing() || OverwrapDialogManager::isShowing() || PopViewQueue::Current()) return true;
  if (!GameManager::ExistsInstance()) return false;
  const Ref<Canvas>& canvas = GameManager::Instance()->canvas;
  return canvas && !canvas->gameObject()->activeInHierarchy();
}

// Runs the daily pop-ups again once the dialog in their way has closed. A run started meanwhile
// gives them up for this visit; they are still unseen today, so a later main screen shows them.
class EventPopupsAfterDialogs : public Behaviour {
 public:
  void Update() override {
    // Given up as well when the screen is being left (the dialog's close led elsewhere).
    const bool leaving = TransitionManager::ExistsInstance() && !TransitionManager::Instance()->Exists(GameScenes::Main);
    if (GameManager::playing || leaving) {
      Destroy(gameObject());
      return;
    }
    if (DialogInTheWay()) return;
    Destroy(gameObject());
    MainScreenParts::RunEventPopups();
  }
};

bool WaitForDialogs() {
  if (!DialogInTheWay()) return false;
  if (!GameObject::FindObjectOfType<EventPopupsAfterDialogs>())
    GameObject::Create("EventPopupsAfterDialogs")->AddComponent<EventPopupsAfterDialogs>();
  return true;
}

}  // namespace

void EventMainScreen::Build(MainScreenContext& context) {
  BuildEventButtons(context);
  BuildRedDot(context);
  BuildCrossPromo(context);
}

bool EventMainScreen::MissionFinishedPop() {
  SkinActivityData& skin = *SkinActivityData::Instance();
  if (!skin.CheckActivityMissionFinishAndPop()) return false;
  auto* group = GameObject::FindObjectOfType<ActivityButtons>();
  if (!group) return false;
  group->SkinActivityBtnOnClick();
  SkinActivityData::SetActivityFinishMissionPop(1);
  return true;
}

void EventMainScreen::Register() {
  MainScreenParts::AddBuilder("Events", Build);
  MainScreenParts::AddPopCheck(MainScreenParts::SkinEventMissionPop, "SkinEventMission", MissionFinishedPop);
  // Never over a grant dialog: the pop-ups wait for it.
  MainScreenParts::AddEventPopup(MainScreenParts::SkinEventPopup - 1, "EventPopupsWait", WaitForDialogs);
  MainScreenParts::AddEventPopup(MainScreenParts::SkinEventPopup, "SkinActivityPanel", SkinActivityPanel::TryOpenDailyPop);
  MainScreenParts::AddEventPopup(MainScreenParts::PetEventPopup, "PetActivityPanel", PetActivityPanel::TryOpenDailyPop);
  MainScreenParts::SetEventButtons([](bool active) {
    if (auto* group = GameObject::FindObjectOfType<ActivityButtons>()) group->SetActivityButton(active);
  });
}

}  // namespace wobu
