/*
 * Builds a modal notice entirely in code and lets one be open at a time. Show either opens a
 * notice or puts it in a first-in, first-out queue, and Close runs the close action and then opens
 * the next in line. The static current_ decides between the two paths, so it has to be set when a
 * notice opens and cleared when it closes.
 */
#include "services/HuvrenPopView.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wobu {
namespace {

constexpr int kSortingOrder = 1000;

std::shared_ptr<Sprite> Rounded() {
  // Parsed on the first call and shared by later ones. A failed parse is kept as null too, so it
  // is not tried again.
  static const std::shared_ptr<Sprite> sprite = [] {
    auto image = VectorImage::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><rect width="96" height="96" rx="24" fill="#FFFFFF"/></svg>)",
        "PopViewRounded");
    return image ? Sprite::Create(image, {0.5f, 0.5f}, 100.0f) : nullptr;
  }();
  return sprite;
}

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* MakeImage(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color, bool rounded) {
  auto* image = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  if (rounded) {
    image->SetSprite(Rounded());
    image->type = Image::Type::Sliced;
    // The 30-unit border covers the 24-unit corner radius of the 96-unit picture, so slicing
    // stretches only the middle 36 units and the corners stay round at any panel size.
    image->border = {30, 30, 30, 30};
  }
  return image;
}

Text* MakeText(const char* name, Transform* parent, Vector2 position, Vector2 size, const std::string& s, int fontSize,
               Color color) {
  auto* text = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Text>();
  text->SetText(s);
  text->fontSize = fontSize;
  text->font = FontFace::Bold;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor(color);
  // A caption lies over its button, so it must not take the tap meant for the image beneath it.
  text->raycastTarget = false;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 20;
  text->resizeTextMaxSize = fontSize;
  return text;
}

}  // namespace

// A function-local static is built on first use, so the queue does not depend on the
// initialisation order of other statics.
std::deque<std::pair<std::string, std::function<void()>>>& HuvrenPopView::Waiting() {
  static std::deque<std::pair<std::string, std::function<void()>>> waiting;
  return waiting;
}

HuvrenPopView* HuvrenPopView::Current() { return current_.Get(); }

void HuvrenPopView::Show(const std::string& text, std::function<void()> onClosed) {
  if (current_) {
    Waiting().emplace_back(text, std::move(onClosed));
    return;
  }
  Open(text, std::move(onClosed));
}

void HuvrenPopView::Open(const std::string& text, std::function<void()> onClosed) {
  GameObject* root = GameObject::CreateWith(std::make_unique<RectTransform>(), "HuvrenPopView", nullptr);
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  // The dimmed screen behind the notice catches every tap meant for the game.
  Image* dim = MakeImage("Dim", root->transform(), {}, {}, Color(0, 0, 0, 0.45f), false);
  // Stretching replaces the zero size given above, so the dimming follows the screen.
  static_cast<RectTransform*>(dim->transform())->Stretch();
  Image* panel = MakeImage("Panel", root->transform(), {0, 40}, {600, 380}, Color::FromHex("#FFF8EE"), true);
  panel->raycastTarget = true;
  MakeText("Message", panel->transform(), {0, 60}, {520, 200}, text, 38, Color::FromHex("#5A3E2B"));
  Image* ok = MakeImage("OkButton", panel->transform(), {0, -110}, {260, 96}, Color::FromHex("#FF8A65"), true);
  MakeText("Caption", ok->transform(), {0, 2}, {220, 80}, "OK", 40, Color::white());
  auto* view = root->AddComponent<HuvrenPopView>();
  view->text_ = text;
  view->onClosed_ = std::move(onClosed);
  // The listener holds a Ref and tests it, so a tap that arrives once the view is gone does
  // nothing.
  Ref<HuvrenPopView> self = view;
  ok->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Close();
  });
  current_ = view;
}

void HuvrenPopView::Close() {
  // A second tap on the same notice must not run its action again or take another notice from the
  // queue.
  if (closed_) return;
  closed_ = true;
  // The action is moved to a local and current_ is cleared before the action runs. The action can
  // therefore call Show itself, and its notice opens at once instead of being queued behind the
  // one that is closing.
  std::function<void()> action = std::move(onClosed_);
  current_ = nullptr;
  Destroy(gameObject());
  if (action) action();
  // Tested again because the action may have opened a notice of its own. The queue then waits
  // until that one is closed.
  if (!current_ && !Waiting().empty()) {
    auto next = std::move(Waiting().front());
    Waiting().pop_front();
    Open(next.first, std::move(next.second));
  }
}

}  // namespace wobu
