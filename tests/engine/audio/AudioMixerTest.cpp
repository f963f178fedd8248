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
