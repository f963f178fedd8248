/*
 * Writes small WAV and Ogg files byte by byte, loads them as clips and checks the length, rate and
 * channels read from them. The Ogg helpers produce just enough page layout and Vorbis header for
 * that, with no real audio inside. Other tests cover caching and failure: a bad or missing clip
 * gives null and a single warning, and a source without a clip stays silent.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/base/Log.h"

namespace wobu::testing {
namespace {

using AudioClipTest = AudioTest;

// An Ogg page: header, one segment per packet (packets under 255 bytes), payload. The checksum
// is left zero: only the page layout is read without a decoder.
void OggPage(std::vector<uint8_t>& out, uint64_t granule, uint32_t serial, uint32_t sequence,
             const std::vector<uint8_t>& packet) {
  for (char c : std::string("OggS")) out.push_back(static_cast<uint8_t>(c));
  out.push_back(0);
  // Page flags: 2 begins a stream and 4 ends it. The helper therefore suits streams of one or two
  // pages, with no plain page in between.
  out.push_back(sequence == 0 ? 2 : 4);
  PutLe(out, granule, 8);
  PutLe(out, serial, 4);
  PutLe(out, sequence, 4);
  PutLe(out, 0, 4);
  // One segment, whose size is the single byte that follows. A packet of 255 bytes or more would
  // need further segments.
  out.push_back(1);
  out.push_back(static_cast<uint8_t>(packet.size()));
  out.insert(out.end(), packet.begin(), packet.end());
}

std::vector<uint8_t> VorbisHeader(int channels, uint32_t rate) {
  std::vector<uint8_t> p = {1};
  for (char c : std::string("vorbis")) p.push_back(static_cast<uint8_t>(c));
  PutLe(p, 0, 4);
  p.push_back(static_cast<uint8_t>(channels));
  PutLe(p, rate, 4);
  // Type, name, version, channels and rate fill 16 bytes; the other 14, which hold bitrates, block
  // sizes and the framing bit, stay zero to reach the fixed 30.
  p.resize(30, 0);
  return p;
}

TEST_F(AudioClipTest, LoadsByAssetPathWithOrWithoutExtensionOnceForAllCallers) {
  WriteBytes(folder_.path() / "Sounds/SE/combo_01.wav", MakeWav(0.2, 22050, 2));
  auto clip = AudioClip::Load("Sounds/SE/combo_01");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "combo_01");
  EXPECT_EQ(clip->path(), "Sounds/SE/combo_01");
  EXPECT_NEAR(clip->length(), 0.2f, 1e-6f);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(AudioClip::Load("Sounds/SE/combo_01"), clip);
  // The name with its extension must lead to the same cached object, not to a second copy.
  EXPECT_EQ(AudioClip::Load("Sounds/SE/combo_01.wav"), clip);
  // Deleting the file later does not matter: the clip is cached.
  std::filesystem::remove(folder_.path() / "Sounds/SE/combo_01.wav");
  EXPECT_EQ(AudioClip::Load("Sounds/SE/combo_01"), clip);
}

TEST_F(AudioClipTest, OggLengthComesFromItsLastPage) {
  std::vector<uint8_t> ogg;
  OggPage(ogg, 0, 77, 0, VorbisHeader(2, 48000));
  // The position counts samples, so 72000 at 48000 Hz makes 1.5 s. The payload is filler that is
  // never decoded.
  OggPage(ogg, 48000 * 3 / 2, 77, 1, std::vector<uint8_t>(40, 0x55));
  OggPage(ogg, ~uint64_t{0}, 99, 0, std::vector<uint8_t>(10, 0));  // another stream's page is not ours
  WriteBytes(folder_.path() / "Sounds/BGM/theme.ogg", ogg);
  auto clip = AudioClip::Load("Sounds/BGM/theme");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->format(), AudioFileFormat::Ogg);
  EXPECT_NEAR(clip->length(), 1.5f, 1e-6f);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_EQ(clip->channels(), 2);
}

TEST_F(AudioClipTest, MissingClipLogsOnceAndTheGameGoesOnSilently) {
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load("Sounds/SE/nope"));
  EXPECT_FALSE(AudioClip::Load("Sounds/SE/nope"));
  EXPECT_FALSE(AudioClip::Load(""));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/SE/nope"), 1);
  // One line is for the missing clip, asked for twice, and the other for the empty path.
  EXPECT_EQ(log.Lines().size(), 2u);

  // With no clip to play, each of these calls must do nothing, and the count at the end shows that
  // they add no log lines either.
  AudioSource* source = Source(AudioClip::Load("Sounds/SE/nope"));
  source->Play();
  source->PlayOneShot(nullptr);
  source->Pause();
  source->UnPause();
  source->SetTime(1.0f);
  h().Frames(3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(audio_->voiceCount(), 0);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AudioClipTest, BrokenFilesLogOneLineEachAndStaySilent) {
  std::vector<uint8_t> riffOnly = MakeWav(0.1);
  riffOnly.resize(20);
  std::vector<uint8_t> opus;
  std::vector<uint8_t> opusHead = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0x80, 0xbb, 0, 0, 0, 0, 0};
  OggPage(opus, 0, 5, 0, opusHead);
  std::vector<uint8_t> noEnd;
  // A position with all bits set means that no packet ends on the page, so this stream never says
  // how long it is.
  OggPage(noEnd, ~uint64_t{0}, 6, 0, VorbisHeader(1, 44100));
  std::vector<uint8_t> badRate;
  // A rate of zero leaves no way to turn the position of 100 samples into seconds.
  OggPage(badRate, 0, 7, 0, VorbisHeader(1, 0));
  OggPage(badRate, 100, 7, 1, std::vector<uint8_t>(4, 0));
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}},
      {"empty.ogg", {}},
      {"riff_only.wav", riffOnly},
      {"opus.ogg", opus},
      {"no_end.ogg", noEnd},
      {"bad_rate.ogg", badRate},
  };
  for (const auto& [file, bytes] : cases) {
    SCOPED_TRACE(file);
    WriteBytes(folder_.path() / "Sounds" / file, bytes);
    // A new capture for each file, so the single line counted below covers both loads of that file
    // and nothing else.
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load(std::string("Sounds/") + file));
    EXPECT_FALSE(AudioClip::Load(std::string("Sounds/") + file));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(file), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("broken"), std::string::npos) << log.Lines()[0].text;
  }
}

}  // namespace
}  // namespace wobu::testing
