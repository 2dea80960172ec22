// Ravens: the perched loops, one step a clip and never less than a frame a step, and the
// take-offs that end by removing their paths.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "scares/woron.h"
#include "scares/woron_off.h"
#include "scares/woron_zad.h"
#include "scares/woron_zad_up.h"
#include "support/harness.h"
#include "voice_log.h"

namespace {

using hf::testing::Harness;

// Only the name and the length are set, which is all these tests time and recognise clips by.
std::shared_ptr<hf::AnimationClip> make_clip(const std::string& name, float length) {
  auto c = std::make_shared<hf::AnimationClip>();
  c->name = name;
  c->length = length;
  return c;
}
hf::AssetRef<hf::AnimationClip> clip_ref(const std::shared_ptr<hf::AnimationClip>& c) { return {c->name, c}; }

// Which clip each bird starts, frame by frame: a clip shows once each time it is played.
class ClipLog {
 public:
  // `names` are the clips to watch for; a playing clip that is not among them counts as nothing
  // playing.
  ClipLog(Harness& h, std::vector<std::string> names) : h_(h), names_(std::move(names)) {}
  void run(double seconds, const std::vector<std::string>& birds) {
    // Seconds become frames at 60 a second, and the added 0.5 rounds to the nearest: 3.1 s is 186
    // frames and 1.45 s is 87.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      h_.frames(1);
      ++frame_;
      for (const std::string& b : birds) {
        // The bird is looked up anew each frame because a take-off may remove it. It then counts
        // as playing nothing, and what was logged before stays.
        hf::GameObject* o = h_.find(b);
        auto* anim = o ? o->get_component<hf::Animation>() : nullptr;
        std::string now;
        float t = 0;
        // If several watched clips play at once, the one latest in `names` is taken.
        for (const std::string& n : names_)
          if (anim && anim->is_playing(n)) now = n, t = anim->time();
        auto& seen = log_[b];
        // A start is either a change of clip or the same clip with its time gone backwards, which
        // is how a replay without a pause shows.
        if (!now.empty() && (last_[b] != now || t < last_time_[b])) {
          seen.push_back(now);
          frames_[b].push_back(frame_);
        }
        // Stored even when nothing plays, so the same clip after a rest counts as a new start.
        last_[b] = now;
        last_time_[b] = t;
      }
    }
  }
  // A bird that was never logged gets an empty list, not an error.
  const std::vector<std::string>& of(const std::string& bird) { return log_[bird]; }
  // The frames in which they started, counted from the log's start.
  const std::vector<int>& frames_of(const std::string& bird) { return frames_[bird]; }

 private:
  Harness& h_;
  std::vector<std::string> names_;
  std::map<std::string, std::vector<std::string>> log_;
  std::map<std::string, std::string> last_;
  std::map<std::string, float> last_time_;
  std::map<std::string, std::vector<int>> frames_;
  int frame_ = 0;
};

// Both components drive Bird2, so a test leaves just one of them on. WoronZad starts disabled so
// that its clips can be filled in before it runs.
const char* const kPerch = R"(
objects:
  - name: Bird1
    components: [{type: Animation, play_automatically: false}]
  - name: Bird2
    components: [{type: Animation, play_automatically: false}]
  - name: Caw
    components: [{type: AudioSource, play_on_awake: false}]
  - name: Perch
    components:
      - {type: Woron, Woron: Bird1, Woron2: Bird2}
      - {type: WoronZad, Woron: Bird2, Sound: Caw, SaundOpen: sounds/raven_caw.wav, enabled: false}
)";

