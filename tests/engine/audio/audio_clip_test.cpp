// Decoding sound files into clips, and the clip loader behind scene files' asset paths.
#include "audio_fixture.h"
#include "engine/core/assets.h"

#include <fstream>
#include <functional>

namespace hf::test {
namespace {

// Each row is written with write_tone and loaded back. The lengths come out as 0.1 s, 2 s, 0.25 s
// and 0.5 s, so a mix-up of frames with samples would show in the stereo rows, where the two
// counts differ by a factor of two.
TEST(AudioClip, DecodesEveryFormatTheGameShips) {
  TempFolder folder;
  struct Case {
    const char* file;
    int format;
    int rate;
    int channels;
    int frames;
    bool lossless;
  };
  for (Case c : {Case{"click.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 4410, true},
                 Case{"wind.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 22050, 2, 44100, true},
                 Case{"creak.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 12000, true},
                 Case{"caw.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, 22050, false}}) {
    SCOPED_TRACE(c.file);
    write_tone(folder.path() / c.file, c.format, c.rate, c.channels, c.frames, 441, 0.5);
    std::string error;
    auto clip = AudioClip::load(folder.path() / c.file, error);
    ASSERT_TRUE(clip) << error;
    // The clip's name is the file name without folder or extension, so "click.wav" loads as
    // "click".
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->sample_rate(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frames(), static_cast<std::size_t>(c.frames));
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
    // A quarter of the way into the first 441 Hz cycle the tone is at its crest of 0.5.
    int crest = c.rate / 441 / 4;
    // Samples are interleaved, so the frame number times the channel count gives the first channel
    // of that frame. Dividing by 32768 brings the 16-bit value back to the -1 to 1 range the tone
    // was written in.
    float value = clip->samples()[static_cast<std::size_t>(crest * c.channels)] / 32768.0f;
    // Vorbis does not keep sample values, so the ogg row is held only to its name, rate, channels
    // and frame count. The 0.01 margin covers the whole-number division for the crest: at 22050 Hz
    // it gives frame 12 rather than 12.5, where the tone is about 0.499.
    if (c.lossless) {
      EXPECT_NEAR(value, 0.5f, 0.01f);
    }
  }
}

TEST(AudioClip, SixteenBitFilesKeepEverySampleExactly) {
  TempFolder folder;
  // Both ends of the 16-bit range, the values next to zero and zero itself: the places where a
  // detour through floating point would clip or round.
  const std::vector<std::int16_t> written{32767, -32768, 1, -1, 12345, -20000, 0, 16384};
  for (int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16}) {
    SCOPED_TRACE(format);
    auto file = folder.path() / (format & SF_FORMAT_FLAC ? "edge.flac" : "edge.wav");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = format;
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    // The count is in frames, not samples: eight values over two channels make four frames.
    sf_writef_short(sf, written.data(), static_cast<sf_count_t>(written.size() / 2));
    sf_close(sf);
    std::string error;
    auto clip = AudioClip::load(file, error);
    ASSERT_TRUE(clip) << error;
    // Whole vectors are compared with no margin, so a dropped frame, swapped channels or a value
    // off by one fails.
    EXPECT_EQ(clip->samples(), written);
  }
}

TEST(AudioClip, WithoutDecodingAClipKnowsItsFormatAndLengthAndHoldsNoSamples) {
  TempFolder folder;
  write_tone(folder.path() / "hum.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 11025);
  AudioClip::set_decoding(false);
  std::string error;
  auto clip = AudioClip::load(folder.path() / "hum.wav", error);
  // The switch is static and shared by every later load, so it goes back on before the assertion
  // below, which would leave the test at once on failure.
  AudioClip::set_decoding(true);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sample_rate(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 11025u);
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_TRUE(clip->samples().empty());
  EXPECT_FALSE(AudioClip::load(folder.path() / "missing.wav", error));  // still checked
}

// A device's copy lets the clip's samples go; another device gets them decoded from the file
// again, the same sound, or a fault naming the file once it is no longer that sound.
TEST(AudioClip, SamplesLetGoComeBackFromTheFileAsTheSameSound) {
  TempFolder folder;
  auto file = folder.path() / "drip.wav";
  write_tone(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 2, 800);
  std::string error;
  auto decoded = AudioClip::load(file, error);
  ASSERT_TRUE(decoded) << error;
  // A copy, because the clip's own samples are emptied on the next line and this is what both
  // clips are compared with later.
  const std::vector<std::int16_t> original = decoded->samples();
  decoded->let_go_of_samples();
  EXPECT_TRUE(decoded->samples().empty());
  EXPECT_EQ(decoded->frames(), 800u);  // the clip still knows what it is
  AudioClip::set_decoding(false);
  auto header_only = AudioClip::load(file, error);
  AudioClip::set_decoding(true);
  ASSERT_TRUE(header_only) << error;
  // Two ways to have no samples: one clip decoded them and let them go, the other was loaded from
  // its header alone. Both must end with the same data.
  for (const auto& clip : {decoded, header_only}) {
    ASSERT_TRUE(clip->bring_back_samples(error)) << error;
    EXPECT_EQ(clip->samples(), original);
  }

  AudioClip made("made", 8000, 1, std::vector<std::int16_t>(10, 7));
  made.let_go_of_samples();  // nothing to decode it from: it keeps them
  EXPECT_EQ(made.samples().size(), 10u);

  struct Fault {
    const char* what;
    std::function<void()> change;
    const char* says;
  };
  // The order matters because both changes act on the same file. The rewrite keeps the rate and
  // the 800 frames and only goes from two channels to one, so the channel count alone must give it
  // away. The removal then takes the rewritten file.
  for (const Fault& f : {Fault{"rewritten", [&] { write_tone(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 800); },
                               "no longer the sound it was"},
                         Fault{"removed", [&] { std::filesystem::remove(file); }, "not a sound file"}}) {
    SCOPED_TRACE(f.what);
    f.change();
    // The loop above left this clip with its samples, so they are let go again to make it depend
    // on the changed file.
    decoded->let_go_of_samples();
    // Cleared so that the text checked below can only come from this call.
    error.clear();
    EXPECT_FALSE(decoded->bring_back_samples(error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(f.says), std::string::npos) << error;
    // A refused reload leaves the clip empty and does not hand over the mono data now in the file.
    EXPECT_TRUE(decoded->samples().empty());
  }
}

TEST(AudioClip, FilesThatAreNotMonoOrStereoSoundsAreRefusedByName) {
  TempFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the load.
  std::ofstream(folder.path() / "note.wav") << "not a sound at all";
  // A well-formed sound file, refused for its four channels and not for failing to open.
  write_tone(folder.path() / "surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 4, 100);
  struct Case {
    const char* file;
    const char* says;
  };
  for (Case c : {Case{"note.wav", "not a sound file"}, Case{"surround.wav", "4 channels"},
                 Case{"missing.wav", "not a sound file"}}) {
    std::string error;
    EXPECT_FALSE(AudioClip::load(folder.path() / c.file, error));
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(AudioClip, ScenesNameClipsByTheirPathUnderContent) {
  TempFolder content;
  write_tone(content.path() / "sounds/knock.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1,
             44100);
  // The asset root belongs to a shared instance, so this redirects asset loads outside this test
  // too, until the last line sets it to the content folder again.
  Assets::instance().set_root(content.path());
  std::string error;
  auto clip = Assets::instance().load<AudioClip>("sounds/knock.wav", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_DOUBLE_EQ(clip->length(), 1.0);
  // Compares the handles and not the sounds: a second load of the same path must give the very
  // same clip.
  EXPECT_EQ(clip, Assets::instance().load<AudioClip>("sounds/knock.wav"));  // loaded once
  EXPECT_FALSE(Assets::instance().load<AudioClip>("sounds/none.wav", &error));
  EXPECT_NE(error.find("sounds/none.wav"), std::string::npos);
  Assets::instance().set_root(HUSHFALL_CONTENT_DIR);
}

}  // namespace
}  // namespace hf::test
