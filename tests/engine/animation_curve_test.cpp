/*
 * Checks curve and gradient evaluation against values worked out by hand. Most tests build a curve
 * from keyframes, sometimes change its interpolation or tangents, and then evaluate it at chosen
 * times or read back its keys and extremes. The gradient checks do the same with separate lists of
 * colour and alpha keys. The tests share no state, only two small curve builders.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"

namespace wobu {
namespace {

struct CurveCase {
  const char* label;
  AnimationCurve curve;
  float time;
  float expected;
};

AnimationCurve Stepped() {
  AnimationCurve c({Keyframe(0, 1), Keyframe(1, 3), Keyframe(2, 5)});
  c.SetInterpolation(KeyInterpolation::Constant);
  return c;
}

// The two spans have lengths 1 and 2, so the time within a span must be divided by its length. At
// 2.5 the fraction is (2.5 - 1) / 2 = 0.75, which gives 10 - 10 * 0.75 = 2.5.
AnimationCurve Lines() {
  AnimationCurve c({Keyframe(0, 0), Keyframe(1, 10), Keyframe(3, 0)});
  c.SetInterpolation(KeyInterpolation::Linear);
  return c;
}

TEST(AnimationCurveTest, EvaluatesEachInterpolationAtAndBetweenKeys) {
  const float inf = std::numeric_limits<float>::infinity();
  // Smooth rows follow the cubic Hermite form. With flat tangents the weight at a quarter is 3 *
  // 0.0625 - 2 * 0.015625 = 0.15625, and the span from 10 to 20 turns that into 11.5625. With
  // tangents of 4 between equal values it is 4 * (0.140625 - 0.046875) = 0.375.
  const CurveCase cases[] = {
      {"empty curve", AnimationCurve(), 0.5f, 0.0f},
      {"single key holds", AnimationCurve({Keyframe(1, 7)}), -3.0f, 7.0f},
      {"constant at a key", Stepped(), 1.0f, 3.0f},
      {"constant holds until the next key", Stepped(), 1.999f, 3.0f},
      {"constant before the first key", Stepped(), -1.0f, 1.0f},
      {"constant after the last key", Stepped(), 9.0f, 5.0f},
      {"linear at a key", Lines(), 1.0f, 10.0f},
      {"linear between keys", Lines(), 0.25f, 2.5f},
      {"linear on an uneven stretch", Lines(), 2.5f, 2.5f},
      {"smooth with flat tangents eases", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"smooth with flat tangents half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"smooth on a scaled span", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
      {"smooth with unit tangents is a line", AnimationCurve({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)}), 0.25f,
       0.25f},
      {"smooth with steep tangents overshoots", AnimationCurve({Keyframe(0, 0, 4, 4), Keyframe(1, 0, 4, 4)}), 0.25f,
       0.375f},
      {"infinite tangent steps", AnimationCurve({Keyframe(0, 2, 0, inf), Keyframe(1, 4)}), 0.9f, 2.0f},
      {"smooth at its end key", AnimationCurve::EaseInOut(0, 0, 1, 1), 1.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.label;
}

// A NaN time (a frame delta of NaN once got this far) or keys with NaN times never read past
// the keys: the curve answers with one of its key values.
TEST(AnimationCurveTest, AnyTimeAndAnyKeysStayInsideTheCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve curves[] = {
      Lines(),
      Stepped(),
      AnimationCurve({Keyframe(0, 1), Keyframe(nan, 2), Keyframe(1, 3)}),
      AnimationCurve({Keyframe(nan, 4), Keyframe(nan, 5)}),
  };
  for (const AnimationCurve& c : curves) {
    for (float t : {nan, -nan, inf, -inf, 0.5f}) {
      const float v = c.Evaluate(t);
      // Both comparisons are false for NaN, so a NaN leaking out of Evaluate fails here too.
      EXPECT_TRUE(v >= c.MinKeyValue() && v <= c.MaxKeyValue()) << "t " << t << " gave " << v;
    }
  }
  EXPECT_EQ(Lines().Evaluate(nan), 0.0f) << "NaN reads as the start of the curve";

  Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
  EXPECT_EQ(g.Evaluate(nan), Color::red());
  Gradient one({{Color::green(), 0.5f}}, {{0.5f, 0.5f}});
  // Only the green channel is compared, because alpha comes from its own key of 0.5.
  EXPECT_EQ(one.Evaluate(nan).g, 1.0f);
}

TEST(AnimationCurveTest, AutomaticTangentsFollowTheNeighbours) {
  AnimationCurve c({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
  c.SmoothTangents();
  EXPECT_FLOAT_EQ(c.keys()[1].inTangent, 1.0f);
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 0.0f) << "flat at the ends";
  // Leaves the first key flat, so it lags the straight line: 0.5 + (0.5^3 - 0.5^2) * 1.
  EXPECT_NEAR(c.Evaluate(0.5f), 0.375f, 1e-6f);
}

TEST(AnimationCurveTest, KeysStaySortedAndReportTheirExtremes) {
  // Keys go in as 2, 0, 1 and the largest value sits at the middle time, so neither insertion
  // order nor the end keys can give the right answers by luck.
  AnimationCurve c;
  c.AddKey(2, 5);
  c.AddKey(0, -1);
  c.AddKey(1, 9);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_EQ(c.keys()[2].time, 2.0f);
  EXPECT_EQ(c.MaxKeyValue(), 9.0f);
  EXPECT_EQ(c.MinKeyValue(), -1.0f);
  EXPECT_EQ(c.lastTime(), 2.0f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysApart) {
  // The alpha keys end at 0.5, so at 0.25 alpha is half way (0.5) while colour is only a quarter
  // of the way (red 0.75, blue 0.25).
  Gradient g({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  const Color mid = g.Evaluate(0.25f);
  EXPECT_NEAR(mid.r, 0.75f, 1e-6f);
  EXPECT_NEAR(mid.b, 0.25f, 1e-6f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-6f);
  EXPECT_NEAR(g.Evaluate(0.9f).a, 0.0f, 1e-6f) << "alpha holds its last key";
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.25f).b, 1.0f) << "fixed shows the next key's colour";
}

}  // namespace
}  // namespace wobu
