#include <gtest/gtest.h>

#include "AudioTestSupport.h"

// The SDL_mixer path, on SDL's "dummy" driver: it consumes audio in real time with no sound
// card. Clips here are long, so nothing these tests look at can end while they run.
namespace wobu::testing {
namespace {

class AudioMixerTest : public AudioTest {
 protected:
  AudioMixerTest() : AudioTest({AudioDeviceKind::Auto, "dummy"}) {}
  void SetUp() override {
    AudioTest::SetUp();
    if (audio_->isNullDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
};

TEST(AudioDeviceFallbackTest, NoSoundDeviceMeansTheNullDeviceAndOneInfoLine) {
  LogCapture log;
  Harness h;
  auto* audio = h.engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Auto, "no-such-driver"}));
  EXPECT_TRUE(audio->isNullDevice());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
  EXPECT_NE(log.Lines()[0].text.find("null device"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(AudioMixerTest, StateIsReadFromTheMixerChannels) {
  EXPECT_NE(audio_->deviceDescription().find("dummy"), std::string::npos);
  auto clip = Clip("long", 20.0);
  ASSERT_TRUE(clip);
  AudioSource* source = Source(clip);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->outputVolume(), 1.0f, 1e-6f);

  // The channel's volume is the source's times the group's, in the mixer's 128 steps.
  source->SetVolume(0.5f);
  audio_->SetGroupVolume(AudioGroup::SE, 0.5f);
  EXPECT_NEAR(source->outputVolume(), 0.25f, 1.0f / 128);
  audio_->SetGroupMute(AudioGroup::SE, true);
  EXPECT_EQ(source->outputVolume(), 0.0f);
  audio_->SetGroupMute(AudioGroup::SE, false);

  h().RunSeconds(1.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  source->Pause();
  h().RunSeconds(1.0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());

  // Pitch, loop and seeks restart the channel where the source is; it keeps sounding.
  source->SetPitch(1.5f);
  source->SetLoop(true);
  source->SetTime(12.0f);
  h().Frame();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 12.0f + 1.5f * delta(), 1e-3f);
  EXPECT_NEAR(source->outputVolume(), 0.25f, 1.0f / 128);

  source->Stop();
  h().Frame();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio_->voiceCount(), 0);
}

TEST_F(AudioMixerTest, MoreVoicesThanChannelsAllPlay) {
  auto clip = Clip("long", 20.0);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    sources.push_back(Source(clip, "Player" + std::to_string(i)));
    sources.back()->Play();
  }
  h().Frame();
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio_->voiceCount(), 40);
  // Every one holds its own channel: halting one leaves the others sounding.
  sources[3]->Stop();
  h().Frame();
  EXPECT_EQ(audio_->voiceCount(), 39);
}

}  // namespace
}  // namespace wobu::testing

namespace wobu::testing {
namespace {

class AudioOpenedLaterTest : public AudioTest {
 protected:
  AudioOpenedLaterTest() : AudioTest({AudioDeviceKind::Auto, "dummy", true}) {}
};

// Opened in the background: the first frame never waits, sounds keep their time silently and
// go on on the device from where they are once it is open.
TEST_F(AudioOpenedLaterTest, SoundsStartedBeforeTheDeviceIsOpenGoOnFromWhereTheyAre) {
  EXPECT_TRUE(audio_->isNullDevice()) << "nothing is opened before the first frame";
  auto clip = Clip("long", 20.0);
  ASSERT_TRUE(clip);
  AudioSource* music = Source(clip, "Music");
  music->SetLoop(true);
  music->Play();
  h().Frame();  // the first frame
  EXPECT_TRUE(music->isPlaying());
  h().RunSeconds(0.5);
  audio_->FinishOpening();
  if (audio_->isNullDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_NE(audio_->deviceDescription().find("dummy"), std::string::npos);
  EXPECT_TRUE(music->isPlaying());
  const float at = music->time();
  EXPECT_GT(at, 0.45f);
  h().Frame();
  EXPECT_TRUE(music->isPlaying()) << "sounding on the mixer now";
  EXPECT_NEAR(music->time(), at + delta(), 1e-3f);
  // A clip loaded before the device opened plays on it too.
  AudioSource* effect = Source(clip, "Effect");
  effect->Play();
  h().Frame();
  EXPECT_TRUE(effect->isPlaying());
}

TEST(AudioOpenedLaterQuitTest, AnEngineEndingBeforeTheDeviceIsOpenWaitsForItAndCloses) {
  Harness h;
  h.engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Auto, "dummy", true}));
  h.Frames(2);  // the opening has begun; the engine goes at once
}

}  // namespace
}  // namespace wobu::testing
