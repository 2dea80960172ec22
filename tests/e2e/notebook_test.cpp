// The notebook as the levels carry it: it is the pause screen, its pages and tabs speak the
// chosen language, notes picked up in the levels are listed in it, the drawings open and close,
// and its options act at once.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/fps/first_person_look.h"
#include "engine/gui/ui_label.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/text_mesh.h"
#include "e2e/level_visit.h"
#include "e2e/walk_up.h"
#include "support/harness.h"
#include "world/fade_in_out.h"

namespace {

// Plays the levels through simulated key and pointer events, then reads back which objects are
// active, which texts show and which preferences are stored. The fixture's helpers build on one
// another: the notebook is opened first, then its buttons are pressed one page at a time, since a
// button can be pressed only while its page is on screen. Moving to another page therefore means
// going through Back or Close first. Preferences carry what was chosen or picked up from one level
// to the next.
const char* kLevels[] = {"Level1", "Level2", "Level3", "Level4", "Level5",
                         "Level6", "Level7", "Level8", "Level10", "Level11"};
// A std::string and not a char pointer, so that `kPage + "Menu/Notes"` joins the two; two plain
// literals could not be added.
const std::string kPage = "Notebook/Panel/Page/";

class Notebook : public hf::testing::LevelVisit {
 public:
  // Call it with the notebook closed, since Esc also closes an open one. A failed ASSERT here
  // leaves only this helper, and the calling test runs on.
  void open() {
    game.key_tap("escape");
    game.frames(3);
    ASSERT_TRUE(shown("Notebook/Panel")) << game.scene();
  }
  // The test for null comes first, so a wrong path is reported by name instead of being
  // dereferenced. A hidden button fails too, which catches a step taken from the wrong page.
  void press(const std::string& path) {
    hf::GameObject* o = game.find(path);
    ASSERT_TRUE(o && o->active_in_hierarchy()) << path << " is not on screen in " << game.scene();
    hf::Rect r = hf::screen_rect_of(*o);
    // The rect counts y down from the top, the pointer up from the bottom. On a screen 720 high, a
    // button at y 100 with height 40 has its middle at 120, so the pointer goes to 600.
    float x = r.x + r.width / 2, y = float(game.input().screen_height()) - (r.y + r.height / 2);
    // The release comes at 0.05 s, and the 0.1 s run below covers both events, so no press is left
    // held for the next step.
    game.script(fmt::format("0 pointer_down {} {}\n0.05 pointer_up {} {}", x, y, x, y));
    game.run(0.1);
  }
  // Every text the player can read now.
  std::set<std::string> texts() {
    // A set, so a caption used by several objects counts once. Objects switched off, by themselves
    // or through a parent, are left out, which keeps the hidden copies in the other language from
    // counting.
    std::set<std::string> out;
    game.engine().scene().for_each_object([&](hf::GameObject& o) {
      if (!o.active_in_hierarchy()) return;
      if (auto* t = o.get_component<hf::TextMesh>()) out.insert(t->text);
      if (auto* l = o.get_component<hf::UILabel>()) out.insert(l->text);
    });
    return out;
  }
};

TEST_F(Notebook, EveryPageAndTabSpeaksTheChosenLanguageInEveryLevel) {
  // These captions are the same in both languages and would fail the Russian pass, having no
  // Cyrillic letter.
  const std::set<std::string> controls = {"II", "REC", "USE", "RUN"};
  // In UTF-8 the Russian letters start with byte D0 or D1: "Г" is D0 93. One such letter is enough
  // for a text to count as Cyrillic.
  auto cyrillic = [](const std::string& t) { return t.find('\xD0') != t.npos || t.find('\xD1') != t.npos; };
  for (const char* level : kLevels) {
    for (int language : {1, 2}) {
      // Stored before the level is entered, so the level starts with it. 1 is Russian and 2
      // English, as the expected captions below show.
      game.prefs().set_int("NewLeng", language);
      enter(level);
      open();
      std::set<std::string> seen = texts();
      // Run once per page, because only the page on screen has readable texts. The comparison
      // works both ways: in Russian each text needs a Cyrillic letter, in English none may have
      // one.
      auto look = [&](const std::string& page) {
        for (const std::string& t : texts()) {
          seen.insert(t);
          if (controls.count(t) || t.empty()) continue;
          EXPECT_EQ(cyrillic(t), language == 1) << level << ", " << page << ": \"" << t << "\"";
        }
      };
      look("menu");
      press(kPage + "Menu/Notes");
      look("notes");
      press(kPage + "Zametki/Back");
      press(kPage + "Menu/Investigation");
      for (int k = 1; k <= 8; ++k) {
        // Levels with fewer tabs pass over the missing ones, since press() would fail on them.
        if (!shown(kPage + fmt::format("Rasledovanie/Tab{}", k))) continue;
        press(kPage + fmt::format("Rasledovanie/Tab{}", k));
        look(fmt::format("investigation tab {}", k));
      }
      press(kPage + "Rasledovanie/Back");
      press(kPage + "Menu/Options");
      look("options");
      // An empty screen would pass each check in look(), so two known captions must also have
      // turned up on the pages visited.
      EXPECT_TRUE(seen.count(language == 1 ? "Главное меню" : "Main menu")) << level;
      EXPECT_TRUE(seen.count(language == 1 ? "Графика" : "Graphics")) << level;
    }
  }
}

TEST_F(Notebook, EachLevelsInvestigationHasItsTabs) {
  for (const char* level : kLevels) {
    enter(level);
    open();
    press(kPage + "Menu/Investigation");
    int tabs = 0;
    // Each shown tab adds 1, each hidden one 0.
    for (int k = 1; k <= 8; ++k) tabs += shown(kPage + fmt::format("Rasledovanie/Tab{}", k));
    // Strings compare letter by letter, so "Level10" also sorts before "Level3". The length of 6
    // keeps Level10 and Level11 out and leaves levels 1 to 3.
    bool early = std::string(level) <= "Level3" && std::string(level).size() == 6;
    EXPECT_EQ(tabs, early ? 3 : 8) << level;
    press(kPage + "Rasledovanie/Tab1");
    // Choosing the first tab must hide the other pages: with 3 tabs, pages 2 and 3 are checked.
    for (int k = 2; k <= tabs; ++k) EXPECT_FALSE(shown(kPage + fmt::format("Rasledovanie/Page{}", k))) << level;
    EXPECT_TRUE(shown(kPage + "Rasledovanie/Page1/Case")) << level;
    // The notes page's own tabs: level 1 has three, level 2 four, the others none.
    press(kPage + "Rasledovanie/Back");
    press(kPage + "Menu/Notes");
    int sheets = 0;
    for (int k = 1; k <= 4; ++k) sheets += shown(kPage + fmt::format("Zametki/Tabs/Tab{}", k));
    EXPECT_EQ(sheets, std::string(level) == "Level1" ? 3 : std::string(level) == "Level2" ? 4 : 0) << level;
  }
}

TEST_F(Notebook, TheDrawingsOpenInTheViewerAndCloseBackToTheInvestigation) {
  enter("Level6");
  open();
  press(kPage + "Menu/Investigation");
  press(kPage + "Rasledovanie/Tab2");
  press(kPage + "Rasledovanie/Page2/Thumb4");
  EXPECT_TRUE(shown(kPage + "Drawing/Risunok4"));
  EXPECT_FALSE(shown(kPage + "Drawing/Risunok1"));
  // The viewer replaces the investigation page instead of lying over it, so closing it has to
  // bring that page back.
  EXPECT_FALSE(shown(kPage + "Rasledovanie"));
  press(kPage + "Drawing/Close");
  EXPECT_TRUE(shown(kPage + "Rasledovanie"));
  EXPECT_FALSE(shown(kPage + "Drawing"));
}

TEST_F(Notebook, OptionsActAtOnceAndAreKept) {
  enter("Level4");
  open();
  press(kPage + "Menu/Options");
  press(kPage + "Options/Low");
  EXPECT_EQ(hf::Quality::level(), 0);
  // The stored number is not the quality level: Low is level 0 but stored as 4, while UltraPC is 5
  // in both.
  EXPECT_EQ(game.prefs().get_int("seting"), 4);
  EXPECT_TRUE(shown(kPage + "Options/Lamps/LOWON"));
  EXPECT_FALSE(shown("Details/High")) << "the level's details follow at once";
  press(kPage + "Options/UltraPC");
  EXPECT_EQ(hf::Quality::level(), 5);
  EXPECT_EQ(game.prefs().get_int("seting"), 5);
  EXPECT_TRUE(shown("Details/UltraPC"));
  press(kPage + "Options/SensHigh");
  EXPECT_EQ(game.prefs().get_int("Sen"), 3);
  EXPECT_NEAR(game.find("PlayerRig/Player")->get_component<hf::FirstPersonLook>()->horizontal, 0.63f, 1e-4);
  // Going on, off and on again shows that the choice can be reversed; the last press decides the
  // stored 1.
  for (const char* choice : {"HorrorOn", "HorrorOff", "HorrorOn"}) press(kPage + "Options/" + choice);
  EXPECT_EQ(game.prefs().get_int("CameraHoror"), 1);
  EXPECT_TRUE(shown(kPage + "Options/Horror/OnLamp"));
  press(kPage + "Options/Back");
  press(kPage + "Menu/Resume");
  EXPECT_FALSE(shown("Notebook/Panel"));
  // The quality level is reached through static calls and not through this test's game, so it is
  // put back for the tests that follow in the same process.
  hf::Quality::reset();
}

// The pause screen offers the main menu's desktop page too: it shows alone (the paper and
// the dim away, so presses reach it), a change is stored and applied, and Back or Esc leave it.
TEST_F(Notebook, TheDesktopPageOpensFromTheOptionsAndItsChangesAreStoredAndApplied) {
  // The desktop page lies beside the panel, not under it, so it can show while the panel's page
  // and dim are switched off.
  const std::string desktop = "Notebook/Desktop";
  enter("Level3");
  open();
  press(kPage + "Menu/Options");
  press(kPage + "Options/More");
  EXPECT_TRUE(shown(desktop));
  EXPECT_FALSE(shown("Notebook/Panel/Page"));
  EXPECT_FALSE(shown("Notebook/Panel/Dim"));
  EXPECT_TRUE(texts().count("Field of view: 60°"));
  game.click(desktop + "/FieldOfView");
  game.frames(2);
  EXPECT_EQ(game.prefs().get_int("FieldOfView"), 70);
  EXPECT_TRUE(texts().count("Field of view: 70°"));
  game.click(desktop + "/Back");
  game.frames(2);
  EXPECT_FALSE(shown(desktop));
  EXPECT_TRUE(shown(kPage + "Options"));
  EXPECT_TRUE(shown("Notebook/Panel/Dim"));
  press(kPage + "Options/Back");
  press(kPage + "Menu/Resume");
  EXPECT_FALSE(shown("Notebook/Panel"));
  EXPECT_FLOAT_EQ(game.find("PlayerRig/View/PlayerCamera1")->get_component<hf::Camera>()->field_of_view, 70);
  // Esc on the desktop page closes the notebook; it opens again on its menu.
  open();
  press(kPage + "Menu/Options");
  press(kPage + "Options/More");
  game.key_tap("escape");
  game.frames(3);
  EXPECT_FALSE(shown("Notebook/Panel"));
  open();
  EXPECT_TRUE(shown(kPage + "Menu"));
  EXPECT_FALSE(shown(desktop));
}

// Notes 5 and 6 lie in levels 4 and 5; the investigation's notes tab lists those found.
TEST_F(Notebook, NotesPickedUpInTwoLevelsAreListedInTheInvestigation) {
  hf::testing::WalkUp walk(game);
  auto pick = [&](const std::string& note, float x) {
    walk.pick_up(note, x, -0.5f);
    EXPECT_FALSE(shown(note)) << note;
  };
  enter("Level4");
  open();
  press(kPage + "Menu/Investigation");
  press(kPage + "Rasledovanie/Tab3");
  // None is listed at the start, so the entries seen later can come only from the two pick-ups.
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shown(kPage + fmt::format("Rasledovanie/Page3/Entry{}", n)));
  press(kPage + "Rasledovanie/Back");
  press(kPage + "Menu/Resume");
  pick("Note5", 0.2f);
  EXPECT_EQ(game.prefs().get_int("ZapR5"), 1);
  open();
  press(kPage + "Menu/Notes");
  EXPECT_TRUE(shown(kPage + "Zametki/Note5/ENG/Page"));
  EXPECT_FALSE(shown(kPage + "Zametki/Note5/RU"));
  press(kPage + "Zametki/Back");
  press(kPage + "Menu/Resume");
  walk.stand(0, 0, 0);
  // W is pressed without a release, so the player keeps walking until the next level loads; it is
  // let go only after that.
  game.script("0 key_down w");
  ASSERT_TRUE(game.run_until_scene("Level5", 15));
  game.script("0 key_up w");
  enter("Level5");
  pick("Note6", -1.2f);
  open();
  press(kPage + "Menu/Investigation");
  press(kPage + "Rasledovanie/Tab3");
  press(kPage + "Rasledovanie/Tab3");  // twice: what it showed stays shown
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(shown(kPage + fmt::format("Rasledovanie/Page3/Entry{}", n)), n >= 5) << "note " << n;
}

