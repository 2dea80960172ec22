// Event lists: who owns a listener added in code, and calls with two fixed arguments.
#include "core_fixture.h"
#include "engine/core/messages.h"

using probe::Linker;

namespace {

// Builds the scene only for the errors it gathers; the scene itself is dropped.
std::vector<hf::SceneError> errors_of(const std::string& yaml) {
  std::vector<hf::SceneError> errors;
  hf::build_scene_text(yaml, "t.scene", errors);
  return errors;
}

// Two objects that differ only in name, so a test can destroy or aim at one and tell it from the
// other.
const char* kPair = R"(
objects:
  - name: A
    components: [{type: Linker}]
  - name: B
    components: [{type: Linker}]
)";

}  // namespace

// However its owner goes, a listener is not called after that, and the list forgets it.
TEST_F(CoreTest, AListenerEndsWithItsOwner) {
  struct Case {
    const char* owner;
    // Ends the listener. The first two cases leave the token alone and destroy through the engine.
    // The others differ in how the token goes: reset but still in the optional, destroyed inside
    // the optional, or moved into a local that dies as the lambda returns.
    std::function<void(std::optional<hf::ListenerToken>&)> end;
  } cases[] = {
      {"a component destroyed", [this](auto&) { engine.destroy(comp<Linker>("A")); }},
      {"its object destroyed", [this](auto&) { engine.destroy(obj("A")); }},
      {"a token reset", [](auto& token) { token->reset(); }},
      {"a token destroyed", [](auto& token) { token.reset(); }},
      {"a token moved into one destroyed",
       [](auto& token) { hf::ListenerToken moved = std::move(*token); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    // A fresh scene for each case, since the ones before may have destroyed A.
    start(kPair);
    hf::EventList<int> list;
    Linker* a = &comp<Linker>("A");
    int calls = 0;
    // The count lives outside the component, so it can still be read once A is gone.
    auto listener = [a, &calls](int n) {
      ++calls;
      a->count += n;  // a destroyed owner's listener would write into freed memory here
    };
    std::optional<hf::ListenerToken> token;
    // The label picks the kind of owner: those starting with "a token" get a token, the others tie
    // the listener to A. A new token case must keep that prefix, or its end function would be
    // given an empty optional.
    if (std::string(c.owner).starts_with("a token"))
      token = list.add_listener(listener);
    else
      list.add_listener(*a, listener);
    list.raise(2);
    c.end(token);
    // Lets a frame pass so that the engine has carried out the destruction before the second
    // raise.
    frames(1);
    list.raise(5);
    // The one call is from raise(2); raise(5) must reach nobody.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.listener_count(), 0u);
  }
}

TEST_F(CoreTest, AListenerWhoseTokenEndsDuringARaiseIsNotCalledInIt) {
  start(kPair);
  hf::EventList<> list;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference, and filled only once the
  // second is added.
  hf::ListenerToken second;
  // The token is kept in a variable because dropping it would end the listener before the raise.
  auto first = list.add_listener([&] {
    heard.push_back("first");
    second.reset();
  });
  second = list.add_listener([&] { heard.push_back("second"); });
  list.raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(CoreTest, CallsAndMessagesCarryTwoArguments) {
  start(R"(
objects:
  - name: Trap
    components:
      - type: Linker
        onHit:
          - {target: Player, call: Hit, args: [40, [1, 2, 3]]}
          - {target: Player, call: Add, arg: 2}
  - name: Player
    components: [{type: Linker}]
)");
  auto& player = comp<Linker>("Player");
  // The raised 0 reaches neither call, as both carry arguments of their own: Hit gets 40 and the
  // vector, Add gets 2.
  comp<Linker>("Trap").on_hit.raise(0);
  EXPECT_FLOAT_EQ(player.hit_amount, 40);
  EXPECT_EQ(player.hit_at, hf::Vec3(1, 2, 3));
  EXPECT_EQ(player.count, 2);
  EXPECT_TRUE(hf::send_message(obj("Player"), "Hit", 5, hf::Vec3(0, 1, 0)));
  // Hit adds to the amount, 40 + 5 = 45, but replaces the position.
  EXPECT_FLOAT_EQ(player.hit_amount, 45);
  EXPECT_EQ(player.hit_at, hf::Vec3(0, 1, 0));
  hf::LogCapture log;
  EXPECT_TRUE(hf::send_message(obj("Player"), "Hit", 5));  // received, but does not fit
  EXPECT_FLOAT_EQ(player.hit_amount, 45);
  EXPECT_TRUE(log.contains(hf::LogLevel::warning, "'Hit' on 'Player': argument 5 does not fit"));
}

// A component handed on by an event reaches an operation as its object.
TEST_F(CoreTest, AnEventsComponentArgumentIsPassedOnAsItsObject) {
  start(kPair);
  hf::EventList<Linker*> list;
  hf::PersistentCall call;
  call.object = hf::Ref<hf::GameObject>(&obj("A"));
  call.op = "Aim";
  // Makes the call take what the event raises, here B's Linker, in place of a fixed argument. Aim
  // stores an object, so B itself must arrive.
  call.pass_event_argument = true;
  list.calls.push_back(call);
  list.raise(&comp<Linker>("B"));
  EXPECT_EQ(comp<Linker>("A").target.get(), &obj("B"));
}

TEST(SceneErrors, CallsAreCheckedForTheirArgumentsAtTheirLine) {
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"{target: A, call: Add, args: [1, 2]}", "Add on 'A' takes a number, given 1, 2"},
      {"{target: A, call: Add}", "Add on 'A' takes a number, given no argument"},
      {"{target: A, call: Hit, arg: 40}",
       "Hit on 'A' takes a number and a vector [x, y, z], given 40"},
      {"{target: \"A#Linker\", call: Hit, args: [40, up]}",
       "Hit on 'A#Linker' takes a number and a vector [x, y, z], given 40, \"up\""},
      {"{target: A, call: Hit, args: [40, [1, 2, 3], 4]}", "args: expected two values"},
      {"{target: A, call: Hit, arg: 1, args: [40, [1, 2, 3]]}",
       "a call takes one of 'arg', 'args' and 'pass'"},
      {"{target: A, call: Hit, pass: true}",
       "Hit on 'A' takes a number and a vector [x, y, z], given 0"},
      {"{target: A, call: SetActive, args: [true, 1]}", "'SetActive' takes one argument at most"},
      {"{target: A, call: Add, arg: {much: 1}}", "expected an argument"},
  };
  for (const Case& c : cases) {
    std::string yaml = fmt::format(
        "objects:\n  - name: A\n    components:\n      - type: Linker\n        onHit:\n"
        "          - {}\n",
        c.call);
    auto errors = errors_of(yaml);
    // Stops here when nothing was reported, since the checks below read the first error.
    ASSERT_FALSE(errors.empty()) << c.call;
    EXPECT_EQ(errors[0].line, 6) << c.call;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}
