// Counting texts and typing captions.
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui_fixture.h"
#include "framework/widgets/text/AutoScrollText.h"
#include "framework/widgets/text/ButtonWithText.h"
#include "framework/widgets/text/RichTextWithCaptionSpeed.h"
#include "framework/widgets/text/TextWithCaptionSpeed.h"
#include "framework/widgets/text/TextWithCountUpFloat.h"
#include "framework/widgets/text/TextWithCountUpInfiniteFloat.h"
#include "framework/widgets/text/TextWithCountUpInt.h"

namespace wobu::test {
namespace {

// Every text is 400 by 80 units, so a tap on its centre, as in the caption test, lands on the
// component under test.
template <typename T>
T* AddText(Canvas* canvas, const char* name = "Text") {
  return UiFixture::MakeRect(name, canvas, {}, {400, 80})->gameObject()->AddComponent<T>();
}

// The texts shown frame by frame until the count ends.
std::vector<std::string> Shown(UiFixture& f, Text* text, int frames = 120) {
  // Seeding the list with the text already on screen keeps it from being empty, so back() is valid
  // even if nothing changes.
  std::vector<std::string> out{text->text()};
  // The loop runs its full number of frames whether or not the count has finished, so a count must
  // fit inside them for back() to be its final text. Repeats in a row are dropped: the size is the
  // number of changes plus one.
  for (int i = 0; i < frames; ++i) {
    f.harness.Frame();
    if (out.back() != text->text()) out.push_back(text->text());
  }
  return out;
}

TEST(CountUpTexts, EachEndsExactlyOnItsValueAndStoresTheSteps) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  auto* coins = AddText<TextWithCountUpInt>(canvas);
  coins->ChangeValue("{0:#,0}", 120);
  EXPECT_EQ(coins->text(), "120");
  // The count starts from the 120 stored by ChangeValue, so only the target is passed. The format
  // groups thousands, hence "1,234" at the end.
  coins->CountUpAnimation("{0:#,0}", 1234, 0.5f);
  const auto steps = Shown(f, coins);
  EXPECT_GT(steps.size(), 5u);  // it really counts, not jumps
  EXPECT_EQ(steps.back(), "1,234");
  EXPECT_EQ(coins->value, 1234);
  EXPECT_FALSE(coins->IsCounting());
  // Down again, from the stored value; a new value mid-way stops the count.
  coins->CountUpAnimation("{0}", 1000, 1.0f);
  // Ten frames stop well inside the one-second count from 1234 to 1000. The strict bounds show
  // that value follows the count as it goes, rather than jumping to the target at the start or
  // waiting for the end.
  f.harness.Frames(10);
  EXPECT_GT(coins->value, 1000);
  EXPECT_LT(coins->value, 1234);
  coins->ChangeValue("{0}", 7);
  // The long wait gives a count that was still alive the time to overwrite the 7 with its own
  // steps towards 1000.
  f.harness.Frames(90);
  EXPECT_EQ(coins->text(), "7");

  auto* metres = AddText<TextWithCountUpFloat>(canvas);
  metres->ChangeValue("{0:0.0} m", 1.0f);
  metres->CountUpAnimation("{0:0.0} m", 2.25f, 0.3f);
  // 2.25 is exact in binary, so one decimal is a true tie, and the format rounds it up to 2.3.
  // Only the text is rounded: the stored value must still be 2.25.
  EXPECT_EQ(Shown(f, metres).back(), "2.3 m");
  EXPECT_FLOAT_EQ(metres->value, 2.25f);

  auto* big = AddText<TextWithCountUpInfiniteFloat>(canvas);
  // The second argument is a power of ten: 3 reads as K and 6 as M. The count below therefore has
  // to cross from one suffix to the next.
  big->ChangeValue("{0}", InfiniteFloat(1.0f, 3));
  EXPECT_EQ(big->text(), "1.0K");
  big->CountUpAnimation("{0}", InfiniteFloat(2.5f, 6), 0.4f);
  EXPECT_EQ(Shown(f, big).back(), "2.5M");
  EXPECT_EQ(big->value, InfiniteFloat(2.5f, 6));