// ---------------------------------------------------------------- what the levels hand out

TEST_F(Notebook, LevelOnesOpeningLinesFollowOneAnotherAndItsTaskComesAfterTwoSeconds) {
  // Times count from here: the runs add up to checks at 1, 2.6, 5.1 and 24.1 s.
  game.start("Level1");
  game.run(1);
  EXPECT_TRUE(shown("OpeningLines/Text0/ENG"));
  EXPECT_FALSE(shown("OpeningLines/Task"));
  game.run(1.6);
  EXPECT_TRUE(shown("OpeningLines/Task/ENG"));
  // The notebook is closed, so nothing in it is active in the hierarchy; the page's own flag tells
  // whether it was added.
  EXPECT_TRUE(game.find(kPage + "Zametki/Task/ENG/Page")->active_self());
  EXPECT_FALSE(game.find("FirstTask"));
  game.run(2.5);  // 5.1 s
  EXPECT_TRUE(shown("OpeningLines/Text1"));
  EXPECT_FALSE(shown("OpeningLines/Text0"));
  game.run(19);  // past 23.5 s
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(shown(fmt::format("OpeningLines/Text{}", i)));
}

TEST_F(Notebook, EveryNumberedNoteIsFoundWhereItLiesAndItsPageAdded) {
  // The note's number gives all the names checked: 5 stands for the object Note5, the preference
  // ZapR5 and the page Zametki/Note5.
  struct Place {
    const char* level;
    int note;
    float x, z;
  };
  hf::testing::WalkUp walk(game);
  for (const Place& p : {Place{"Level1", 1, 0, -0.5f}, Place{"Level1", 2, 2.4f, -0.5f}, Place{"Level2", 3, 1.2f, -0.5f},
                         Place{"Level2", 4, -1.2f, -0.5f}, Place{"Level4", 5, 0.2f, -0.6f}, Place{"Level5", 6, -1.2f, -0.5f}}) {
    enter(p.level);
    std::string note = fmt::format("Note{}", p.note);
    walk.pick_up(note, p.x, p.z);
    EXPECT_FALSE(shown(note)) << p.level;
    EXPECT_EQ(game.prefs().get_int(fmt::format("ZapR{}", p.note)), 1) << p.level;
    EXPECT_TRUE(game.find(kPage + "Zametki/" + note + "/ENG/Page")->active_self()) << p.level;
    // The page is added in both languages whichever is chosen, so neither copy may be left out
    // when a note is picked up.
    EXPECT_TRUE(game.find(kPage + "Zametki/" + note + "/RU/Page")->active_self()) << "both copies";
  }
}

