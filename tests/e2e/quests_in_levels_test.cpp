// The quest steps where the levels have them, played with the runner's clicks: each row taps
// its level's objects in turn and waits for what the quest shows next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "player/terminal_quest.h"
#include "support/harness.h"
#include "walk_up.h"
#include "world/fade_in_out.h"

namespace {

struct Step {
  const char* click;   // the object tapped, none to only wait
  double wait;         // seconds after it
  const char* shown;   // what is on afterwards
};

struct QuestRun {
  const char* level;
  double opening;  // until the player may act
  std::vector<Step> steps;
};

const QuestRun runs[] = {
    {"Level1", 0.5, {{"BasementSwitch", 0.2, "SwitchCaption"}, {nullptr, 0, "BasementSiren"}}},
    {"Level2", 14.1, {{"PC", 4.2, "Mail"}, {"MailClose", 1.1, "CameraTask"}}},
    {"Level3", 0.5, {{"DataTerminal", 10.2, "DiskDialog"}, {nullptr, 0, "DataDoorOpen"}}},
    {"Level7", 14.1, {{"Corpse", 0.2, "CorpseKey"}, {nullptr, 2.1, "CorpseNote"}}},
    {"Level8", 0.5, {{"Phone", 1, "TelefonQest"}, {nullptr, 36, "CallTask"}}},
    {"Level10", 0.5, {{"TerminalA", 0.2, "DialogStart"}, {"TerminalB", 0.2, "ErrorSms"}, {nullptr, 0, "DiskSlotFull"}}},
};

class QuestsInLevels : public ::testing::TestWithParam<QuestRun> {
 protected:
  QuestsInLevels() {
    game::FadeInOut::alpha = 1;
    game::FadeInOut::fadeDir = -1;
    game::FadeInOut::fadeSpeed = 0.3f;
    game.prefs().set_int("LengSett", 1);
    game.prefs().set_int("NewLeng", 2);
    game.prefs().set_int("CON", 1);
  }
  hf::testing::Harness game;
};

TEST_P(QuestsInLevels, EachTapBringsTheNextStep) {
  const QuestRun& r = GetParam();
  game.start(r.level);
  game.run(r.opening);
  for (const Step& s : r.steps) {
    if (s.click) game.click(s.click);
    game.run(s.wait + 0.1);
    hf::GameObject* o = game.find(s.shown);
    EXPECT_TRUE(o && o->active_in_hierarchy()) << r.level << ": " << s.shown << " after " << (s.click ? s.click : "waiting");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuestsInLevels, ::testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace

namespace {

// Level 10's terminal: its disk cannot be taken until the terminal is powered; taken, the
// quest moves on and the terminal's next use accepts it.
TEST(TerminalDiskInLevel10, PoweredOnTheDiskIsTakenAndTheTerminalAcceptsIt) {
  game::FadeInOut::alpha = 1;
  game::FadeInOut::fadeDir = -1;
  hf::testing::Harness game;
  game.prefs().set_int("NewLeng", 2);
  game.start("Level10");
  game.run(0.5);
  auto shown = [&](const char* path) {
    hf::GameObject* o = game.find(path);
    return o && o->active_in_hierarchy();
  };
  hf::testing::WalkUp walk(game);
  walk.look_at("Disk");
  game.click("Disk");
  game.run(0.2);
  EXPECT_TRUE(shown("Disk")) << "taken before the power";
  EXPECT_EQ(game::TerminalQuest::mainDialog, 0);

  walk.look_at("TerminalA");
  game.click("TerminalA");
  game.run(1.2);
  EXPECT_EQ(game::TerminalQuest::mainDialog, 1);
  walk.look_at("Disk");
  game.click("Disk");
  game.run(0.2);
  EXPECT_FALSE(shown("Disk"));
  EXPECT_EQ(game::TerminalQuest::mainDialog, 2);
  EXPECT_FALSE(shown("DialogDisk"));

  game.run(5);  // the terminal rests six seconds after each use
  walk.look_at("TerminalA");
  game.click("TerminalA");
  game.run(0.2);
  EXPECT_TRUE(shown("DialogDisk"));
  EXPECT_TRUE(shown("Investigation/ENG"));
}

}  // namespace