  // The base counts between two given values and keeps nothing.
  auto* plain = AddText<TextWithCountUp>(canvas);
  plain->CountUpAnimation("+{0}", 0, 30, 0.2f);
  const auto plainSteps = Shown(f, plain);
  EXPECT_EQ(plainSteps.back(), "+30");
  for (const std::string& s : plainSteps) EXPECT_EQ(s.find('.'), std::string::npos) << s;  // ints truncate
}

TEST(CountUpTexts, AnInactiveTextShowsTheTargetAtOnceAndKeepsItsStoredValue) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  auto* coins = AddText<TextWithCountUpInt>(canvas);
  auto* metres = AddText<TextWithCountUpFloat>(canvas);
  coins->ChangeValue("{0}", 10);
  metres->ChangeValue("{0}", 1.5f);
  // Switching off the canvas makes both texts inactive through their parent, without touching the
  // texts themselves.
  canvas->gameObject()->SetActive(false);
  coins->CountUpAnimation("{0}", 50, 1.0f);
  metres->CountUpAnimation("{0}", 4.5f, 1.0f);
  EXPECT_EQ(coins->text(), "50");
  EXPECT_EQ(metres->text(), "4.5");
  // Text and stored value part here: 50 is on screen while value stays 10, so value can't be used
  // to read back what an inactive text shows.
  EXPECT_EQ(coins->value, 10);
  EXPECT_FLOAT_EQ(metres->value, 1.5f);
  EXPECT_FALSE(coins->IsCounting());
}

TEST(CountUpTexts, ACountWaitsWhileTheGameIsStopped) {
  UiFixture f;
  auto* coins = AddText<TextWithCountUpInt>(f.MakeCanvas());
  coins->ChangeValue("{0}", 0);
  // The scale is set to zero before the count begins, so no step can slip in at normal speed.
  Time::SetTimeScale(0.0f);
  coins->CountUpAnimation("{0}", 100, 0.2f);
  f.harness.Frames(60);
  EXPECT_LT(coins->value, 100);
  // The scale is static state, so putting it back lets this count finish and also keeps later
  // tests from starting with time stopped.
  Time::SetTimeScale(1.0f);
  f.harness.Frames(60);
  EXPECT_EQ(coins->text(), "100");
}

