// The event system's ray cast: what lies under a screen point, top-most first.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "ui_fixture.h"

namespace wobu::test {
namespace {

// Checks which UI objects the event system reports under a screen point, and in which order. Each
// test builds its own fixture, arranges canvases and images around the screen centre at 375, 667,
// and compares the hits, mostly as a list of object names that keeps the order of the ray cast. No
// test here runs a frame, so changes to sorting, enabling or grouping have to count at the very
// next ray cast.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.gameObject->name());
  return out;
}

using Names_t = std::vector<std::string>;

TEST(UiRaycast, ListsTargetsTopMostFirstAndSkipsTheRest) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Image* back = UiFixture::MakeImage("Back", canvas, {}, {400, 400});
  Image* front = UiFixture::MakeImage("Front", back, {}, {200, 200});
  Image* label = UiFixture::MakeImage("Label", front, {}, {100, 100});
  // The label covers the centre and lies above Front, so it would show up in the first case if
  // this flag were ignored.
  label->raycastTarget = false;
  // Spans x 375 to 475, so the first point lies right on its left edge and still has to hit. The
  // second, at 315, misses it but is inside Front, which spans 275 to 475.
  Image* sibling = UiFixture::MakeImage("Sibling", canvas, {50, 0}, {100, 100});
  Image* hidden = UiFixture::MakeImage("Hidden", canvas, {}, {100, 100});
  hidden->gameObject()->SetActive(false);
  Image* disabled = UiFixture::MakeImage("Disabled", canvas, {}, {100, 100});
  // Hidden and Disabled come later in the tree than Sibling and cover the centre, so either would
  // head the list if it counted.
  disabled->SetEnabled(false);
  (void)sibling;

  struct Case {
    Vector2 point;
    Names_t expected;
  };
  const Case cases[] = {
      {{375, 667}, {"Sibling", "Front", "Back"}},  // later siblings draw (and hit) over earlier ones
      {{375 - 60, 667}, {"Front", "Back"}},
      {{375 - 150, 667}, {"Back"}},
      {{375 - 250, 667}, {}},
      {{10, 10}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(EventSystem::current()->RaycastAll(c.point)), c.expected) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(EventSystem::IsPointerOverUI(c.point), !c.expected.empty());
  }
}

TEST(UiRaycast, HigherSortingOrderCanvasComesFirst) {
  UiFixture f;
  Canvas* dialog = f.MakeCanvas("Dialog", 10);
  Canvas* screen = f.MakeCanvas("Screen", 0);  // made later, still below
  UiFixture::MakeImage("DialogPanel", dialog);
  UiFixture::MakeImage("ScreenButton", screen);
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"DialogPanel", "ScreenButton"}));
  // An order of -1 puts the dialog below the screen canvas at 0, which reverses the list.
  dialog->SetSortingOrder(-1);
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"ScreenButton", "DialogPanel"}));
  // Equal orders: the canvas later in the tree is on top, as it is drawn.
  dialog->SetSortingOrder(0);
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"ScreenButton", "DialogPanel"}));
}

TEST(UiRaycast, NestedCanvasWithOwnSortingOrder) {
  UiFixture f;
  Canvas* root = f.MakeCanvas("Root", 0);
  RectTransform* popupRect = UiFixture::MakeRect("Popup", root, {}, {300, 300});
  Canvas* popup = popupRect->gameObject()->AddComponent<Canvas>();
  // The popup's own order of 5 counts only while this is set. It lifts InPopup above AfterPopup,
  // which comes later in the tree and would otherwise be on top.
  popup->overrideSorting = true;
  popup->SetSortingOrder(5);
  UiFixture::MakeImage("InPopup", popup);
  UiFixture::MakeImage("AfterPopup", root);
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"InPopup", "AfterPopup"}));
  popup->overrideSorting = false;  // back in its parent's order: tree order decides
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"AfterPopup", "InPopup"}));
}

TEST(UiRaycast, CanvasGroupsAndMasksHideTargets) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Image* under = UiFixture::MakeImage("Under", canvas, {}, {600, 600});
  RectTransform* group = UiFixture::MakeRect("Group", canvas, {}, {600, 600});
  auto* cg = group->gameObject()->AddComponent<CanvasGroup>();
  UiFixture::MakeImage("Grouped", group);
  RectTransform* inner = UiFixture::MakeRect("Inner", group);
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  UiFixture::MakeImage("Rescued", inner);
  (void)under;

  // Switches off the whole subtree, Inner included, because a nested group follows its parents
  // until it ignores them.
  cg->blocksRaycasts = false;
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"Under"}));
  innerGroup->ignoreParentGroups = true;
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 667})), (Names_t{"Rescued", "Under"}));
  cg->blocksRaycasts = true;

  // A mask hides the part of its children outside its own rectangle.
  RectTransform* view = UiFixture::MakeRect("View", canvas, {0, 450}, {100, 100});
  view->gameObject()->AddComponent<RectMask2D>();
  // Reaches from x 125 to 625, while the view only spans 325 to 425. The point at 575 is therefore
  // inside the image but outside the mask. Both points lie above Under, which ends at y 967.
  UiFixture::MakeImage("Wide", view, {}, {500, 100});
  EXPECT_EQ(Names(EventSystem::current()->RaycastAll({375, 1117})).front(), "Wide");
  EXPECT_TRUE(Names(EventSystem::current()->RaycastAll({375 + 200, 1117})).empty());
}

TEST(UiRaycast, DisabledCanvasHitsNothing) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  UiFixture::MakeImage("Button", canvas);
  EXPECT_TRUE(EventSystem::IsPointerOverUI({375, 667}));
  canvas->SetEnabled(false);
  EXPECT_FALSE(EventSystem::IsPointerOverUI({375, 667}));
  // Enabled again so that the last check depends on the inactive object alone.
  canvas->SetEnabled(true);
  canvas->gameObject()->SetActive(false);
  EXPECT_FALSE(EventSystem::IsPointerOverUI({375, 667}));
}

}  // namespace
}  // namespace wobu::test
