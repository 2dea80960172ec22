#pragma once
// A state machine of clips, stored as YAML under content/animators/ (docs/content.md
// describes the format):
//
//   parameters:
//     Velocity: float                   # or {type: float, default: 0}; bool; trigger
//   default: Idle                       # the first state when omitted
//   states:
//     Idle: {clip: clips/figure_idle.clip}
//     Walk: {clip: clips/figure_walk.clip, speed: 1}
//   transitions:
//     - {from: Idle, to: Walk, duration: 0.25, conditions: [Velocity > 0.1]}
//     - {from: any, to: Idle, exit_time: 1, conditions: [Stop]}
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/yaml_asset_file.h"

namespace hf {

enum class ParameterKind { number, flag, trigger };  // written float, bool, trigger

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::number;
  float initial = 0;  // a bool or trigger is 0 or 1
};

struct AnimatorCondition {
  enum class Test { greater, less, set, unset };
  int parameter = 0;
  Test test = Test::set;
  float threshold = 0;
};

struct AnimatorStateDef {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

struct AnimatorTransition {
  static constexpr int any_state = -1;
  int from = any_state;
  int to = 0;
  // The share of the state's clip played (1 = one pass) before it may leave; none: at once.
  std::optional<float> exit_time;
  float duration = 0;  // seconds of cross-fade
  std::vector<AnimatorCondition> conditions;  // all must hold
};

class AnimatorController {
 public:
  std::string name;  // the file name without its extension
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> transitions;  // in file order
  int default_state = 0;

  int state_index(std::string_view state) const;  // -1 when there is none
  int parameter_index(std::string_view parameter) const;

  // Reads a description; clips load through the asset store. Unknown clips, states and
  // parameters are reported against their node.
  static void read(const YAML::Node& doc, AnimatorController& controller, const YamlErrorSink& error);
  // An animator file; nullptr with `error` naming the file and line of every fault.
  static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file,
                                                  std::string& error);
};

}  // namespace hf
