/*
 * Runs AudioSource against the AudioTest fixture: a test loads a generated clip, puts it on a
 * source, runs the harness for some seconds and reads back isPlaying, time, outputVolume or the
 * module's voiceCount. Expected positions are sums of the seconds run, so a clip's length and the
 * run times after it must change together. Group volumes, group mutes and the module pause live on
 * the module behind audio_, not on one source.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/time/Time.h"

namespace wobu::testing {
namespace {

using AudioSourceTest = AudioTest;

// A clip sounds for length / pitch: the 0.5 s clip takes 0.25 s at pitch 2 and a full second at
// pitch 0.5. Time scales 0 and 3 leave it at 0.5 s.
TEST_F(AudioSourceTest, PlaysForItsLengthOverPitchThenReportsEnded) {
  struct Case {
    float pitch;
    float timeScale;
    double realSeconds;  // how long it should sound
  };
  // Audio keeps real time: the game's time scale (0 while a dialog asks) does not slow it.
  const Case cases[] = {{1.0f, 1.0f, 0.5}, {2.0f, 1.0f, 0.25}, {0.5f, 1.0f, 1.0}, {1.0f, 0.0f, 0.5}, {1.0f, 3.0f, 0.5}};
  auto clip = Clip("half", 0.5);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", time scale " + std::to_string(c.timeScale));
    Time::SetTimeScale(c.timeScale);
    AudioSource* source = Source(clip);
    source->SetPitch(c.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Stopping two frames short keeps rounding at the end out of the check. time() counts seconds
    // of the clip, so at pitch 2 it is twice the time run.
    h().RunSeconds(c.realSeconds - 2 * delta());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), (c.realSeconds - 2 * delta()) * c.pitch, 1e-4);
    h().RunSeconds(2 * delta());
    EXPECT_FALSE(source->isPlaying());
    // Reaching the end rewinds to 0 and gives the voice back.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(audio_->voiceCount(), 0);
    // The scale is set through a static call, so the last case's 3 must not outlive the loop.
    Time::SetTimeScale(1.0f);
  }
}

TEST_F(AudioSourceTest, PauseFreezesTimeAndUnPauseGoesOn) {
  AudioSource* source = Source(Clip("one", 1.0));
  source->Play();
  h().RunSeconds(0.3);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  h().RunSeconds(5.0);
  // The 5 s spent paused add nothing, though they are longer than the whole clip; after UnPause
  // the position goes on from 0.3 to 0.3 + 0.6 = 0.9.
  EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
  EXPECT_FALSE(source->isPlaying());

  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  h().RunSeconds(0.6);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.9f, 1e-4f);
  // 0.9 + 0.1 reaches the end of the 1 s clip; the extra frame absorbs rounding.
  h().RunSeconds(0.1 + delta());
  EXPECT_FALSE(source->isPlaying());

  // Pausing what is not playing does nothing; Play after a pause starts afresh.
  source->Pause();
  EXPECT_FALSE(source->isPaused());
  source->Play();
  h().RunSeconds(0.2);
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilLoopIsTurnedOff) {
  AudioSource* source = Source(Clip("loop", 0.5));
  source->SetLoop(true);
  source->Play();
  h().RunSeconds(10.2);
  EXPECT_TRUE(source->isPlaying());
  // 10.2 s is twenty passes of 0.5 s plus 0.2 s; time() gives the place within the current pass,
  // not the total.
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  // Off, it finishes the pass it is in.
  source->SetLoop(false);
  // 0.2 + 0.25 = 0.45 is still inside the pass; the next 0.05 s and a frame take it over 0.5.
  h().RunSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  h().RunSeconds(0.05 + delta());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
  AudioSource* source = Source(Clip("seek", 1.0));
  source->SetTime(0.4f);
  source->Play();
  EXPECT_NEAR(source->time(), 0.4f, 1e-6f);
  // Starting at 0.4 leaves 0.6 s, so this halts two frames before the end. The seek back to 0.1
  // makes room for another 0.5 s, ending at 0.6.
  h().RunSeconds(0.6 - 2 * delta());
  EXPECT_TRUE(source->isPlaying());
  source->SetTime(0.1f);
  h().RunSeconds(0.5);
  EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  // Out of range seeks are held to the clip.
  source->SetTime(-3.0f);
  EXPECT_EQ(source->time(), 0.0f);
  source->SetTime(9.0f);
  EXPECT_EQ(source->time(), 1.0f);
}

// Output is source volume times group volume, each first held to 0..1, and 0 if either is muted.
// So 0.5 and 0.4 give 0.2, while 7 and 2 give 1, not 14.
TEST_F(AudioSourceTest, GroupVolumeAndMuteApplyOnTopOfTheSource) {
  struct Case {
    const char* what;
    float sourceVolume;
    bool sourceMute;
    AudioGroup group;
    float groupVolume;
    bool groupMute;
    float expected;
  };
  const Case cases[] = {
      {"both volumes multiply", 0.5f, false, AudioGroup::SE, 0.4f, false, 0.2f},
      {"music group", 1.0f, false, AudioGroup::BGM, 0.25f, false, 0.25f},
      {"group muted", 0.5f, false, AudioGroup::Voice, 0.4f, true, 0.0f},
      {"source muted", 0.8f, true, AudioGroup::SE, 1.0f, false, 0.0f},
      {"volumes held to 0..1", 7.0f, false, AudioGroup::SE, 2.0f, false, 1.0f},
  };
  auto clip = Clip("long", 10.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource* source = Source(clip);
    source->SetOutputAudioMixerGroup(c.group);
    source->Play();
    // Changed while it plays, and the other groups do not matter.
    source->SetVolume(c.sourceVolume);
    source->SetMute(c.sourceMute);
    audio_->SetGroupVolume(c.group, c.groupVolume);
    audio_->SetGroupMute(c.group, c.groupMute);
    // With the other groups silenced, reading the wrong one would turn a non-zero result into 0.
    for (AudioGroup other : {AudioGroup::BGM, AudioGroup::SE, AudioGroup::Voice}) {
      if (other == c.group) continue;
      audio_->SetGroupVolume(other, 0.0f);
      audio_->SetGroupMute(other, true);
    }
    EXPECT_NEAR(source->outputVolume(), c.expected, 1e-6f);
    EXPECT_TRUE(source->isPlaying());  // muted sounds keep their time
    // Unmuting and restoring the group gives the source's own volume back.
    audio_->SetGroupMute(c.group, false);
    audio_->SetGroupVolume(c.group, 1.0f);
    source->SetMute(false);
    EXPECT_NEAR(source->outputVolume(), std::min(c.sourceVolume, 1.0f), 1e-6f);
    // Group settings outlast the source, so they are put back before the next case makes a new
    // one.
    for (AudioGroup g : {AudioGroup::BGM, AudioGroup::SE, AudioGroup::Voice}) {
      audio_->SetGroupVolume(g, 1.0f);
      audio_->SetGroupMute(g, false);
    }
    source->Stop();
  }
}

TEST_F(AudioSourceTest, PlayOneShotLayersOnTheSourceAndStopsWithIt) {
  AudioSource* source = Source(Clip("music", 2.0));
  auto shot = Clip("shot", 0.3);
  source->PlayOneShot(shot);
  source->PlayOneShot(shot, 0.5f);
  // The source's own clip was not started, so isPlaying rests on the two shots alone.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio_->voiceCount(), 2);
  h().RunSeconds(0.3);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->PlayOneShot(shot);
  EXPECT_EQ(audio_->voiceCount(), 2);
  source->Pause();
  // Longer than the 0.3 s shot, which would have ended and left one voice had it kept running.
  h().RunSeconds(1.0);
  EXPECT_EQ(audio_->voiceCount(), 2);  // the paused shot is held too
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio_->voiceCount(), 0);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSound) {
  auto clip = Clip("long", 10.0);
  AudioSource* a = Source(clip, "A");
  AudioSource* b = Source(clip, "B");
  a->Play();
  b->Play();
  b->PlayOneShot(clip);
  ASSERT_EQ(audio_->voiceCount(), 3);
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(audio_->voiceCount(), 2);
  // Deactivating stopped the voice within the call; destruction is checked after a frame has run.
  // The pointer b is not used from here on.
  Destroy(b->gameObject());
  h().Frame();
  EXPECT_EQ(audio_->voiceCount(), 0);

  // Inactive, it refuses to start, with a warning.
  LogCapture log;
  a->Play();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
  // Active again, playOnAwake starts it.
  a->playOnAwake = true;
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioSourceTest, AppPauseAndModulePauseHoldEveryVoice) {
  AudioSource* source = Source(Clip("one", 1.0));
  source->Play();
  h().RunSeconds(0.2);
  h().engine().SetApplicationPaused(true);
  h().RunSeconds(3.0);
  EXPECT_TRUE(source->isPlaying());  // held, not paused: it goes on when the app returns
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  h().engine().SetApplicationPaused(false);
  h().RunSeconds(0.3);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

  audio_->SetPaused(true);
  // A sound started during the hold waits for it to end.
  AudioSource* late = Source(Clip("short", 0.1), "Late");
  late->Play();
  // Ten times the length of the late clip, yet none of it is used up.
  h().RunSeconds(1.0);
  EXPECT_TRUE(late->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  audio_->SetPaused(false);
  h().RunSeconds(0.1);
  EXPECT_FALSE(late->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
  AudioSource* source = Source(Clip("a", 1.0));
  source->Play();
  source->SetClip(Clip("b", 2.0));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // 1.5 s is past the end of the old clip but inside the new 2 s one, so this shows which clip is
  // sounding.
  h().RunSeconds(1.5);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace wobu::testing
