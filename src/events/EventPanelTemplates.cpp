/*
 * Builds the pop-up panels of the skin and pet events in code and registers each builder under its
 * component's resource path. A builder adds the component to the root, has EventPanelLayout make
 * the shared frame, adds pages to that frame and wires the buttons to the component's methods.
 * Objects that the component needs later, such as the animator and the page roots, are handed over
 * through its fields. Both builders end by leaving the root inactive.
 */
#include "events/EventPanelTemplates.h"

#include "core/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventPanelLayout.h"
#include "events/EventWords.h"
#include "events/pet/PetActivityData.h"
#include "events/pet/PetActivityPanel.h"
#include "events/skin/SkinActivityPanel.h"
#include "framework/widgets/DialogStyle.h"

namespace wobu {
namespace {

// Puts one button in the page's row and returns it, so the caller can add its listener in the same
// statement. The page is const, but the row it points to is resized here.
Button* PageButton(const EventPanelPage& page, int32_t wordId, const char* fallback, DialogKit::ButtonStyle style,
                   const char* name) {
  page.buttons->SetSizeDelta({-260, DialogStyle::kButtonHeight});
  return DialogKit::MakeButton(page.buttons, EventWords::UI(wordId, fallback), style, {260, 104}, name);
}

void BuildSkinActivityPanel(GameObject& root) {
  auto* panel = root.AddComponent<SkinActivityPanel>();
  // The colour is read from the activity type when the builder runs; nothing here repaints the
  // frame if the type changes afterwards.
  const Color theme = EventWords::Theme(SkinActivityData::Instance()->GetActivityType());
  EventPanelFrame f = EventPanelLayout::Build(root, "SkinActivityPanel", theme);
  panel->animator = f.dialog.animator;
  // The banner gets no sprite here; the component receives the image instead, unlike the pet
  // panel, whose picture is loaded in its builder.
  panel->back = f.banner;
  // The listeners capture this Ref and test it before calling, so a click that comes when it no
  // longer holds a panel does nothing.
  Ref<SkinActivityPanel> self = panel;
  f.close->onClick.AddListener([self] {
    if (self) self->OnClose();
  });

  EventPanelPage pop = EventPanelLayout::Page(f, "PopPanel");
  panel->popPanel = pop.root->gameObject();
  panel->popTitle = pop.title;
  pop.body->SetText(EventWords::UI(EventWords::SkinPopBodyId, "A limited event is on!"));
  PageButton(pop, EventWords::GoId, "Go!", DialogKit::ButtonStyle::Accent, "GoButton")->onClick.AddListener([self] {
    if (self) self->OnActivityPopOnOK();
  });

  // The forenotice: what comes, and when it starts.
  EventPanelPage notice = EventPanelLayout::Page(f, "ForenoticePanel", 64);
  panel->forenoticePanel = notice.root->gameObject();
  notice.title->SetText(EventWords::UI(EventWords::NextEventSoonId, "Next event soon!"));
  notice.body->SetText(EventWords::UI(EventWords::ForenoticeBodyId, "A new event is on its way!"));
  // The pill sits 166 units above the page's bottom edge. The 104 in the sum is the button height
  // given in PageButton, so a change there has to be carried over here.
  RectTransform* line = DialogKit::Place("StartsIn", notice.root, {0.5f, 0}, {0, 44 + 104 + 18}, {520, 60});
  Image* pill = line->gameObject()->AddComponent<Image>();
  pill->SetSprite(Resources::LoadSprite("UI/Soft"));
  pill->type = Image::Type::Sliced;
  // Borders of 30 at top and bottom use up the whole height of 60, so the ends keep their round
  // shape while the middle stretches sideways.
  pill->border = {30, 30, 30, 30};
  pill->SetColor(Color(theme.r, theme.g, theme.b, 0.22f));
  pill->raycastTarget = false;
  RectTransform* nameRect = DialogKit::Place("NextName", line, {0, 0.5f}, {24, 0}, {250, 50});
  panel->forenoticeName = DialogKit::Label(nameRect, " ", 28, DialogStyle::kInk, TextAnchor::MiddleLeft, FontFace::Bold);
  // Name and time share the 520 wide pill: the name covers 24 to 274 and the time starts at 520 -
  // 24 - 220 = 276. Longer words therefore shrink, down to size 16, instead of growing into the
  // other label.
  panel->forenoticeName->resizeTextForBestFit = true;
  panel->forenoticeName->resizeTextMinSize = 16;
  panel->forenoticeName->resizeTextMaxSize = 28;
  RectTransform* timeRect = DialogKit::Place("ForenoticeTime", line, {1, 0.5f}, {-24, 0}, {220, 50});
  panel->forenoticeTime = DialogKit::Label(timeRect, "", 30, DialogStyle::kInk, TextAnchor::MiddleRight, FontFace::Bold);
  panel->forenoticeTime->resizeTextForBestFit = true;
  panel->forenoticeTime->resizeTextMinSize = 16;
  panel->forenoticeTime->resizeTextMaxSize = 30;
  PageButton(notice, EventWords::OkId, "OK", DialogKit::ButtonStyle::Primary, "OkButton")->onClick.AddListener([self] {
    if (self) self->OnClose();
  });
  root.SetActive(false);
}

void BuildPetActivityPanel(GameObject& root) {
  auto* panel = root.AddComponent<PetActivityPanel>();
  EventPanelFrame f = EventPanelLayout::Build(root, "PetActivityPanel", EventWords::PetTheme);
  panel->animator = f.dialog.animator;
  f.banner->SetSprite(Resources::LoadSprite(EventWords::PetPopBackPath));
  Ref<PetActivityPanel> self = panel;
  f.close->onClick.AddListener([self] {
    if (self) self->OnClose();
  });
  EventPanelPage pop = EventPanelLayout::Page(f, "PopPanel");
  panel->popPanel = pop.root->gameObject();
  pop.title->SetText(EventWords::UI(EventWords::PetEventId, "Pet event"));
  // The count is put in for {0} from PetVideoMax, so the words follow that limit when it changes.
  pop.body->SetText(Format(EventWords::UI(EventWords::PetPopBodyId, "Watch {0} videos to get a new pet!"),
                           PetActivityData::PetVideoMax));
  PageButton(pop, EventWords::GoId, "Go!", DialogKit::ButtonStyle::Accent, "GoButton")->onClick.AddListener([self] {
    if (self) self->OnActivityPopOnOK();
  });
  root.SetActive(false);
}

}  // namespace

void RegisterEventPanelTemplates(TemplateRegistry& templates) {
  templates.Register(SkinActivityPanel::ResourcePath, BuildSkinActivityPanel);
  templates.Register(PetActivityPanel::ResourcePath, BuildPetActivityPanel);
}

}  // namespace wobu