TEST(Captions, TypeAtTheirSpeedInRealTimeAndEndOnce) {
  UiFixture f;
  auto* caption = AddText<TextWithCaptionSpeed>(f.MakeCanvas());
  int ends = 0, callbacks = 0;
  caption->onEndChangingCaption.AddListener([&] { ++ends; });
  Time::SetTimeScale(0.0f);  // a dialog that stops the game: the caption still types
  const std::string words = "Twenty characters!!!";
  // All the waits below rest on this number: 20 characters at 0.05 s each take 1.0 s. A different
  // count would make them meaningless, so the test ends here.
  ASSERT_EQ(TextWithCaptionSpeedParent::CharacterCount(words), 20);
  caption->BeginChangingCaption(words, 0.05f, [&] { ++callbacks; });
  f.harness.RunSeconds(0.5);
  EXPECT_TRUE(caption->isChangingCaption);
  // 0.5 s / 0.05 s gives 10 characters; one either way is allowed for where the frame boundary
  // falls.
  EXPECT_NEAR(static_cast<int>(caption->text().size()), 10, 1);
  // This brings the total to 0.95 s, one character short of the end, and the next wait takes it to
  // 1.05 s, just past it.
  f.harness.RunSeconds(0.45);
  EXPECT_TRUE(caption->isChangingCaption);
  f.harness.RunSeconds(0.1);
  EXPECT_FALSE(caption->isChangingCaption);
  EXPECT_EQ(caption->text(), words);
  f.harness.Frames(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(callbacks, 1);
  // The next caption has no end callback of its own: the first one's does not run again.
  caption->BeginChangingCaption("ab");
  // No speed was passed, so this wait relies on the default speed typing two characters within 0.2
  // s.
  f.harness.RunSeconds(0.2);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(callbacks, 1);
  Time::SetTimeScale(1.0f);
}

TEST(Captions, ATapCompletesTheCaptionAndTheRestKeepsItsPlace) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  auto* caption = AddText<RichTextWithCaptionSpeed>(canvas);
  caption->BeginChangingCaption("ことばがひとつずつ", 0.1f);
  // 0.25 s lies midway between the second character at 0.2 s and the third at 0.3 s, so a frame
  // more or less can't change the result.
  f.harness.RunSeconds(0.25);
  // Two of the nine characters typed; the seven others laid out but clear.
  EXPECT_EQ(caption->text(), "こと<color=#ffffff00>ばがひとつずつ</color>");
  f.harness.Tap(UiFixture::ScreenOf(caption->rectTransform()));
  f.harness.Frames(2);
  EXPECT_FALSE(caption->isChangingCaption);
  EXPECT_EQ(caption->text(), "ことばがひとつずつ");
  // Done, it no longer catches taps meant for what is under it.
  EXPECT_FALSE(EventSystem::IsPointerOverUI(UiFixture::ScreenOf(caption->rectTransform())));

  auto* plain = AddText<TextWithCaptionSpeed>(canvas, "Plain");
  plain->BeginChangingCaption("héllo", 0.1f);
  f.harness.RunSeconds(0.25);
  // The é takes two bytes in UTF-8, so this holds only if typing steps by characters, not bytes.
  // Unlike the rich text, the untyped rest is left out altogether.
  EXPECT_EQ(plain->text(), "hé");
  plain->ImmidiateEnd();
  EXPECT_EQ(plain->text(), "héllo");
}

TEST(AutoScrollText, RunsInRestsRunsOutAndComesBack) {
  UiFixture f;
  RectTransform* strip = UiFixture::MakeRect("Strip", f.MakeCanvas(), {}, {600, 60});
  RectTransform* text = UiFixture::MakeRect("Running", strip, {}, {900, 50});
  // Anchor and pivot are both on the left, so x = 0 puts the text's left edge on the strip's left
  // edge, and x = 600 puts it just beyond the right one.
  text->SetAnchors({0, 0.5f}, {0, 0.5f});
  text->SetPivot({0, 0.5f});
  auto* marquee = text->gameObject()->AddComponent<AutoScrollText>();
  marquee->speed = 300;
  f.harness.Frame();
  EXPECT_GT(text->anchoredPosition().x, 500);  // in from the right edge
  f.harness.RunSeconds(0.7);  // 600 units at 900 a second
  EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0);
  f.harness.RunSeconds(1.5);
  EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0);  // resting
  f.harness.RunSeconds(1.0);
  EXPECT_LT(text->anchoredPosition().x, -100);  // on its way out at 300 a second
  // Leaving takes 900 units / 300 a second = 3 s. A positive x can therefore only mean that the
  // text has started over from the right.
  f.harness.RunSeconds(3.0);
  EXPECT_GT(text->anchoredPosition().x, 0);  // out, a pause, and in again
}

TEST(ButtonWithText, ItsTextIsItsLabels) {
  UiFixture f;
  RectTransform* button = UiFixture::MakeRect("Button", f.MakeCanvas());
  // The label is a child of the button and is there before ButtonWithText is added; the component
  // writes to it and reads back from it.
  Text* label = UiFixture::MakeRect("Label", button)->gameObject()->AddComponent<Text>();
  auto* b = button->gameObject()->AddComponent<ButtonWithText>();
  b->SetText("Go");
  EXPECT_EQ(label->text(), "Go");
  EXPECT_EQ(b->text(), "Go");
}

}  // namespace
}  // namespace wobu::test