TEST_F(Notebook, TheArchivesPinnedNoteIsReadWhereItHangs) {
  hf::testing::WalkUp walk(game);
  enter("Level2");
  walk.pick_up("PinnedNote", 0.5f, -0.7f);
  EXPECT_TRUE(shown("PinnedNoteText/ENG"));
  EXPECT_FALSE(shown("PinnedNoteText/RU"));
  // The text hangs in the level and not in the notebook, so a click on it puts it away, with no
  // page to go back from.
  game.click("PinnedNoteText");
  game.frames(3);
  EXPECT_FALSE(shown("PinnedNoteText/ENG"));
}

TEST_F(Notebook, TheCellarsBookGoesIntoTheNotebookAndThePlankFalls) {
  hf::testing::WalkUp walk(game);
  enter("Level8");
  walk.pick_up("CellarBook", 2.4f, -0.5f);
  EXPECT_FALSE(shown("CellarBook"));
  // Picking up the book is the only step taken, so the plank's going must follow from it.
  EXPECT_FALSE(shown("CellarPlank"));
  open();
  press(kPage + "Menu/Notes");
  // Here the notebook is opened, so the page must really be on screen, with its parents active
  // too.
  EXPECT_TRUE(shown(kPage + "Zametki/Book/ENG/Page"));
}

}  // namespace
