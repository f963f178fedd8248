/*
 * Exercises the sound manager through its public calls and lists: one-shot effects and voices,
 * looping effects, one music player, fades, application pause and stored settings. A request looks
 * up a clip, creates or reuses a player on the manager's object and tracks it; a sweep during
 * later frames drops finished entries and runs their end callbacks. A player's volume is the
 * product of its own volume, its channel's volume and, during a fade, the fade factor. Frames last
 * a sixtieth of a second, and the frame counts below are chosen against clip lengths and fade
 * durations. Switches, volumes and settings are separate steps: some calls change memory alone,
 * others also store the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/base/Log.h"

namespace wobu::testing {
namespace {

using SoundManagerTest = SoundTest;

const std::string kBell = "Sounds/SE/bell";
const std::string kTick = "Sounds/SE/tick";

// ---- Count limit and the end-of-effect sweep ----

struct CountLimitCase {
  // Zero or less means no limit.
  int maxCount;
  int requests;   // of one clip, 0.1 s apart
  // Bell entries left in the list after the last request.
  size_t tracked;
  bool restarts;  // the last request restarted the oldest copy
};

// Take a limit of 2 and three requests: the first two are layered, the third finds two copies and
// restarts the older one. The list keeps two bells, the first at time 0 and the second 0.1 s in.
TEST_F(SoundManagerTest, CountLimitRestartsTheOldestCopyInsteadOfLayering) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  const CountLimitCase cases[] = {
      {0, 3, 3, false}, {-1, 3, 3, false}, {1, 2, 1, true}, {1, 3, 1, true},
      {2, 2, 2, false}, {2, 3, 2, true},   {3, 3, 3, false},
  };
  for (const CountLimitCase& c : cases) {
    SCOPED_TRACE("maxCount " + std::to_string(c.maxCount) + ", requests " + std::to_string(c.requests));
    sm().StopSE();
    // This tick sits at index 0 of the list, so the oldest bell is at index 1 in the checks below.
    sm().PlaySE(kTick, c.maxCount);  // another clip never counts against the bell
    int calls = 0;
    for (int i = 0; i < c.requests; ++i) {
      // Six frames are 0.1 s, so the requests span at most 0.2 s of a 2 s clip and no copy ends by
      // itself.
      if (i > 0) h().Frames(6);
      // Volumes rise 0.5, 0.6, 0.7 so that a restart taking over the newer volume would show.
      sm().PlaySE(kBell, [&calls] { ++calls; }, c.maxCount, 0.5f + 0.1f * static_cast<float>(i));
    }
    std::vector<float> times;
    for (const PlayingAudio& e : sm().seSourceList)
      if (e.name == "bell") times.push_back(e.audioSource->time());
    // Must hold before the index of the fresh copy is used.
    ASSERT_EQ(times.size(), c.tracked);
    EXPECT_EQ(sm().seSourceList.size(), c.tracked + 1);
    // The copy just started (or started again) is at 0; every other one plays on.
    const size_t fresh = c.restarts ? 0 : times.size() - 1;
    for (size_t i = 0; i < times.size(); ++i) {
      if (i == fresh) {
        EXPECT_EQ(times[i], 0.0f) << "copy " << i;
      } else {
        EXPECT_GT(times[i], 0.0f) << "copy " << i;
      }
    }
    EXPECT_NEAR(sm().seSourceList[1].uniqueVolume, 0.5f, 1e-6f) << "a restart keeps the first request's volume";
    EXPECT_NEAR(sm().seSourceList[1].audioSource->volume(), 0.5f, 1e-6f);
    // Restarting a copy does not count as its end, so no callback runs.
    EXPECT_EQ(calls, 0);
  }
}

// Between the end of a clip and the sweep the entry is still in the list and still counts against
// the limit. A request in that gap revives the same player together with its original callback,
// which then runs once, at the later end.
TEST_F(SoundManagerTest, FinishedEffectCountsUntilTheSweepThenRunsItsCallbackOnce) {
  Sound("SE", "bell", 0.1);
  int ended = 0;
  sm().PlaySE(kBell, [&ended] { ++ended; }, 1);
  AudioSource* first = sm().seSourceList[0].audioSource;

  // Find the frame in which the clip has ended but the sweep has not run yet.
  bool sawFinished = false;
  // Runs inside the frame, the one place where the gap can be observed; after h().Frame() returns,
  // the sweep would already have removed the entry.
  probe().every = [&] {
    if (sawFinished || sm().seSourceList.empty() || sm().seSourceList[0].audioSource->isPlaying()) return;
    sawFinished = true;
    sm().PlaySE(kBell, 1);  // still counted: restarts it instead of adding a copy
    EXPECT_EQ(sm().seSourceList.size(), 1u);
  };
  h().Frames(8);
  ASSERT_TRUE(sawFinished);
  // The hook refers to locals of this test, so it must not stay installed beyond them.
  probe().every = nullptr;
  ASSERT_EQ(sm().seSourceList.size(), 1u);
  // The same player was reused, not replaced by a new one.
  EXPECT_EQ(static_cast<AudioSource*>(sm().seSourceList[0].audioSource), first);
  EXPECT_TRUE(first->isPlaying());
  // The first end was overtaken by the restart before the sweep saw it, so its callback is still
  // pending.
  EXPECT_EQ(ended, 0);

  // The restarted clip needs about six frames more; seven bring it past its end and through the
  // sweep.
  h().Frames(7);
  EXPECT_TRUE(sm().seSourceList.empty());
  EXPECT_EQ(ended, 1);
  h().Frames(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(holder_->GetComponents<AudioSource>().size(), 0u) << "the finished player is released";
}

// The requests alternate between effects and voices and all end together after 0.1 s, so the order
// recorded comes from the sweep and not from the clips.
TEST_F(SoundManagerTest, SweepRunsEndCallbacksLastToFirstAndForVoicesAfterEffects) {
  Sound("SE", "bell", 0.1);
  Sound("VOICE", "hello", 0.1);
  std::vector<std::string> order;
  sm().PlaySE(kBell, [&order] { order.push_back("se1"); });
  sm().PlayVoice("Sounds/VOICE/hello", [&order] { order.push_back("voice1"); });
  sm().PlaySE(kBell, [&order] { order.push_back("se2"); });
  sm().PlayVoice("Sounds/VOICE/hello", [&order] { order.push_back("voice2"); });
  h().Frames(10);
  EXPECT_EQ(order, (std::vector<std::string>{"se2", "se1", "voice2", "voice1"}));
}

// With a limit of one, a request made from an end callback must not be counted against the entry
// that has just ended, or the chained effect would be lost.
TEST_F(SoundManagerTest, EndCallbackThatPlaysTheSameEffectAgainIsHeard) {
  Sound("SE", "bell", 0.1);
  int rounds = 0;
  std::function<void()> again = [&] {
    // Plays again on the first and second end but not on the third, which makes three effects in
    // all.
    if (++rounds < 3) sm().PlaySE(kBell, again, 1);
  };
  sm().PlaySE(kBell, again, 1);
  // A round takes six or seven frames, so nine see one end, and the 30 after them are enough for
  // the other two.
  h().Frames(9);
  EXPECT_EQ(rounds, 1);
  ASSERT_EQ(sm().seSourceList.size(), 1u) << "the chained effect is a new, playing entry";
  EXPECT_TRUE(sm().seSourceList[0].audioSource->isPlaying());
  h().Frames(30);
  EXPECT_EQ(rounds, 3);
  EXPECT_TRUE(sm().seSourceList.empty());
}

// ---- Clip look-up ----

TEST_F(SoundManagerTest, MissingClipIsLookedUpOnceAndLaterRequestsAreSilent) {
  LogCapture log;
  sm().PlaySE("Sounds/SE/nope");
  // Even once the file turns up, the miss is remembered.
  Sound("SE", "nope", 0.5);
  sm().PlaySE("Sounds/SE/nope", 1);
  sm().PlaySE("Sounds/SE/nope", [] { FAIL() << "a dropped effect has no end"; });
  // Callers of PlaySELoop have to expect null when there is no clip.
  EXPECT_EQ(sm().PlaySELoop("Sounds/SE/nope"), nullptr);
  int voiceDone = 0;
  sm().PlayVoice("Sounds/VOICE/nope", [&voiceDone] { ++voiceDone; });
  sm().PlayVoice("Sounds/VOICE/nope", [&voiceDone] { ++voiceDone; });
  // Unlike an effect, whose callback is dropped, a voice reports completion, so code waiting for
  // it does not hang.
  EXPECT_EQ(voiceDone, 2) << "a voice that cannot play completes at once";
  // Four requests for the effect and one warning: the later ones find the remembered miss.
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/SE/nope"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/VOICE/nope"), 1);
  EXPECT_TRUE(sm().seSourceList.empty());
  EXPECT_TRUE(sm().voiceSourceList.empty());
  ASSERT_TRUE(sm().audioClipDict.count("Sounds/SE/nope"));
  // A null entry means looked up and missing; no entry at all means not looked up yet.
  EXPECT_EQ(sm().audioClipDict.at("Sounds/SE/nope"), nullptr);
  h().Frames(2);
  EXPECT_EQ(holder_->GetComponents<AudioSource>().size(), 0u);
}

// A name without a folder is completed as Sounds, channel, name, while a path is used unchanged
// even if the channel differs from its folder. The completed path is the key in the clip
// dictionary.
TEST_F(SoundManagerTest, BareNamesGetTheirChannelsFolder) {
  Sound("SE", "combo_01", 0.1);
  Sound("BGM", "theme", 0.1);
  // Spelled as the folder a bare voice name expands to; the VOICE paths in the other tests here
  // are given in full.
  Sound("Voice", "hi", 0.1);
  struct Case {
    std::string path;
    SoundType type;
    std::string looked;
  };
  const Case cases[] = {
      {"combo_01", SoundType::SE, "Sounds/SE/combo_01"},
      {"theme", SoundType::BGM, "Sounds/BGM/theme"},
      {"hi", SoundType::Voice, "Sounds/Voice/hi"},
      {"Sounds/SE/combo_01", SoundType::BGM, "Sounds/SE/combo_01"},  // a path is taken as it stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = sm().LoadAudioClip(c.path, c.type);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), c.looked);
    EXPECT_TRUE(sm().audioClipDict.count(c.looked));
  }
  // Both spellings end at one dictionary key, so they share a clip.
  EXPECT_EQ(sm().LoadAudioClip("combo_01", SoundType::SE), sm().LoadAudioClip("Sounds/SE/combo_01", SoundType::SE));
  // The game's combo names reach the effect folder through this.
  sm().PlaySE("combo_01");
  ASSERT_EQ(sm().seSourceList.size(), 1u);
  EXPECT_EQ(sm().seSourceList[0].name, "combo_01");
}

// ---- Players ----

TEST_F(SoundManagerTest, EffectPlayersTakeChannelVolumePitchSwitchAndTheirGroups) {
  Sound("SE", "bell", 1.0);
  Sound("VOICE", "hello", 1.0);
  sm().ChangeVolumeSE(0.5f);
  sm().ChangeVolumeVoice(0.8f);
  sm().EnabledSound(SoundType::Voice, false);
  // After the path come the count limit, the own volume and the pitch.
  sm().PlaySE(kBell, 0, 0.6f, 1.5f);
  sm().PlayVoice("Sounds/VOICE/hello", 0, 0.5f, 0.75f);
  AudioSource* se = sm().seSourceList.at(0).audioSource;
  AudioSource* voice = sm().voiceSourceList.at(0).audioSource;
  EXPECT_NEAR(se->volume(), 0.3f, 1e-6f);
  EXPECT_EQ(se->pitch(), 1.5f);
  EXPECT_FALSE(se->mute());
  EXPECT_EQ(se->outputAudioMixerGroup(), AudioGroup::SE);
  EXPECT_TRUE(se->isPlaying());
  EXPECT_NEAR(voice->volume(), 0.4f, 1e-6f);
  EXPECT_EQ(voice->pitch(), 0.75f);
  EXPECT_TRUE(voice->mute());
  EXPECT_EQ(voice->outputAudioMixerGroup(), AudioGroup::Voice);
  // The entry keeps the own volume unscaled, so that a later channel change can be worked out from
  // it.
  EXPECT_NEAR(sm().voiceSourceList[0].uniqueVolume, 0.5f, 1e-6f);
  EXPECT_EQ(se->gameObject(), holder_);
}

TEST_F(SoundManagerTest, ChangingTheEffectVolumeRescalesPlayingEffectsAndLoops) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  Sound("VOICE", "hello", 2.0);
  sm().PlaySE(kBell, 0, 0.5f);
  AudioSource* loop = sm().PlaySELoop(kTick, 0.8f);
  sm().PlayVoice("Sounds/VOICE/hello", 0, 0.5f);
  h().Frames(3);
  // Own volumes 0.5 and 0.8 are rescaled by the channel's 0.5 to 0.25 and 0.4.
  sm().ChangeVolume(SoundType::SE, 0.5f);
  EXPECT_NEAR(sm().seSourceList[0].audioSource->volume(), 0.25f, 1e-6f);
  EXPECT_NEAR(loop->volume(), 0.4f, 1e-6f);
  EXPECT_NEAR(sm().voiceSourceList[0].audioSource->volume(), 0.5f, 1e-6f) << "voices have their own channel";
  EXPECT_EQ(sm().GetVolume(SoundType::SE), 0.5f);
  sm().ChangeVolumeVoice(0.2f);
  EXPECT_NEAR(sm().voiceSourceList[0].audioSource->volume(), 0.1f, 1e-6f);
  // Out-of-range values from a caller are held to 0..1.
  sm().ChangeVolumeSE(7.0f);
  EXPECT_EQ(sm().seVolume, 1.0f);
  // NaN fails ordered comparisons, so a plain clamp could let it through; the volume has to remain
  // a number.
  sm().ChangeVolumeSE(std::nanf(""));
  EXPECT_EQ(sm().seVolume, 1.0f);
}

TEST_F(SoundManagerTest, SaveEnabledSEMutesPlayingOneShotsButNotLoops) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  sm().PlaySE(kBell);
  AudioSource* loop = sm().PlaySELoop(kTick);
  // Does three things at once: sets the switch, mutes the one-shots already playing and stores the
  // setting. Looping effects are left as they are.
  sm().SaveEnabledSE(false);
  EXPECT_TRUE(sm().seSourceList[0].audioSource->mute());
  EXPECT_FALSE(loop->mute());
  EXPECT_FALSE(sm().IsEnabled(SoundType::SE));
  sm().PlaySE(kBell);
  EXPECT_TRUE(sm().seSourceList[1].audioSource->mute()) << "new effects start muted";
  EXPECT_FALSE(KemriStorageManager::Load<bool>(KemriStorageFilename::Settings_Data, "EnabledSE"));
  sm().SaveEnabledSE(true);
  EXPECT_FALSE(sm().seSourceList[0].audioSource->mute());
  EXPECT_FALSE(sm().seSourceList[1].audioSource->mute());
}

// EnabledSound changes just the switch, which new players read at their start; UpdateMute carries
// the switches over to players that already exist.
TEST_F(SoundManagerTest, EnabledSoundChangesOnlyNewPlayersUntilUpdateMute) {
  Sound("SE", "bell", 2.0);
  Sound("VOICE", "hello", 2.0);
  Sound("BGM", "theme", 2.0);
  sm().PlayBGM("Sounds/BGM/theme");
  sm().PlaySE(kBell);
  sm().PlayVoice("Sounds/VOICE/hello");
  for (SoundType type : {SoundType::BGM, SoundType::SE, SoundType::Voice}) sm().EnabledSound(type, false);
  EXPECT_FALSE(sm().bgmSource->mute());
  EXPECT_FALSE(sm().seSourceList[0].audioSource->mute());
  EXPECT_FALSE(sm().voiceSourceList[0].audioSource->mute());
  sm().UpdateMute();
  EXPECT_TRUE(sm().bgmSource->mute());
  EXPECT_TRUE(sm().seSourceList[0].audioSource->mute());
  EXPECT_TRUE(sm().voiceSourceList[0].audioSource->mute());
  EXPECT_FALSE(KemriStorageManager::Exists(KemriStorageFilename::Settings_Data)) << "switches alone are not stored";
}

TEST_F(SoundManagerTest, PlaySELoopKeepsOnePlayerPerPathUntilStopped) {
  Sound("SE", "tick", 0.1);
  AudioSource* loop = sm().PlaySELoop(kTick, 0.5f);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop());
  // A second request for a looping path returns the running player instead of layering another.
  EXPECT_EQ(sm().PlaySELoop(kTick, 1.0f), loop);
  h().Frames(30);  // several times its length: loops are not swept
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(sm().seLoopSourceDic.size(), 1u);
  // Stopping a path that is not looping does nothing.
  sm().StopSELoop("Sounds/SE/other");
  sm().StopSELoop(kTick);
  EXPECT_TRUE(sm().seLoopSourceDic.empty());
  // The stopped player is a component whose release is complete after the next frame.
  h().Frame();
  EXPECT_EQ(holder_->GetComponents<AudioSource>().size(), 0u);
}

// Stopping forgets entries without running their callbacks, in contrast to the sweep. Code that
// waits for an end callback is therefore not told about a stop.
TEST_F(SoundManagerTest, StopsForgetWithoutCallbacksAndStopAllFadeEndsSilent) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  Sound("VOICE", "hello", 2.0);
  Sound("BGM", "theme", 2.0);
  int callbacks = 0;
  auto count = [&callbacks] { ++callbacks; };
  sm().PlaySE(kBell, count);
  sm().PlayVoice("Sounds/VOICE/hello", count);
  sm().StopSE();
  sm().StopVoice();
  h().Frames(2);
  EXPECT_TRUE(sm().seSourceList.empty());
  EXPECT_TRUE(sm().voiceSourceList.empty());
  EXPECT_EQ(callbacks, 0);

  sm().PlayBGM("Sounds/BGM/theme");
  sm().PlaySE(kBell, count);
  sm().PlaySELoop(kTick);
  sm().PlayVoice("Sounds/VOICE/hello", count);
  sm().StopAllFade(0.5f);
  // Half of the 30-frame fade: everything still plays, the music at about 0.75 of its volume. The
  // next 20 frames go past the end, where the actual stop happens.
  h().Frames(15);
  EXPECT_TRUE(sm().bgmSource->isPlaying()) << "the fade comes first";
  EXPECT_LT(sm().bgmSource->volume(), 1.0f);
  h().Frames(20);
  EXPECT_FALSE(sm().bgmSource->isPlaying());
  EXPECT_EQ(sm().bgmSource->clip(), nullptr);
  EXPECT_TRUE(sm().bgmFilePath.empty());
  EXPECT_TRUE(sm().seSourceList.empty());
  EXPECT_TRUE(sm().seLoopSourceDic.empty());
  EXPECT_TRUE(sm().voiceSourceList.empty());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(sm().GetVolume(SoundType::BGM), 1.0f) << "channel volumes are untouched by fades";
  EXPECT_EQ(holder_->GetComponents<AudioSource>().size(), 1u) << "only the music player stays";
}

// ---- Music ----

TEST_F(SoundManagerTest, PlayBGMIsIgnoredWhileTheCurrentPathContainsTheRequest) {
  Sound("BGM", "theme", 2.0);
  Sound("BGM", "theme_fast", 2.0);
  struct Case {
    std::string request;
    bool plays;
  };
  const Case cases[] = {
      {"Sounds/BGM/theme", false}, {"theme", false},        {"BGM/the", false},
      {"", false},                 {"Sounds/BGM/theme_fast", true}, {"theme_fast", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("request \"" + c.request + "\"");
    // Needed to clear the current path: after the case that leaves Sounds/BGM/theme_fast playing,
    // the request for Sounds/BGM/theme below would be contained in it and ignored.
    sm().StopBGM();
    sm().PlayBGM("Sounds/BGM/theme", 0.5f);
    // Moves the music off 0, so that a restart can be told from music left alone.
    h().Frames(3);
    const float before = sm().bgmSource->time();
    sm().PlayBGM(c.request, 0.9f);
    if (c.plays) {
      // The path is kept as requested, not in its completed form.
      EXPECT_EQ(sm().bgmFilePath, c.request);
      EXPECT_EQ(sm().bgmSource->clip()->name(), "theme_fast");
      EXPECT_EQ(sm().bgmSource->time(), 0.0f);
      EXPECT_NEAR(sm().uniqueBGMVolume, 0.9f, 1e-6f);
    } else {
      EXPECT_EQ(sm().bgmFilePath, "Sounds/BGM/theme");
      EXPECT_EQ(sm().bgmSource->clip()->name(), "theme");
      EXPECT_EQ(sm().bgmSource->time(), before) << "the music goes on undisturbed";
      EXPECT_NEAR(sm().uniqueBGMVolume, 0.5f, 1e-6f);
    }
  }
}

TEST_F(SoundManagerTest, MusicPlaysTheSynthesisedLoopOnTheMusicGroup) {
  sm().ChangeVolumeBGM(0.5f);
  sm().PlayBGM("Sounds/BGM/bgm_main", 0.8f);
  ASSERT_TRUE(sm().bgmSource);
  ASSERT_TRUE(sm().bgmSource->clip()) << "the build synthesises Sounds/BGM/bgm_main.wav";
  AudioSource& music = *sm().bgmSource;
  EXPECT_GT(music.clip()->length(), 20.0f);
  EXPECT_TRUE(music.loop());
  EXPECT_EQ(music.outputAudioMixerGroup(), AudioGroup::BGM);
  EXPECT_NEAR(music.volume(), 0.4f, 1e-6f);
  const float length = music.clip()->length();
  // One second past the end puts a looping player about 1 s into its second pass.
  h().RunSeconds(length + 1.0);
  EXPECT_TRUE(music.isPlaying()) << "it loops past its end";
  EXPECT_LT(music.time(), 2.0f);
  EXPECT_EQ(holder_->GetComponents<AudioSource>().size(), 1u);

  // The same clip again changes nothing, not even by another path to it.
  const float at = music.time();
  // This overload takes a clip, so the comparison is by clip and not by path text.
  sm().PlayBGM(sm().LoadAudioClip("bgm_main", SoundType::BGM), 1.0f);
  EXPECT_EQ(music.time(), at);
  // The fever loop takes over through a fade.
  sm().ChangeFadeBGM("Sounds/BGM/bgm_fever", 1.0f);
  // The 1 s is split into 0.5 s out and 0.5 s in; 31 frames are just past the switch of clips.
  h().Frames(31);
  EXPECT_EQ(music.clip()->name(), "bgm_fever");
  h().Frames(31);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.volume(), 0.5f, 1e-5f) << "its own volume (1) × the channel's";
}

TEST_F(SoundManagerTest, ChangeFadeBGMFadesOutSwitchesAndFadesIn) {
  Sound("BGM", "a", 3.0);
  Sound("BGM", "b", 3.0);
  sm().ChangeFadeBGM("Sounds/BGM/a", 2.0f, 0.5f, false);
  ASSERT_TRUE(sm().bgmSource);
  EXPECT_EQ(sm().bgmSource->clip()->name(), "a") << "with nothing playing it starts at once";
  EXPECT_FALSE(sm().bgmSource->loop());
  EXPECT_NEAR(sm().bgmSource->volume(), 0.5f, 1e-6f);

  // Left to its default volume the call would end at 1, so the unchanged 0.5 shows that it was
  // ignored.
  sm().ChangeFadeBGM("a", 2.0f);  // the same music: ignored
  h().Frames(2);
  EXPECT_NEAR(sm().bgmSource->volume(), 0.5f, 1e-6f);

  sm().ChangeFadeBGM("Sounds/BGM/b", 2.0f, 1.0f, false);
  h().Frames(30);  // half of the 1 s fade-out
  EXPECT_EQ(sm().bgmSource->clip()->name(), "a");
  // Half-way, t is 0.5 and the fade-out factor is 1 - 0.25 = 0.75, which leaves 0.375 of the own
  // volume 0.5.
  EXPECT_NEAR(sm().bgmSource->volume(), 0.5f * (1.0f - 0.25f), 1e-3f);
  h().Frames(31);
  EXPECT_EQ(sm().bgmSource->clip()->name(), "b");
  EXPECT_FALSE(sm().bgmSource->loop()) << "the asked-for loop flag is kept";
  // The new clip starts from silence: a frame or so into its 1 s fade, t squared is still far
  // below 0.01.
  EXPECT_LT(sm().bgmSource->volume(), 0.01f);
  h().Frames(61);
  EXPECT_NEAR(sm().bgmSource->volume(), 1.0f, 1e-6f);
  EXPECT_EQ(sm().bgmFilePath, "Sounds/BGM/b");
}

TEST_F(SoundManagerTest, PauseResumeReplayAndGroupChangesOfTheMusic) {
  Sound("BGM", "theme", 3.0);
  // Without a music player every music operation does nothing.
  sm().PauseBGM();
  sm().UnPauseTimeBGM();
  sm().ReplayBGM();
  sm().StopBGM();
  sm().ChangeVolumeBGM(0.5f);
  sm().ChangeBGMAudioMixerGroup(AudioGroup::Voice);
  EXPECT_FALSE(sm().bgmSource);
  // The channel volume is remembered without a player and applies to the music started later.
  EXPECT_EQ(sm().bgmVolume, 0.5f);

  sm().PlayBGM("theme");
  AudioSource& music = *sm().bgmSource;
  h().Frames(60);
  // Unlike PauseBGM, this also notes the position, and UnPauseTimeBGM goes back to it whatever
  // happened to the player in between.
  sm().PauseTimeBGM();
  EXPECT_NEAR(sm().pauseTime, 1.0f, 0.02f);
  h().Frames(60);
  EXPECT_FALSE(music.isPlaying());
  music.SetTime(5.0f);  // something else moved it meanwhile
  sm().UnPauseTimeBGM();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), sm().pauseTime, 1e-4f);

  sm().PauseBGM();
  EXPECT_FALSE(music.isPlaying());
  sm().UnPauseBGM();
  EXPECT_TRUE(music.isPlaying());
  sm().ReplayBGM();
  EXPECT_EQ(music.time(), 0.0f);
  EXPECT_TRUE(music.isPlaying());

  sm().ChangeBGMAudioMixerGroup(AudioGroup::Voice);
  EXPECT_EQ(music.outputAudioMixerGroup(), AudioGroup::Voice);
  sm().ResetBGMAudioMixerGroup();
  EXPECT_EQ(music.outputAudioMixerGroup(), AudioGroup::BGM);
}

// The music is muted when its switch is off or its channel volume is 0. Raising the volume lifts
// just the second cause.
TEST_F(SoundManagerTest, MusicVolumeMutesAtZeroButNeverOverridesTheSwitch) {
  Sound("BGM", "theme", 3.0);
  sm().PlayBGM("theme", 0.5f);
  AudioSource& music = *sm().bgmSource;
  struct Step {
    bool enabled;
    float volume;
    bool muted;
  };
  const Step steps[] = {{true, 0.0f, true}, {true, 0.6f, false}, {false, 0.6f, true}, {false, 0.0f, true},
                        {true, 1.0f, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE("enabled " + std::to_string(s.enabled) + ", volume " + std::to_string(s.volume));
    sm().SaveEnabledBGM(s.enabled);
    // Comes after the switch on purpose: with the switch off, setting 0.6 must leave the player
    // muted although its volume becomes 0.3.
    sm().ChangeVolumeBGM(s.volume);
    EXPECT_EQ(music.mute(), s.muted);
    EXPECT_NEAR(music.volume(), 0.5f * s.volume, 1e-6f);
  }
  sm().SaveEnabledBGM(false);
  sm().ChangeVolumeUniqueBGM(0.2f);
  // The last step left the channel at 1, so the own factor 0.2 is the whole volume.
  EXPECT_NEAR(music.volume(), 0.2f, 1e-6f);
  EXPECT_TRUE(music.mute()) << "the music's own factor leaves the mute alone";
}

// ---- Fades ----

TEST_F(SoundManagerTest, FadesFollowTSquaredOnEveryPlayer) {
  Sound("BGM", "theme", 3.0);
  Sound("SE", "bell", 3.0);
  Sound("SE", "tick", 3.0);
  Sound("VOICE", "hello", 3.0);
  sm().ChangeVolumeBGM(0.8f);
  sm().ChangeVolumeSE(0.5f);
  sm().ChangeVolumeVoice(0.4f);
  sm().PlayBGM("theme", 0.5f);
  sm().PlaySE(kBell, 0, 0.6f);
  AudioSource* loop = sm().PlaySELoop(kTick, 0.2f);
  sm().PlayVoice("Sounds/VOICE/hello", 0, 0.5f);
  AudioSource* music = sm().bgmSource;
  AudioSource* se = sm().seSourceList[0].audioSource;
  AudioSource* voice = sm().voiceSourceList[0].audioSource;

  struct Fade {
    bool in;
    float (*factor)(float);
  };
  const Fade fades[] = {{true, [](float t) { return t * t; }}, {false, [](float t) { return 1.0f - t * t; }}};
  for (const Fade& fade : fades) {
    SCOPED_TRACE(fade.in ? "fade in" : "fade out");
    int done = 0;
    const float duration = 0.5f;  // 30 frames
    if (fade.in) {
      sm().FadeIn(duration, [&done] { ++done; });
    } else {
      sm().FadeOut(duration, [&done] { ++done; });
    }
    // The full volumes are channel times own: 0.8 x 0.5, 0.5 x 0.6, 0.5 x 0.2 and 0.4 x 0.5. A
    // failed ASSERT leaves this lambda, not the test.
    auto expectFactor = [&](float f, int frame) {
      ASSERT_NEAR(music->volume(), f * 0.4f, 1e-4f) << "frame " << frame;
      ASSERT_NEAR(se->volume(), f * 0.3f, 1e-4f) << "frame " << frame;
      ASSERT_NEAR(loop->volume(), f * 0.1f, 1e-4f) << "frame " << frame;
      ASSERT_NEAR(voice->volume(), f * 0.2f, 1e-4f) << "frame " << frame;
    };
    for (int frame = 0; frame < 30; ++frame) {
      // Checked before the frame runs, so at frame 0 the call itself must already have set the
      // starting volume.
      expectFactor(fade.factor(static_cast<float>(frame) / 30.0f), frame);
      EXPECT_EQ(done, 0) << "frame " << frame;
      h().Frame();
    }
    // The 30th step lands on t = 1 give or take the rounding of the summed steps.
    if (!done) h().Frame();
    EXPECT_EQ(done, 1);
    expectFactor(fade.factor(1.0f), 30);
    // Extra frames, to show that the finished fade does not report again.
    h().Frames(3);
    EXPECT_EQ(done, 1);
  }
  // Fades act on the players and leave the channel volumes, which later requests multiply by, as
  // they were.
  EXPECT_EQ(sm().bgmVolume, 0.8f);
  EXPECT_EQ(sm().seVolume, 0.5f);
  EXPECT_EQ(sm().voiceVolume, 0.4f);
}

// ---- Application pause ----

TEST_F(SoundManagerTest, AfterAResumeEffectsAreSilentAndVoicesCompleteFor20FramesThenSoundFadesIn) {
  Sound("BGM", "theme", 3.0);
  Sound("SE", "bell", 2.0);
  Sound("VOICE", "hello", 2.0);
  sm().PlayBGM("theme", 0.5f);
  AudioSource& music = *sm().bgmSource;
  h().Frames(5);

  h().engine().SetApplicationPaused(true);
  // isPause follows the application's state; isPausing lasts longer, until the wait after the
  // return is over.
  EXPECT_TRUE(sm().isPause);
  EXPECT_TRUE(sm().isPausing);
  EXPECT_EQ(music.volume(), 0.0f);
  EXPECT_TRUE(music.isPaused());
  h().Frames(10);
  h().engine().SetApplicationPaused(false);
  EXPECT_FALSE(sm().isPause);

  for (int frame = 0; frame < SoundManager::ResumeWaitFrames; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame) + " after the return");
    ASSERT_TRUE(sm().isPausing);
    sm().PlaySE(kBell);
    // The clip exists, so null here comes from the pause and not from a failed look-up.
    EXPECT_EQ(sm().PlaySELoop(kBell), nullptr);
    int done = 0;
    sm().PlayVoice("Sounds/VOICE/hello", [&done] { ++done; });
    // The voice is not played but its callback runs at once, so a sequence waiting for it goes on.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(sm().seSourceList.empty());
    EXPECT_TRUE(sm().voiceSourceList.empty());
    EXPECT_FALSE(music.isPlaying());
    h().Frame();
  }
  EXPECT_FALSE(sm().isPausing);
  EXPECT_TRUE(music.isPlaying());
  sm().PlaySE(kBell);
  EXPECT_EQ(sm().seSourceList.size(), 1u);
  EXPECT_LT(music.volume(), 0.01f);
  h().Frames(30);
  // At 30 of 60 frames the factor is 0.25, applied to the music's own volume of 0.5.
  EXPECT_NEAR(music.volume(), 0.5f * 0.25f, 2e-3f) << "half-way through the 1 s fade in";
  h().Frames(31);
  EXPECT_NEAR(music.volume(), 0.5f, 1e-6f);
}

// The pause handling depends on a music player. Without one the flags stay down, and an effect
// right after the return is heard instead of being dropped during the wait.
TEST_F(SoundManagerTest, PauseChangesNothingBeforeAnyMusic) {
  Sound("SE", "bell", 2.0);
  h().engine().SetApplicationPaused(true);
  h().engine().SetApplicationPaused(false);
  EXPECT_FALSE(sm().isPause);
  EXPECT_FALSE(sm().isPausing);
  sm().PlaySE(kBell);
  EXPECT_EQ(sm().seSourceList.size(), 1u);
}

// ---- Settings and the singleton ----

TEST_F(SoundManagerTest, SettingsPersistForTheNextManager) {
  // Defaults with no settings file.
  for (SoundType type : {SoundType::BGM, SoundType::SE, SoundType::Voice}) {
    EXPECT_TRUE(sm().IsEnabled(type));
    EXPECT_EQ(sm().GetVolume(type), 1.0f);
  }
  sm().SaveVolumeBGM(0.25f);
  sm().SaveVolumeSE(0.5f);
  sm().ChangeVolumeVoice(0.75f);
  // Takes no value and stores the 0.75 set just before.
  sm().SaveVolumeVoice();  // the current volume
  sm().ChangeVolumeSE(0.1f);  // changed, never stored
  sm().SaveEnabledBGM(false);
  sm().SaveEnabledSE(false);
  sm().EnabledSound(SoundType::Voice, false);  // in memory only

  // A new engine brings a new manager, which has to take its values from storage.
  StopEngine();
  StartEngine();
  EXPECT_EQ(sm().GetVolume(SoundType::BGM), 0.25f);
  EXPECT_EQ(sm().GetVolume(SoundType::SE), 0.5f);
  EXPECT_EQ(sm().GetVolume(SoundType::Voice), 0.75f);
  EXPECT_FALSE(sm().IsEnabled(SoundType::BGM));
  EXPECT_FALSE(sm().IsEnabled(SoundType::SE));
  EXPECT_TRUE(sm().IsEnabled(SoundType::Voice));
  // Three volumes and two switches; the voice switch and the effect volume of 0.1 left no trace.
  EXPECT_EQ(KemriStorageManager::Entries(KemriStorageFilename::Settings_Data).size(), 5u);
}

TEST_F(SoundManagerTest, HandEditedSettingsFallBackToUsableValues) {
  // The settings are read when a manager starts, so the file is written while none is running.
  StopEngine();
  data_.Write("Settings_Data.kemri",
              R"({"target":[{"tag":"VolumeSE","data":"{\"target\":[4.5]}"},)"
              R"({"tag":"VolumeBGM","data":"{\"target\":[-1]}"},)"
              R"({"tag":"EnabledSE","data":"{\"target\":[\"no\"]}"},)"
              R"({"tag":"VolumeVoice","data":"{\"target\":[0.3]}"}]})");
  StartEngine();
  // Out-of-range numbers are held to the nearest limit, 4.5 to 1 and -1 to 0, while the valid 0.3
  // passes unchanged.
  EXPECT_EQ(sm().seVolume, 1.0f);
  EXPECT_EQ(sm().bgmVolume, 0.0f);
  EXPECT_TRUE(sm().enabledSE) << "a value of the wrong type gives the default";
  EXPECT_NEAR(sm().voiceVolume, 0.3f, 1e-6f);

  StopEngine();
  // A file that cannot be parsed at all counts as having no settings.
  data_.Write("Settings_Data.kemri", "{ not json");
  StartEngine();
  EXPECT_EQ(sm().seVolume, 1.0f);
  EXPECT_TRUE(sm().enabledBGM);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndTheFirstServes) {
  Sound("SE", "bell", 2.0);
  LogCapture log;
  EXPECT_EQ(SoundManager::Instance(), manager_);
  auto* second = GameObject::Create("Another")->AddComponent<SoundManager>();
  // The surplus manager is gone once this frame has run.
  h().Frame();
  EXPECT_EQ(GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(SoundManager::Instance(), manager_);
  // Only addresses are compared, because the second manager has been destroyed and must not be
  // dereferenced.
  EXPECT_NE(static_cast<void*>(SoundManager::Instance()), static_cast<void*>(second));
  EXPECT_EQ(log.Count("is nothing"), 0);
  SoundManager::Instance()->PlaySE(kBell);
  EXPECT_EQ(manager_->seSourceList.size(), 1u);
}

}  // namespace
}  // namespace wobu::testing
