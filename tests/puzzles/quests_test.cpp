// The quest steps: the powered computer over the orders in which its disk can be found, the
// phone call's timing, and the one-shot switches.
#include "engine/physics/collider.h"
#include "player/terminal_quest.h"
#include "puzzle_run.h"
#include "puzzles/one_shot_switch.h"
#include "puzzles/pc_energy.h"

namespace {

// Holds the computer scene for the tests below; the phone call and the switches bring scenes of
// their own.
class Quest : public PuzzleRun {
 protected:
  // The scene text goes in as written, without fmt, so its braces are single. The disk's collider
  // starts disabled, which lets a test see the first use enable it.
  void start_computer() {
    start(R"(
  - name: Computer
    components:
      - {type: BoxCollider}
      - {type: PCEnergy, PCColider: Computer, DiskColider: Disk, Dialog1START: Start, Dialog1STOP: Stop, Dialog1Disk: Final, DiskLogo: Logo, DiskLogoEND: LogoEnd, RasRU: Ras}
  - name: Disk
    components: [{type: BoxCollider, enabled: false}]
  - {name: Start, active: false}
  - {name: Stop, active: false}
  - {name: Final, active: false}
  - {name: Logo, active: false}
  - {name: LogoEnd}
  - {name: Ras, active: false}
)");
    game.frames(1);
  }
  game::PCEnergy& pc() { return comp<game::PCEnergy>("Computer"); }
  bool pc_touchable() { return find("Computer")->get_component<hf::Collider>()->enabled(); }
  // The stage is a static member, so it belongs to no scene or object and outlives both.
  static void pick_up_disk() { ++game::TerminalQuest::mainDialog; }  // as the disk pick-up does
};

TEST_F(Quest, TheComputerOpensStopsAndEndsAsTheDiskIsFound) {
  // A stage left over from an earlier scene: without it, the 0 expected below could be just the
  // initial value.
  game::TerminalQuest::mainDialog = 5;
  start_computer();
  EXPECT_EQ(game::TerminalQuest::mainDialog, 0);  // every scene begins afresh
  pc().PC01();
  EXPECT_TRUE(active("Start"));
  EXPECT_TRUE(find("Disk")->get_component<hf::Collider>()->enabled());
  EXPECT_FALSE(pc_touchable());
  game.run(1.05);
  EXPECT_EQ(game::TerminalQuest::mainDialog, 1);
  // 1.05 + 5 = 6.05 s since the use, just past the six-second lock.
  game.run(5);
  EXPECT_TRUE(pc_touchable());  // six seconds after the use
  pc().PC01();  // before the disk: the stop dialog for four seconds
  EXPECT_TRUE(active("Stop"));
  game.run(4.05);
  EXPECT_FALSE(active("Stop"));
  pick_up_disk();
  pc().PC01();
  EXPECT_TRUE(active("Final"));
  EXPECT_TRUE(active("Ras"));
  EXPECT_FALSE(active("LogoEnd"));
}

// One order of events between the first and second use of the computer.
struct Order {
  const char* name;
  double pick_up_after;  // seconds after the first use
  int disks;
};

class DiskOrders : public Quest, public ::testing::WithParamInterface<Order> {};

// The stage need not be exactly 2 at the second use. A pick-up at 2 s follows the delayed step (1,
// then 2), one at 0.5 s comes before it and still makes 2, and two disks make 3; each must lead to
// the final dialog.
TEST_P(DiskOrders, TheNextUseAfterTheDiskShowsTheFinalDialog) {
  const Order& o = GetParam();
  start_computer();
  pc().PC01();
  game.run(o.pick_up_after);
  for (int i = 0; i < o.disks; ++i) pick_up_disk();
  game.run(6.5);
  pc().PC01();
  EXPECT_TRUE(active("Final")) << "stage " << game::TerminalQuest::mainDialog;
}

const Order orders[] = {
    {"after_the_first_second", 2, 1},
    {"within_the_first_second", 0.5, 1},  // the pick-up and the delayed step make two
    {"two_disks", 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Orders, DiskOrders, ::testing::ValuesIn(orders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quest, ThePhoneCallTakesThirtyFiveSecondsAndTheTaskComesASecondLater) {
  start(R"(
  - name: Call
    components:
      - {type: TelefonQest, Text1: T1, Text5: T5, BG: BG, Qest: Task, Pause: PauseButton}
  - {name: T1, active: false}
  - {name: T5, active: false}
  - {name: BG}
  - {name: Task, active: false}
  - {name: PauseButton}
)");
  game.frames(1);
  EXPECT_TRUE(active("T1"));
  EXPECT_FALSE(active("PauseButton"));
  game.run(32.1);
  EXPECT_TRUE(active("T5"));
  // 32.1 + 3.0 = 35.1 s: the call is over, but the task is due only at about 36 s, so it must
  // still be hidden here.
  game.run(3.0);  // 35 s in
  EXPECT_FALSE(active("T5"));
  EXPECT_FALSE(active("BG"));
  EXPECT_TRUE(active("PauseButton"));
  EXPECT_FALSE(active("Task"));
  game.run(1);
  EXPECT_TRUE(active("Task"));
  // About 38.2 s in, the call's object has removed itself from the scene.
  game.run(2.1);
  EXPECT_EQ(find("Call"), nullptr);
}

// Writing dclosed: false is what arms a switch. Left omits the field, so its default must keep the
// switch idle.
TEST_F(Quest, AOneShotSwitchActsOnceAndOnlyWhenTheSceneArmedIt) {
  start(R"(
  - name: Armed
    components: [{type: SMSDoorClose, SMS: Sms1, dclosed: false}]
  - name: Left
    components: [{type: SMSDoorClose, SMS: Sms2}]
  - {name: Sms1, active: false}
  - {name: Sms2, active: false}
)");
  game.frames(1);
  comp<game::SMSDoorClose>("Armed").Picap();
  comp<game::SMSDoorClose>("Left").Picap();
  EXPECT_TRUE(active("Sms1"));
  EXPECT_FALSE(active("Sms2"));
  // The message is hidden by hand, so a second action of the switch would show it again.
  find("Sms1")->set_active(false);
  comp<game::SMSDoorClose>("Armed").Picap();
  EXPECT_FALSE(active("Sms1"));
}

}  // namespace
