// Messages by name and event lists.
#include "core_fixture.h"
#include "engine/core/messages.h"

using probe::Linker;

// Each test starts with a fresh scene: A with an enabled and a disabled Linker, an active child B
// and an inactive child Off. The Linkers' counts show who was reached.
class MessagingTest : public CoreTest {
 protected:
  void SetUp() override {
    start(R"(
objects:
  - name: A
    components: [{type: Linker}, {type: Linker, enabled: false}]
    children:
      - name: B
        components: [{type: Linker}]
      - name: Off
        active: false
        components: [{type: Linker}]
)");
  }
};

TEST_F(MessagingTest, ReachEveryOfferingComponentIncludingDisabledOnes) {
  EXPECT_TRUE(hf::send_message(obj("A"), "Bump"));
  auto links = obj("A").get_components<Linker>();
  // A sent message stays on the object itself: both of its Linkers count it, while the child's
  // stays at 0.
  EXPECT_EQ(links[0]->count, 1);
  EXPECT_EQ(links[1]->count, 1);
  EXPECT_EQ(comp<Linker>("A/B").count, 0);
  // Bump left the count at 1 and Add brings 5 more, hence 6.
  EXPECT_TRUE(hf::send_message(obj("A"), "Add", 5));  // an int reaches a float argument
  EXPECT_EQ(links[0]->count, 6);
}

TEST_F(MessagingTest, RequiredReceiversAreReportedWhenMissing) {
  hf::LogCapture log;
  // Without a required receiver a miss shows only in the return value; nothing is logged.
  EXPECT_FALSE(hf::send_message(obj("A"), "Nobody"));
  EXPECT_EQ(log.count(hf::LogLevel::error), 0);
  EXPECT_FALSE(hf::send_message(obj("A"), "Nobody", {}, hf::Receiver::required));
  EXPECT_TRUE(log.contains(hf::LogLevel::error, "message 'Nobody' to 'A' has no receiver"));
  EXPECT_FALSE(hf::send_message(obj("A"), ""));  // an empty name does nothing
}

TEST_F(MessagingTest, BroadcastReachesActiveDescendantsOnly) {
  hf::broadcast_message(obj("A"), "Bump");
  EXPECT_EQ(comp<Linker>("A/B").count, 1);
  EXPECT_EQ(obj("A/Off").get_component<Linker>()->count, 0);
}

TEST_F(MessagingTest, EventListsCallSceneEntriesThenListenersAndSurviveRemovalWhileRaising) {
  hf::EventList<float> list;
  std::vector<std::string> order;
  // Declared before the first listener, which captures it by reference: the id is known only once
  // the second listener has been added.
  hf::EventList<float>::ListenerId second = 0;
  list.add_listener(comp<Linker>("A"), [&](float) {
    order.push_back("first");
    list.remove_listener(second);  // removing while raising is safe
  });
  second = list.add_listener(comp<Linker>("A"), [&](float) { order.push_back("second"); });
  hf::PersistentCall call;
  call.object = hf::Ref<hf::GameObject>(&obj("A/B"));
  call.op = "Add";
  // Makes the scene entry pass on the raised value, so raising 2 calls Add with 2.
  call.pass_event_argument = true;
  list.calls.push_back(call);
  list.raise(2);
  EXPECT_EQ(comp<Linker>("A/B").count, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));  // the snapshot still ran
  // The removal holds from this raise on, so only the first listener adds an entry: 2 + 1 = 3.
  list.raise(1);
  EXPECT_EQ(order.size(), 3u);
  // A destroyed target is skipped without harm.
  engine.destroy(obj("A/B"));
  // Destruction waits for the end of the frame, so one must pass before the entry's target is
  // really gone.
  frames(1);
  list.raise(1);
}
