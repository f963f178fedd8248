// The progress gauges: fill to a fraction along their axis, animated either way.
#include "engine/ui_fixture.h"
#include "run/widgets/GaugeX.h"
#include "run/widgets/GaugeY.h"

namespace wobu::test {
namespace {

// A 400 x 40 bar pivoted on its left (or a 40 x 400 one on its bottom) with its gauge.
template <typename G>
struct GaugeRig {
  UiFixture f;
  RectTransform* bar = nullptr;
  G* gauge = nullptr;

  explicit GaugeRig(bool vertical) {
    Canvas* canvas = f.MakeCanvas();
    bar = UiFixture::MakeImage("Fill", canvas, {-200, 0}, vertical ? Vector2{40, 400} : Vector2{400, 40})
              ->rectTransform();
    bar->SetPivot(vertical ? Vector2{0.5f, 0} : Vector2{0, 0.5f});
    gauge = bar->gameObject()->AddComponent<G>();
    gauge->gauge = bar;
    f.harness.Frame();
  }
  float length(bool vertical) const { return vertical ? bar->rect().height : bar->rect().width; }
};

template <typename G>
void ExpectFillsBothWays(bool vertical) {
  GaugeRig<G> rig(vertical);
  const Vector3 rest = rig.bar->localPosition();
  const float across = vertical ? rig.bar->rect().width : rig.bar->rect().height;
  rig.gauge->Initialize(0.25f);
  EXPECT_NEAR(rig.length(vertical), 100, 0.01f);
  EXPECT_NEAR(vertical ? rig.bar->rect().width : rig.bar->rect().height, across, 0.01f);  // the other side stays
  // Up, eased, ending exactly on the target.
  rig.gauge->GaugeAnimation(0.75f, 0.5f);
  rig.f.harness.Frames(8);
  EXPECT_GT(rig.length(vertical), 100);
  EXPECT_LT(rig.length(vertical), 300);
  rig.f.harness.Frames(60);
  EXPECT_FLOAT_EQ(rig.gauge->percentage, 0.75f);
  EXPECT_NEAR(rig.length(vertical), 300, 0.01f);
  // And down again from an explicit start.
  rig.gauge->GaugeAnimation(1.0f, 0.1f, 0.3f);
  rig.f.harness.Frames(3);
  EXPECT_GT(rig.length(vertical), 40);
  rig.f.harness.Frames(60);
  EXPECT_FLOAT_EQ(rig.gauge->percentage, 0.1f);
  EXPECT_NEAR(rig.length(vertical), 40, 0.01f);
  EXPECT_TRUE(rig.bar->localPosition() == rest);  // it grows from its pivot, in place
  // Beyond full it draws full and remembers what it was told; below empty it draws nothing.
  rig.gauge->Initialize(1.5f);
  EXPECT_FLOAT_EQ(rig.gauge->percentage, 1.5f);
  EXPECT_NEAR(rig.length(vertical), 400, 0.01f);
  rig.gauge->Initialize(-0.5f);
  EXPECT_NEAR(rig.length(vertical), 0, 0.01f);
}

TEST(Gauges, EachFillsToItsFractionInBothDirections) {
  ExpectFillsBothWays<GaugeX>(false);
  ExpectFillsBothWays<GaugeY>(true);
}

TEST(Gauges, AHiddenGaugeTakesItsTargetAtOnceAndANewAnimationReplacesTheOld) {
  GaugeRig<GaugeX> rig(false);
  rig.gauge->Initialize(0.0f);
  rig.bar->gameObject()->SetActive(false);
  rig.gauge->GaugeAnimation(0.5f, 1.0f);
  EXPECT_NEAR(rig.length(false), 200, 0.01f);
  EXPECT_FALSE(rig.gauge->IsAnimating());
  rig.bar->gameObject()->SetActive(true);
  rig.gauge->GaugeAnimation(1.0f, 1.0f);
  rig.f.harness.Frames(10);
  rig.gauge->GaugeAnimation(0.2f, 0.2f);
  rig.f.harness.Frames(40);
  EXPECT_NEAR(rig.length(false), 80, 0.01f);
  // Initialize stops a running animation where the new value says.
  rig.gauge->GaugeAnimation(1.0f, 1.0f);
  rig.f.harness.Frames(5);
  rig.gauge->Initialize(0.6f);
  rig.f.harness.Frames(80);
  EXPECT_NEAR(rig.length(false), 240, 0.01f);
}

}  // namespace
}  // namespace wobu::test
