// The frame rate a window runs at, by what it shows and whether anyone can see it.
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace wobu {
namespace {

TEST(FramePacerTest, TheRateFollowsTheWindowAndWhatItShows) {
  using F = FramePacer::Facts;
  auto window = [] {
    F f;
    f.window = true;
    f.skipsUnchangedFrames = true;
    return f;
  };
  struct Case {
    const char* name;
    F facts;
    int rate;
  };
  // The window fact is left unset here, so even 1000 unchanged frames must not bring the rate
  // down.
  F headless;
  headless.framesUnchanged = 1000;
  F changing = window();
  F settling = window();
  // One frame short of the threshold; together with the settled case it pins the exact frame at
  // which resting starts.
  settling.framesUnchanged = FramePacer::kRestAfterFrames - 1;
  F settled = window();
  settled.framesUnchanged = FramePacer::kRestAfterFrames;
  // Copied from settled, so the sequence is the one fact that keeps the rate up.
  F tweening = settled;
  tweening.frameBoundSequences = true;
  F unfocused = window();
  unfocused.focused = false;
  F unfocusedPlaying = unfocused;
  unfocusedPlaying.runInBackground = true;
  F unfocusedSettled = unfocused;
  unfocusedSettled.framesUnchanged = 5000;
  // runInBackground lifts the limit for a window without focus; setting it here shows that it does
  // not lift the one for a hidden window.
  F hidden = window();
  hidden.hidden = true;
  hidden.runInBackground = true;
  // Without focus the low rate acts as an upper limit, so a target of 5 stays 5 and is not raised
  // to it.
  F slowTarget = window();
  slowTarget.targetFrameRate = 5;
  slowTarget.focused = false;
  // A target of zero falls back to 60 instead of giving a rate of zero.
  F noTarget = window();
  noTarget.targetFrameRate = 0;
  F drawsEverything = settled;
  drawsEverything.skipsUnchangedFrames = false;
  const Case cases[] = {
      {"headless: always the target", headless, 60},
      {"a window whose frames change", changing, 60},
      {"not yet settled", settling, 60},
      {"settled", settled, FramePacer::kRestingFrameRate},
      {"settled, but a sequence counts frames", tweening, 60},
      {"without focus", unfocused, FramePacer::kUnfocusedFrameRate},
      {"without focus, a run going on", unfocusedPlaying, 60},
      {"without focus and settled", unfocusedSettled, FramePacer::kUnfocusedFrameRate},
      {"hidden, whatever runs", hidden, FramePacer::kHiddenFrameRate},
      {"a target below the low rate is kept", slowTarget, 5},
      {"no target set", noTarget, 60},
      {"a window that draws every frame never rests", drawsEverything, 60},
  };
  for (const Case& c : cases) EXPECT_EQ(FramePacer::FrameRate(c.facts), c.rate) << c.name;
}

}  // namespace
}  // namespace wobu
