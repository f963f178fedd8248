#pragma once
#include "engine/math/Color.h"

namespace wobu {

// The one look of the game's dialogs and notices: colours, sizes (canvas units of the 750 x 1334
// reference screen) and the drawing order of the layers above the screens.
struct DialogStyle {
  // Ink of titles and body text on a light panel.
  static constexpr Color kInk = Color::FromBytes(0x3b, 0x33, 0x55);
  static constexpr Color kInkSoft = Color::FromBytes(0x6e, 0x66, 0x88);
  // The panel: a warm cream face; its outline is drawn into the sprite a shade darker.
  static constexpr Color kPanel = Color::FromBytes(0xff, 0xfa, 0xf1);
  static constexpr Color kShadow = Color::FromBytes(0x24, 0x18, 0x3c, 0x55);
  // Buttons: primary (the answer most players want), secondary (the other one), accent.
  static constexpr Color kPrimary = Color::FromBytes(0x4f, 0xb3, 0xff);
  static constexpr Color kSecondary = Color::FromBytes(0xc3, 0xb9, 0xdc);
  static constexpr Color kAccent = Color::FromBytes(0xff, 0xa9, 0x3d);
  static constexpr Color kWarning = Color::FromBytes(0xff, 0x7a, 0x6b);
  static constexpr Color kLabelOutline = Color::FromBytes(0x1e, 0x2a, 0x55, 0x80);

  // The dim behind a dialog; the opening and closing clips fade it to and from this alpha.
  static constexpr float kBackdropAlpha = 0.55f;

  static constexpr float kPanelWidth = 620.0f;
  // Text keeps at least this far from a panel's edge.
  static constexpr float kPadding = 48.0f;
  static constexpr float kButtonHeight = 104.0f;
  static constexpr float kButtonGap = 28.0f;
  static constexpr float kPressDepth = 7.0f;
  static constexpr int kTitleSize = 46;
  static constexpr int kBodySize = 34;
  static constexpr int kButtonTextSize = 40;

  // Canvas orders: screens below 100, dialogs of the two queues, the publisher's message
  // pop-up, and the advertising overlay above everything.
  static constexpr int kDialogOrder = 100;
  static constexpr int kGrantDialogOrder = 150;
  static constexpr int kExitDialogOrder = 200;
  static constexpr int kPopViewOrder = 500;
  static constexpr int kAdOverlayOrder = 1000;
};

}  // namespace wobu
