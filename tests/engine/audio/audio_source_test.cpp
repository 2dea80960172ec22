// Sources on the silent backend: how long sounds play, one-shots, stopping, looping, volume,
// roll-off, the listener, and sounds that outlive their callers.
#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/fast_forward.h"
#include "engine/core/log.h"

namespace hf::test {
namespace {

// Plays a line and, once the line's length has passed, notes whether its source still plays:
// the way the game's sound cycles and dolls wait out a clip.
struct LineReader : Component {
  AssetRef<AudioClip> line;
  std::vector<bool> still_playing;
  Sequence read() {
    AudioSource& source = *get_component<AudioSource>();
    source.play_one_shot(line);
    co_await wait(line->length());
    still_playing.push_back(source.is_playing());
  }
};
HF_COMPONENT(LineReader, "AudioTestLineReader")

TEST_F(AudioTest, AClipPlaysForExactlyItsLength) {
  struct Case {
    double length;
    int frames_playing;  // whole 1/60 s frames after the one it started in
  };
  for (Case c : {Case{0.5, 29}, Case{1.0, 59}, Case{0.01, 0}, Case{0.0, 0}}) {
    SCOPED_TRACE(c.length);
    AudioSource& s = speaker();
    s.clip = clip_of(c.length);
    s.play();
    EXPECT_TRUE(s.is_playing());  // even a clip of no length plays in the frame it starts
    frames(c.frames_playing);
    EXPECT_TRUE(s.is_playing());
    frames(1);
    EXPECT_FALSE(s.is_playing());
  }
}

TEST_F(AudioTest, WaitingOutALineFindsItFinished) {
  GameObject& o = engine.create_object("Reader");
  o.add_component<AudioSource>();
  auto& reader = o.add_component<LineReader>();
  reader.line = clip_of(0.75);
  reader.start_sequence(reader.read());
  frames(60);
  EXPECT_EQ(reader.still_playing, std::vector<bool>{false});
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndCountAsPlaying) {
  AudioSource& s = speaker();
  s.clip = clip_of(0.2);
  s.play();
  auto sting = clip_of(0.5, "sting");
  s.play_one_shot(sting);
  s.play_one_shot(sting);
  EXPECT_EQ(audio->mixer().voices().size(), 3u);
  frames(20);  // the main clip is over, the one-shots are not
  EXPECT_TRUE(s.is_playing());
  frames(10);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, PlayRestartsTheMainClipButLeavesOneShots) {
  AudioSource& s = speaker();
  s.clip = clip_of(0.5);
  s.play_one_shot(clip_of(0.5, "knock"));
  frames(15);
  s.play();
  s.play();
  EXPECT_EQ(audio->mixer().voices().size(), 2u);  // one main clip, one one-shot
  frames(29);
  EXPECT_TRUE(s.is_playing());  // the restarted clip has 1/60 s to go
  frames(1);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, StopSilencesTheClipAndEveryOneShot) {
  AudioSource& s = speaker();
  s.clip = clip_of(2);
  s.play();
  s.play_one_shot(clip_of(3, "a"));
  s.play_one_shot(clip_of(3, "b"));
  frames(5);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(audio->mixer().voices().empty());
}

TEST_F(AudioTest, SwappingOrClearingTheClipSilencesTheOnePlaying) {
  AudioSource& s = speaker();
  s.clip = clip_of(5, "follow");
  s.loop = true;
  s.play();
  s.play_one_shot(clip_of(1, "bark"));
  s.clip = {};
  frames(1);
  EXPECT_EQ(audio->mixer().voices().size(), 1u);  // the bark goes on
  s.clip = clip_of(5, "chase");
  frames(59);
  EXPECT_FALSE(s.is_playing());  // until play() is asked for, the new clip is silent
  s.play();
  EXPECT_TRUE(s.is_playing());
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStopped) {
  AudioSource& s = speaker();
  s.clip = clip_of(0.25);
  s.loop = true;
  s.play();
  frames(600);
  EXPECT_TRUE(s.is_playing());
  s.loop = false;  // the lap under way is the last
  frames(15);
  EXPECT_FALSE(s.is_playing());
  s.loop = true;
  s.play();
  s.stop();
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, PitchChangesHowLongAClipLasts) {
  AudioSource& s = speaker();
  s.clip = clip_of(1);
  s.pitch = 2;
  s.play();
  frames(29);
  EXPECT_TRUE(s.is_playing());
  frames(1);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, VolumeIsHeldWithinZeroToOne) {
  AudioSource& s = speaker();
  for (auto [set, held] : {std::pair{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}}) {
    s.set_volume(set);
    EXPECT_FLOAT_EQ(s.volume(), held) << set;
  }
  start(R"(
objects:
  - name: Loud
    components:
      - type: AudioSource
        volume: 2.5
)");
  EXPECT_FLOAT_EQ(engine.scene().find_path("Loud")->get_component<AudioSource>()->volume(), 1);
}

TEST_F(AudioTest, AOneShotIsAsLoudAsTheSourceVolumeTimesItsScale) {
  // A lock's clicks are heard only as loud as its source is turned up, even mid-click.
  AudioSource& s = speaker();
  auto click = clip_of(1, "click");
  s.set_volume(0.5f);
  s.play_one_shot(click, 0.6f);
  EXPECT_FLOAT_EQ(gain_of(click), 0.3f);
  s.set_volume(0);
  frames(1);
  EXPECT_FLOAT_EQ(gain_of(click), 0);
  s.set_volume(3);
  frames(1);
  EXPECT_FLOAT_EQ(gain_of(click), 0.6f);
}

TEST_F(AudioTest, SpatialSourcesRollOffLinearlyFromTheListener) {
  GameObject& camera = engine.create_object("Camera");
  camera.add_component<AudioListener>();
  camera.transform().set_position({10, 0, 0});
  struct Case {
    float distance;
    bool spatial;
    float gain;
  };
  for (Case c : {Case{0.5f, true, 1}, Case{1, true, 1}, Case{5.5f, true, 0.5f},
                 Case{10, true, 0}, Case{40, true, 0}, Case{40, false, 1}}) {
    SCOPED_TRACE(c.distance);
    AudioSource& s = speaker({10, 0, c.distance});
    s.spatial = c.spatial;
    s.max_distance = 10;
    s.clip = clip_of(5, "hum");
    s.play();
    frames(1);
    EXPECT_NEAR(gain_of(s.clip), c.gain, 1e-5);
    s.stop();
  }
}

TEST_F(AudioTest, SourcesFollowTheirObjects) {
  GameObject& camera = engine.create_object("Camera");
  camera.add_component<AudioListener>();
  AudioSource& s = speaker({0, 0, 2});
  s.spatial = true;
  s.clip = clip_of(5, "hum");
  s.play();
  s.transform().set_position({0, 0, 4});
  frames(1);
  EXPECT_EQ(audio->mixer().voices().begin()->second.mix.position, Vec3(0, 0, 4));
}

TEST_F(AudioTest, TheFirstEnabledListenerIsHeardThrough) {
  GameObject& first = engine.create_object("FirstCamera");
  first.transform().set_position({1, 0, 0});
  auto& first_ears = first.add_component<AudioListener>();
  GameObject& second = engine.create_object("SecondCamera");
  second.transform().set_position({2, 0, 0});
  second.add_component<AudioListener>();
  frames(1);
  EXPECT_EQ(audio->mixer().listener().position, Vec3(1, 0, 0));
  first_ears.set_enabled(false);
  frames(1);
  EXPECT_EQ(audio->mixer().listener().position, Vec3(2, 0, 0));
}

TEST_F(AudioTest, DopplerRaisesAnApproachingSoundAndLowersALeavingOne) {
  Vec3 ear{0, 0, 0}, still{0, 0, 0}, there{0, 0, 10};
  EXPECT_GT(doppler_shift(ear, still, there, {0, 0, -20}, 1), 1.05f);
  EXPECT_LT(doppler_shift(ear, still, there, {0, 0, 20}, 1), 0.95f);
  EXPECT_FLOAT_EQ(doppler_shift(ear, still, there, {0, 0, -20}, 0), 1);
  // A teleport is not a shriek.
  EXPECT_LE(doppler_shift(ear, still, there, {0, 0, -1e6f}, 1), 2.0f);
}

TEST_F(AudioTest, ASwitchedOffSourceIsSilentAndCannotPlay) {
  AudioSource& s = speaker();
  s.clip = clip_of(2);
  s.play();
  s.object().set_active(false);
  EXPECT_FALSE(s.is_playing());
  LogCapture log;
  s.play();
  s.play_one_shot(s.clip);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(log.count(LogLevel::warning), 2);
  EXPECT_TRUE(log.contains(LogLevel::warning, "Speaker"));
}

TEST_F(AudioTest, PlayOnAwakePlaysTheClipWhenTheSourceComesOn) {
  write_tone(content.path() / "sounds/hum.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 8000);
  start(R"(
objects:
  - name: Radio
    active: false
    components:
      - type: AudioSource
        clip: sounds/hum.wav
      - type: AudioSource
        clip: sounds/hum.wav
        play_on_awake: false
)");
  GameObject& radio = *engine.scene().find_path("Radio");
  auto sources = radio.get_components<AudioSource>();
  EXPECT_FALSE(sources[0]->is_playing());
  radio.set_active(true);
  EXPECT_TRUE(sources[0]->is_playing());
  EXPECT_FALSE(sources[1]->is_playing());
}

TEST_F(AudioTest, ASoundAtAPointOutlivesItsCaller) {
  AudioSource& s = speaker({0.5f, 0, 0});
  auto death = clip_of(1, "death");
  play_clip_at_point(death, s.transform().position(), 0.7f);
  destroy(s.object());
  frames(1);
  EXPECT_FALSE(engine.scene().find_path("Speaker"));
  EXPECT_FLOAT_EQ(gain_of(death), 0.7f);  // close to the point, at the volume asked for
  frames(58);
  EXPECT_NE(gain_of(death), -1);
  frames(1);
  EXPECT_EQ(gain_of(death), -1);
}

TEST_F(AudioTest, ASceneChangeSilencesEverything) {
  AudioSource& s = speaker();
  s.clip = clip_of(10);
  s.loop = true;
  s.play();
  play_clip_at_point(clip_of(10), {0, 0, 0});
  engine.start_scene(std::make_unique<Scene>("next"));
  EXPECT_TRUE(audio->mixer().voices().empty());
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// Every voice is as loud as its group's volume times the master volume allow, and a
// fast-forward silences them all without stopping any.
TEST_F(AudioTest, GroupAndMasterVolumesScaleEveryVoiceAndAFastForwardMutesThem) {
  auto effect = clip_of(5, "effect"), music = clip_of(5, "music");
  AudioSource& a = speaker();
  a.clip = effect;
  a.set_volume(0.8f);
  AudioSource& b = speaker();
  b.clip = music;
  b.group = SoundGroup::music;
  a.play();
  b.play();
  frames(1);
  EXPECT_FLOAT_EQ(gain_of(effect), 0.8f);
  EXPECT_FLOAT_EQ(gain_of(music), 1);
  audio->mixer().set_master_volume(0.5f);
  audio->mixer().set_group_volume(SoundGroup::music, 0.2f);
  frames(1);
  EXPECT_FLOAT_EQ(gain_of(effect), 0.4f);
  EXPECT_FLOAT_EQ(gain_of(music), 0.1f);
  FastForward::start([] { return false; });
  frames(1);
  EXPECT_EQ(gain_of(effect), 0);
  EXPECT_TRUE(a.is_playing());
  FastForward::stop();
  frames(1);
  EXPECT_FLOAT_EQ(gain_of(effect), 0.4f);
}

}  // namespace
}  // namespace hf::test