// A blink of length 0 passes at the next frame: it ends within its frame, and still the
// loop gives it that frame, so each pass is the shuffle's 30 frames and one more; bird 2
// also rests 2.18 s a pass.
TEST(Woron, TwoBirdsLoopTheirIdlesAndALengthZeroClipTakesOneFrame) {
  Harness h;
  h.start_text(kPerch);
  auto blink = make_clip("blink", 0), shuffle = make_clip("shuffle", 0.5f);
  for (const char* b : {"Bird1", "Bird2"}) {
    h.find(b)->get_component<hf::Animation>()->add_clip(blink);
    h.find(b)->get_component<hf::Animation>()->add_clip(shuffle);
  }
  auto& woron = *h.find("Perch")->get_component<game::Woron>();
  woron.WorAnimIdle = clip_ref(blink);
  woron.WorAnimIdle2 = clip_ref(shuffle);
  ClipLog clips(h, {"blink", "shuffle"});
  clips.run(3.1, {"Bird1", "Bird2"});
  auto spacing = [&](const char* bird) {
    std::vector<int> gaps;
    const auto& f = clips.frames_of(bird);
    for (size_t i = 1; i < f.size(); ++i) gaps.push_back(f[i] - f[i - 1]);
    return gaps;
  };
  // The log sees the shuffles alone: a blink caught playing would split each gap into 30 and 1.
  // Six starts fit in the 186 frames, which makes five gaps.
  EXPECT_EQ(spacing("Bird1"), (std::vector<int>{31, 31, 31, 31, 31}));
  // 30 frames of shuffle, one of blink, 2.18 s (131 frames) of rest.
  EXPECT_EQ(spacing("Bird2"), (std::vector<int>{162}));
}

TEST(WoronZad, CawsAtSixTenthsAfterEachPass) {
  Harness h;
  h.start_text(kPerch);
  // Woron would play its own clips on Bird2 and upset the timing.
  h.find("Perch")->get_component<game::Woron>()->set_enabled(false);
  auto blink = make_clip("blink", 0.25f), shuffle = make_clip("shuffle", 0.5f);
  h.find("Bird2")->get_component<hf::Animation>()->add_clip(blink);
  h.find("Bird2")->get_component<hf::Animation>()->add_clip(shuffle);
  auto& zad = *h.find("Perch")->get_component<game::WoronZad>();
  zad.WorAnimIdle = clip_ref(blink);
  zad.WorAnimIdle2 = clip_ref(shuffle);
  // Switched on last, once both clips are in place.
  zad.set_enabled(true);
  scares_test::VoiceLog voices(h);
  ClipLog clips(h, {"blink", "shuffle"});
  voices.run(0.7);
  EXPECT_TRUE(voices.played().empty());
  voices.run(0.2);  // idle 2 and idle over at 0.75 s
  EXPECT_EQ(voices.played(), (std::vector<std::string>{"raven_caw"}));
  EXPECT_FLOAT_EQ(h.find("Caw")->get_component<hf::AudioSource>()->volume(), 0.6f);
  // The second caw is due at about 0.75 + 2.18 + 0.75 = 3.68 s. This run stops at 3.6 s, just
  // short of it, and the next one at 3.8 s, just past it.
  voices.run(2.7);  // the next pass: 2.18 s rest, then 0.75 s of clips
  EXPECT_EQ(voices.count("raven_caw"), 1);
  voices.run(0.2);
  EXPECT_EQ(voices.count("raven_caw"), 2);
}

// A printf format: %s takes the component's type and its fields. Each bird is a child of its path,
// so removing the path takes the bird with it.
const char* const kTakeOff = R"(
objects:
  - name: Path1
    components: [{type: Animation, play_automatically: false}]
    children:
      - name: Bird1
        components: [{type: Animation, play_automatically: false}]
  - name: Path2
    components: [{type: Animation, play_automatically: false}]
    children:
      - name: Bird2
        components: [{type: Animation, play_automatically: false}]
  - name: Cry
    components: [{type: AudioSource, play_on_awake: false}]
  - name: Off
    components:
      - {type: %s}
)";

// Clips for a take-off: 0.5 s of `up`, then the path's 1 s, so a flight ends at 1.5 s. `long_path`
// would last until 3.5 s.
struct Flight {
  std::shared_ptr<hf::AnimationClip> up = make_clip("up", 0.5f), fly = make_clip("fly", 0.25f),
                                     path = make_clip("path", 1), long_path = make_clip("long_path", 3);
  // The birds get just `up` and `fly`. The path clips reach the component through its own RUTAnim
  // fields.
  void give(Harness& h) {
    for (const char* b : {"Path1/Bird1", "Path2/Bird2"})
      for (auto& c : {up, fly}) h.find(b)->get_component<hf::Animation>()->add_clip(c);
  }
};

