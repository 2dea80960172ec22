// A bilingual pair shows the variant of the stored language when its scene starts.
#include "settings_fixture.h"

namespace {

// Both variants are authored active, a state that neither language produces, so an untouched pair
// can be told from a switched one.
const char* pair_scene = R"(
objects:
  - name: Title
    components: [{type: RUSENG, thisObjectENG: Title/ENG, thisObjectRU: Title/RU}]
    children:
      - {name: RU, active: true}
      - {name: ENG, active: true}
)";

struct LanguageCase {
  int stored;
  bool present;  // false: the key was never written
  bool russian_shown, english_shown;
};

// One run per row, each with its own fixture, so the row without a key isn't affected by values
// from the others.
class BilingualPair : public SettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BilingualPair, ShowsTheStoredLanguageOrLeavesTheScenesFlags) {
  const LanguageCase& c = GetParam();
  if (c.present) store.set_int("NewLeng", c.stored);
  start(pair_scene);
  frames(1);
  EXPECT_EQ(active("Title/RU"), c.russian_shown);
  EXPECT_EQ(active("Title/ENG"), c.english_shown);
}

// 1 shows only the Russian variant and 2 only the English one. A missing key, 3 and -1 match
// neither language and leave both as authored.
INSTANTIATE_TEST_SUITE_P(Languages, BilingualPair,
                         ::testing::Values(LanguageCase{1, true, true, false},
                                           LanguageCase{2, true, false, true},
                                           LanguageCase{0, false, true, true},
                                           LanguageCase{3, true, true, true},
                                           LanguageCase{-1, true, true, true}));

// The Russian field is left unwired. The English variant starts hidden, so seeing it active proves
// the switch went ahead without its partner.
TEST_F(SettingsTest, BilingualPairWithAMissingVariantSwitchesTheOther) {
  store.set_int("NewLeng", 2);
  start(R"(
objects:
  - name: Title
    components: [{type: RUSENG, thisObjectENG: Title/ENG}]
    children: [{name: ENG, active: false}]
)");
  frames(1);
  EXPECT_TRUE(active("Title/ENG"));
}

// The authored flags show English while the store says Russian, so the switch is visible once it
// happens.
TEST_F(SettingsTest, BilingualPairInsideAnInactiveBranchSwitchesWhenTheBranchOpens) {
  store.set_int("NewLeng", 1);
  start(R"(
objects:
  - name: Panel
    active: false
    children:
      - name: Title
        components: [{type: RUSENG, thisObjectENG: Panel/Title/ENG, thisObjectRU: Panel/Title/RU}]
        children: [{name: RU, active: false}, {name: ENG, active: true}]
)");
  frames(2);
  // This reads the variant's own flag, which stays set while Panel is closed. Two frames pass to
  // show that a component in a closed branch leaves it alone.
  EXPECT_TRUE(active("Panel/Title/ENG"));  // not started yet
  obj("Panel").set_active(true);
  frames(1);
  EXPECT_TRUE(active("Panel/Title/RU"));
  EXPECT_FALSE(active("Panel/Title/ENG"));
}

}  // namespace
