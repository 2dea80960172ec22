// The kit's parameter groups: declared from one table per kind, they must keep the names in
// ASCII order, each controller's own defaults, and read keys by name or by code.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/field_codec.h"
#include "npc/groups.h"

namespace {

using namespace game;

// Lets the group fill a Describe through its static describe and copies the names in the order
// d.fields holds them. Nothing is sorted here, because that order is what the ASCII-order test
// checks.
template <class R>
std::vector<std::string> field_names() {
  hf::Describe<R> d;
  R::describe(d);
  std::vector<std::string> names;
  for (auto& f : d.fields) names.push_back(f.name);
  return names;
}

// The default of `field` as the inspector shows it, or "absent" when the group lacks it.
template <class R>
std::string shown_default(const std::string& field) {
  // The field is looked up by its exact name, case included, and the value shown comes from a
  // freshly constructed R, so the text reflects what the group's own construction gives and not a
  // value read from YAML.
  hf::Describe<R> d;
  R::describe(d);
  R fresh;
  for (auto& f : d.fields)
    if (f.name == field) return f.show(fresh);
  // A missing field yields a word instead of a failure, so a row can also state that a group lacks
  // a field which its near-twin has.
  return "absent";
}

// Carries a list of types and no data: passing an AllGroups value lets expect_ascii_order deduce
// the pack R from it. A group that is not in the list is not checked for order, and adding one
// means raising the count expected there as well.
template <class... R>
struct Groups {};
using AllGroups =
    Groups<animgroup, animigroup, animsgroup, animogroup, animingroupiii, animpara, animpar,
           animparam, animparamo, animparami, soundgroup, soundigroup, soundsgroup, songroup,
           soundingroup, soundpara, soundparoma, soundvalo, soundvol, soundvolo, navmov, naviig,
           navigM, navigmovi, navigati, general, geni, gener, genpara, generaling, layergroup,
           lay, laye, meleeA, meattack, meleee, rangedA, raattack, rang>;

// The parameter has no name because only its type matters. The fold over the comma operator runs
// the lambda once for each type, from left to right, so the number in a failure message is the
// group's place in AllGroups, counted from 1.
template <class... R>
void expect_ascii_order(Groups<R...>) {
  int checked = 0;
  // ASSERT_FALSE returns from the function it stands in, so inside this void lambda an empty group
  // ends its own check and the groups after it are still visited.
  auto one = [&](const std::vector<std::string>& names) {
    // Counted before the assertion, so an empty group is included and the numbering stays in step
    // with the list.
    ++checked;
    ASSERT_FALSE(names.empty());
    // The strict comparison rejects a repeated name as well as a misplaced one. In ASCII upper
    // case comes before the underscore and the underscore before lower case, so "AlertVolume" <
    // "_maxDistance" < "idleVolume". A group with a single field passes with no comparison.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1], names[i]) << "group " << checked;
  };
  (one(field_names<R>()), ...);
  EXPECT_EQ(checked, 39);
}

TEST(NpcGroups, EveryGroupDeclaresItsFieldsInAsciiOrder) { expect_ascii_order(AllGroups{}); }

TEST(NpcGroups, EachControllerKeepsItsOwnDefaults) {
  struct Row {
    std::string group, field, shown, expected;
  };
  // The template argument decides which group is examined; the group text in a row serves the
  // failure message alone, so the two must be kept in step by hand. Expected values are written as
  // the inspector shows them: strings in quotes, vectors in brackets.
  const Row rows[] = {
      // The aggressive NPC stops closer and its shots live shorter than the enemy's.
      {"navmov", "arrivalDistance", shown_default<navmov>("arrivalDistance"), "1.5"},
      {"navigmovi", "arrivalDistance", shown_default<navigmovi>("arrivalDistance"), "1"},
      {"navigM", "arrivalDistance", shown_default<navigM>("arrivalDistance"), "2"},
      {"navigati", "arrivalDistance", shown_default<navigati>("arrivalDistance"), "0.5"},
      {"rangedA", "projectileDestructionTime", shown_default<rangedA>("projectileDestructionTime"), "2.5"},
      {"rang", "projectileDestructionTime", shown_default<rang>("projectileDestructionTime"), "2"},
      {"geni", "followCommandKey", shown_default<geni>("followCommandKey"), "f"},
      {"gener", "stopCommandKey", shown_default<gener>("stopCommandKey"), "g"},
      {"general", "canAlert", shown_default<general>("canAlert"), "true"},
      {"general", "leaveGoOffset", shown_default<general>("leaveGoOffset"), "[0.5, 0.5, 0.5]"},
      {"naviig", "viewSphereCenter", shown_default<naviig>("viewSphereCenter"), "[0, 0, 5]"},
      {"meleeA", "damageMethodName", shown_default<meleeA>("damageMethodName"), "\"SubtractHealth\""},
      {"soundvol", "AlertVolume", shown_default<soundvol>("AlertVolume"), "1"},
      {"soundpara", "_maxDistance", shown_default<soundpara>("_maxDistance"), "10"},
      {"raattack", "reloadTimes", shown_default<raattack>("reloadTimes"), "10"},
      // Near-twins that differ by controller.
      {"animpar", "jumpBlendingTime", shown_default<animpar>("jumpBlendingTime"), "0.3"},
      {"animpar", "jumpBlendTime", shown_default<animpar>("jumpBlendTime"), "absent"},
      {"animparami", "gotHitBlendTime", shown_default<animparami>("gotHitBlendTime"), "0.3"},
      {"animparami", "hitBlendingTime", shown_default<animparami>("hitBlendingTime"), "absent"},
      {"navigati", "viewSphereCenter", shown_default<navigati>("viewSphereCenter"), "absent"},
      {"raattack", "shootDistance", shown_default<raattack>("shootDistance"), "absent"},
      {"animsgroup", "deathAnim", shown_default<animsgroup>("deathAnim"), "none"},  // one clip
      {"animgroup", "deathAnim", shown_default<animgroup>("deathAnim"), "[]"},      // a list
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every row that differs.
  for (auto& r : rows) EXPECT_EQ(r.shown, r.expected) << r.group << "." << r.field;
}

// Reads one record from YAML text, collecting what the reader complains of.
template <class R>
std::pair<R, std::vector<std::string>> read(const std::string& text) {
  struct Errors : hf::LoadContext {
    std::vector<std::string> seen;
    void error(const YAML::Node& at, const std::string& message) override {
      // yaml-cpp counts lines from zero, hence the + 1: a bad value on the second line of the text
      // is reported with the prefix "2: ".
      seen.push_back(std::to_string(at.Mark().line + 1) + ": " + message);
    }
    // The groups read here are plain values, so a request for a reference, like one for an asset
    // below, is recorded as an error and shows up in the test's error count.
    void defer_reference(const YAML::Node& at, std::string, AssignReference) override {
      error(at, "no references here");
    }
    std::shared_ptr<void> load_asset(std::type_index, const std::string&, const YAML::Node& at) override {
      error(at, "no assets here");
      return nullptr;
    }
  } ctx;
  // The record starts with the group's defaults, so a value that the reader rejects can leave the
  // default in place.
  R r;
  hf::FieldCodec<R>::read(YAML::Load(text), r, ctx);
  return {r, ctx.seen};
}

TEST(NpcGroups, KeysReadByNameOrCodeAndBadValuesAreNamedAtTheirLine) {
  // One key is given as a letter and one as a number: 103 is the ASCII code of 'g', and the
  // capital H must come out as the lower-case code 'h'.
  auto [keys, none] = read<geni>("followCommandKey: H\nstopCommandKey: 103\n");
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(keys.followCommandKey.code, 'h');
  EXPECT_EQ(keys.stopCommandKey.code, 'g');

  auto [bad, errors] = read<gener>("followCommandKey: f\nstopCommandKey: hyper\n");
  // An ASSERT, because the lines below index errors[0], which does not exist when the list is
  // empty.
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can match at the very start only, so a result of 0 means that the
  // message begins with "2: ".
  EXPECT_EQ(errors[0].rfind("2: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("hyper"), std::string::npos);
  EXPECT_EQ(bad.stopCommandKey.code, 'g');  // the default stays

  auto [loud, range] = read<soundpara>("idleVolume: 1.5\n_maxDistance: 40\n");
  EXPECT_EQ(range.size(), 1u);  // volumes lie in 0..1; the hearing distance does not
  // The rejected idleVolume does not keep the other key of the same record from being read.
  EXPECT_FLOAT_EQ(loud._maxDistance, 40);
}

}  // namespace