// The second path is longer than the first: it is cut off when the first ends.
TEST(WoronOff, BothBirdsTakeOffFlyAndTheirPathsGoWhenTheFirstPathEnds) {
  Harness h;
  char scene[2048];
  std::snprintf(scene, sizeof scene, kTakeOff, "WoronOff, Woron: Path1/Bird1, WoronRUT: Path1, Woron2: Path2/Bird2, WoronRUT2: Path2");
  h.start_text(scene);
  Flight f;
  f.give(h);
  auto& off = *h.find("Off")->get_component<game::WoronOff>();
  off.WorAnimWzlet = clip_ref(f.up);
  off.WorAnimFliy = clip_ref(f.fly);
  off.RUTAnim = clip_ref(f.path);
  off.RUTAnim2 = clip_ref(f.long_path);
  ClipLog clips(h, {"up", "fly", "path", "long_path"});
  // Stops just before the 1.5 s end, while both paths still exist. The log has to cover the
  // take-off from its first frame to see `up` start.
  clips.run(1.45, {"Path1/Bird1", "Path2/Bird2", "Path1", "Path2"});
  // `fly` is listed once although it lasts 0.25 s and the path 1 s: a replay would have been
  // logged again.
  EXPECT_EQ(clips.of("Path1/Bird1"), (std::vector<std::string>{"up", "fly"}));
  EXPECT_EQ(clips.of("Path2/Bird2"), (std::vector<std::string>{"up", "fly"}));
  EXPECT_EQ(clips.of("Path2"), (std::vector<std::string>{"long_path"}));
  ASSERT_NE(h.find("Path2"), nullptr);
  EXPECT_TRUE(h.find("Path2")->get_component<hf::Animation>()->is_playing("long_path"));
  h.run(0.1);  // 1.5 s: the first path is over
  EXPECT_EQ(h.find("Path1"), nullptr);
  EXPECT_EQ(h.find("Path2"), nullptr);
  // The component's own object goes as well, unlike with WoronZadUP below.
  EXPECT_EQ(h.find("Off"), nullptr);
}

TEST(WoronZadUP, TakesOffCriesFliesAndOnlyItsPathGoes) {
  Harness h;
  char scene[2048];
  std::snprintf(scene, sizeof scene, kTakeOff, "WoronZadUP, Woron: Path1/Bird1, WoronRUT: Path1, Sound: Cry, SaundOpen: sounds/raven_cry.wav");
  h.start_text(scene);
  Flight f;
  f.give(h);
  auto& up = *h.find("Off")->get_component<game::WoronZadUP>();
  up.WorAnimWzlet = clip_ref(f.up);
  up.WorAnimFliy = clip_ref(f.fly);
  up.RUTAnim = clip_ref(f.path);
  scares_test::VoiceLog voices(h);
  // The cry comes when `up` ends at 0.5 s, so the checks at 0.45 s and 0.55 s stand on either side
  // of it.
  voices.run(0.45);
  EXPECT_TRUE(voices.played().empty());
  voices.run(0.1);
  EXPECT_EQ(voices.played(), (std::vector<std::string>{"raven_cry"}));
  EXPECT_FLOAT_EQ(h.find("Cry")->get_component<hf::AudioSource>()->volume(), 0.8f);
  EXPECT_TRUE(h.find("Path1")->get_component<hf::Animation>()->is_playing("path"));
  // Now at 1.55 s, past the end of the path that began at 0.5 s.
  voices.run(1);
  EXPECT_EQ(h.find("Path1"), nullptr);
  // The component's object outlives the flight, and Path2, which was never assigned to it, keeps
  // its bird.
  EXPECT_NE(h.find("Off"), nullptr);
  EXPECT_NE(h.find("Path2/Bird2"), nullptr);
}

}  // namespace
