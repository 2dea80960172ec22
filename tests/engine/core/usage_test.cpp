// Which components a run used: hooks their class overrides, operations called by name,
// sequences, their own marks, and passive records read by others.
#include <filesystem>
#include <fstream>
#include <map>

#include "core_fixture.h"
#include "engine/core/messages.h"

namespace {

// Overrides only creation, which never counts.
struct UsageInert : hf::Component {
  void on_create() override {}
  // Does nothing itself: being called by name is what makes its component count as used.
  void Ring() {}
  static void describe(hf::Describe<UsageInert>& d) { d.op("Ring", &UsageInert::Ring); }
};
HF_COMPONENT(UsageInert, "UsageInert")

struct UsageStarter : hf::Component {
  bool started = false;
  // Overriding the hook is not enough: the same class on an inactive object is reported as unused.
  void on_start() override { started = true; }
};
HF_COMPONENT(UsageStarter, "UsageStarter")

// A record others read: it enables itself somewhere, which must not count.
struct UsagePost : hf::Component {
  void on_enable() override {}
  // Marks the type as a record, so its own on_enable does not count and it stays unused until a
  // reader marks it.
  static void describe(hf::Describe<UsagePost>& d) { d.passive_record(); }
};
HF_COMPONENT(UsagePost, "UsagePost")

struct UsageReader : hf::Component {
  hf::Ref<UsagePost> post;
  void on_start() override {
    // The record is told by its reader that it was read. An unset reference tests false and marks
    // nothing.
    if (post) post->mark_read();
  }
  static void describe(hf::Describe<UsageReader>& d) { d.field("post", &UsageReader::post); }
};
HF_COMPONENT(UsageReader, "UsageReader")

using Use = hf::UsageLine::Use;

class Usage : public CoreTest {
 protected:
  // Switched on in the constructor, before a test body starts its scene.
  Usage() { engine.usage().set_recording(true); }
  // By "scene path type", what the report says of each.
  std::map<std::string, Use> report() {
    std::map<std::string, Use> out;
    // The running scene is passed in so that its components are listed along with those already
    // torn down. A map would silently drop a second line with the same key, so the failed emplace
    // is turned into a test failure.
    for (auto& l : engine.usage().lines(&engine.scene()))
      EXPECT_TRUE(out.emplace(l.scene + " " + l.path + " " + l.type, l.use).second) << "twice: " << l.path;
    return out;
  }
};

hf::Sequence one_wait() { co_await hf::wait(0); }

}  // namespace

TEST_F(Usage, EachComponentIsUsedByWhatItsClassDoesOrByBeingRead) {
  start(R"(
objects:
  - {name: Still, components: [{type: UsageInert}]}
  - {name: Rung, components: [{type: UsageInert}]}
  - {name: Sequenced, components: [{type: UsageInert}]}
  - {name: Marked, components: [{type: UsageInert}]}
  - {name: Starts, components: [{type: UsageStarter}]}
  - {name: Asleep, active: false, components: [{type: UsageStarter}]}
  - {name: Post, components: [{type: UsagePost}]}
  - {name: Unread, components: [{type: UsagePost}]}
  - {name: Reader, components: [{type: UsageReader, post: "Post#UsagePost"}]}
  - {name: Doomed, children: [{name: Part, components: [{type: UsageInert}]}]}
)");
  frames(2);
  // Rung, Sequenced and Marked hold the same inert type as Still, and each is used in one way
  // only: a call by name, a sequence or its own mark. Still shows that the type alone counts for
  // nothing.
  hf::send_message(obj("Rung"), "Ring");
  comp<UsageInert>("Sequenced").start_sequence(one_wait());
  comp<UsageInert>("Marked").mark_used();
  // Destroying the parent takes Part with it, and its line must still appear under the full path
  // it had.
  engine.destroy(obj("Doomed"));
  frames(2);
  // What was torn down is reported as it was then; Transforms are left out.
  EXPECT_EQ(report(), (std::map<std::string, Use>{
                          {"test Still UsageInert", Use::unused},
                          {"test Rung UsageInert", Use::used},
                          {"test Sequenced UsageInert", Use::used},
                          {"test Marked UsageInert", Use::used},
                          {"test Starts UsageStarter", Use::used},
                          {"test Asleep UsageStarter", Use::unused},
                          {"test Post UsagePost", Use::read},
                          {"test Unread UsagePost", Use::unused},
                          {"test Reader UsageReader", Use::used},
                          {"test Doomed/Part UsageInert", Use::unused},
                      }));
}

TEST_F(Usage, EverySceneThatRanIsReportedInTurnAndTheReportReadsBack) {
  start("objects: [{name: First, components: [{type: UsageStarter}]}]", "one");
  frames(1);
  // Starting this scene ends "one", whose lines must be kept to come first in the report.
  start("objects: [{name: Second, components: [{type: UsageInert}]}]", "two");
  frames(1);
  std::vector<hf::UsageLine> lines = engine.usage().lines(&engine.scene());
  std::string text = hf::UsageReport::format(lines);
  EXPECT_EQ(text, "# scene\tobject\ttype\tuse\none\tFirst\tUsageStarter\tused\ntwo\tSecond\tUsageInert\tunused\n");

  auto file = std::filesystem::path(::testing::TempDir()) / "usage-roundtrip.tsv";
  std::ofstream(file) << text << "two\tThird\tUsageInert\tsometimes\n";
  auto bad = hf::UsageReport::read(file);
  // read gives back either an error text or the lines. Stopping here matters, since std::get
  // throws when the other one is held.
  ASSERT_TRUE(std::holds_alternative<std::string>(bad));
  EXPECT_EQ(std::get<std::string>(bad), file.string() + ":4: use 'sometimes' is none of used, read, unused");
  // Opening the file again empties it, so the bad entry is gone.
  std::ofstream(file) << text;
  auto back = hf::UsageReport::read(file);
  // The streamed text is evaluated only when the assertion fails, and by then back does hold the
  // error string.
  ASSERT_TRUE(std::holds_alternative<std::vector<hf::UsageLine>>(back)) << std::get<std::string>(back);
  auto& got = std::get<std::vector<hf::UsageLine>>(back);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].path, "Second");
  EXPECT_EQ(got[1].use, Use::unused);
  EXPECT_EQ(got[1].line, 3);
}
