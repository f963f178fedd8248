#include "events/EventPanelLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogStyle.h"

namespace wobu {
namespace {
constexpr float kInset = 30.0f;
constexpr float kCloseDiameter = 84.0f;
}  // namespace

EventPanelFrame EventPanelLayout::Build(GameObject& root, const std::string& name, Color theme) {
  EventPanelFrame f;
  f.dialog = DialogKit::BuildDialog(name, DialogStyle::kDialogOrder + 20, {kWidth, kHeight}, root.transform());
  RectTransform* bannerRect = DialogKit::Place("Back", f.dialog.panel, {0.5f, 1.0f}, {0, -kInset},
                                               {kWidth - 2 * kInset, kBannerHeight});
  f.banner = bannerRect->gameObject()->AddComponent<Image>();
  f.banner->preserveAspect = true;
  f.banner->raycastTarget = false;
  // The close button sits on the panel's top right corner, over the picture's frame.
  RectTransform* spot = DialogKit::Place("CloseSpot", f.dialog.panel, {1.0f, 1.0f}, {18, 18},
                                         {kCloseDiameter, kCloseDiameter});
  f.close = DialogKit::MakeIconButton(spot, "UI/Icons/Close", theme, kCloseDiameter);
  f.close->gameObject()->SetName("CloseButton");
  return f;
}

EventPanelPage EventPanelLayout::Page(const EventPanelFrame& frame, const std::string& name, float extra) {
  EventPanelPage p;
  p.root = DialogKit::CreateRect(name, frame.dialog.panel);
  p.root->Stretch(0, 0, 0, kInset + kBannerHeight);
  p.title = DialogKit::Title(p.root, " ", 26, 70);
  // Words between the title and the buttons (104 high, 44 from the bottom), with a gap for the
  // extra line.
  p.body = DialogKit::Body(p.root, " ", 106, 44 + 104 + 24 + extra, DialogStyle::kBodySize);
  p.buttons = DialogKit::ButtonRow(p.root);
  p.root->gameObject()->SetActive(false);
  return p;
}

}  // namespace wobu
