/*
 * Turns an animator's YAML into parameters, states and transitions, with names resolved to indices
 * so that the Animator needn't look up states or condition parameters while it plays. read() goes
 * through parameters, then states, then the default and the transitions, because state_at() and
 * read_condition() search the lists filled so far. A reader reports a fault to the error sink with
 * the node concerned, then drops the entry or carries on with the rest. load() wraps this for one
 * file and is registered with Assets at start-up.
 */
#include "engine/anim/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/assets.h"

namespace hf {

namespace {

std::string list_of(const auto& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : ", ") + i.name;
  return out.empty() ? "none" : out;
}

std::optional<ParameterKind> kind_named(const std::string& word) {
  if (word == "float") return ParameterKind::number;
  if (word == "bool") return ParameterKind::flag;
  if (word == "trigger") return ParameterKind::trigger;
  return std::nullopt;
}

void read_parameter(const std::string& name, const YAML::Node& v, AnimatorController& c,
                    const YamlErrorSink& error) {
  AnimatorParameter p{name};
  // Both 'Grounded: bool' and 'Velocity: {type: float, default: 1}' are accepted. The type is
  // settled before the keys are walked, since a default may come before it in the map and its
  // parsing depends on the kind.
  YAML::Node type = v.IsMap() ? v["type"] : v;
  auto kind = type && type.IsScalar() ? kind_named(type.Scalar()) : std::nullopt;
  if (!kind) {
    error(v, fmt::format("parameter '{}': the type is float, bool or trigger", name));
    return;
  }
  p.kind = *kind;
  if (v.IsMap()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      std::string key = codec::node_text(it->first);
      if (key == "default") {
        bool flag = false;
        bool ok = p.kind == ParameterKind::number ? codec::read_scalar(it->second, p.initial)
                                                  : codec::read_scalar(it->second, flag);
        if (p.kind != ParameterKind::number) p.initial = flag ? 1.0f : 0.0f;
        if (!ok) error(it->second, fmt::format("parameter '{}': default: expected a {}", name, type.Scalar()));
      } else if (key != "type") {
        error(it->first, fmt::format("unknown parameter key '{}' (type, default)", key));
      }
    }
  }
  // A bad default still leaves the parameter in the list, so conditions that name it don't report
  // it as unknown too; a bad type has returned above.
  c.parameters.push_back(p);
}

void read_state(const std::string& name, const YAML::Node& v, AnimatorController& c,
                const YamlErrorSink& error) {
  AnimatorStateDef s{name};
  // Without a clip key the state isn't added at all, so a transition naming it is reported as
  // well.
  if (!v.IsMap() || !v["clip"]) {
    error(v, fmt::format("state '{}': expected {{clip: clips/NAME.clip}} with an optional speed", name));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    std::string key = codec::node_text(it->first);
    if (key == "clip") {
      std::string path = it->second.IsScalar() ? it->second.Scalar() : "";
      std::string why;
      s.clip = Assets::instance().load<AnimationClip>(path, &why);
      if (!s.clip) error(it->second, fmt::format("state '{}': unknown clip '{}': {}", name, path, why));
    } else if (key == "speed") {
      if (!codec::read_scalar(it->second, s.speed)) error(it->second, "speed: expected a number");
    } else {
      error(it->first, fmt::format("unknown state key '{}' (clip, speed)", key));
    }
  }
  c.states.push_back(std::move(s));  // kept without its clip, so transitions still find it
}

// "Velocity > 0.5", "Velocity < 0.5", "Grounded", "not Grounded", "Jump".
std::optional<AnimatorCondition> read_condition(const YAML::Node& n, const AnimatorController& c,
                                                const YamlErrorSink& error) {
  // Split at white space, so the spaces count: 'Velocity>0.5' is one word and is looked up as a
  // parameter of that name.
  std::string text = n.IsScalar() ? n.Scalar() : "";
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // Three shapes pass: one word, 'not' with a name, or a name, a sign and a third word. Whether
  // the shape suits the parameter is judged once its kind is known.
  bool negated = words.size() == 2 && words[0] == "not";
  std::string name = negated ? words[1] : words.empty() ? "" : words[0];
  bool compares = words.size() == 3 && (words[1] == ">" || words[1] == "<");
  if (!(words.size() == 1 || negated || compares)) {
    error(n, fmt::format("condition '{}': write 'NAME > NUMBER', 'NAME < NUMBER', 'NAME' or 'not NAME'", text));
    return std::nullopt;
  }
  int index = c.parameter_index(name);
  if (index < 0) {
    error(n, fmt::format("condition '{}': unknown parameter '{}' (parameters: {})", text, name, list_of(c.parameters)));
    return std::nullopt;
  }
  AnimatorCondition cond{index};
  ParameterKind kind = c.parameters[index].kind;
  if (kind == ParameterKind::number) {
    // The third word is wrapped in a node so read_scalar can parse it straight into threshold;
    // 'Velocity' alone and 'Velocity > fast' both fail here.
    if (!compares || !codec::read_scalar(YAML::Node(words[2]), cond.threshold)) {
      error(n, fmt::format("condition '{}': '{}' is a float, compared as '{} > 0.5' or '{} < 0.5'", text, name, name, name));
      return std::nullopt;
    }
    cond.test = words[1] == ">" ? AnimatorCondition::Test::greater : AnimatorCondition::Test::less;
    return cond;
  }
  // A bool can be tested either way, a trigger only for being set; neither takes a comparison.
  if (compares || (negated && kind == ParameterKind::trigger)) {
    error(n, fmt::format("condition '{}': '{}' is a {}, written '{}'{}", text, name,
                         kind == ParameterKind::flag ? "bool" : "trigger", name,
                         kind == ParameterKind::flag ? fmt::format(" or 'not {}'", name) : ""));
    return std::nullopt;
  }
  cond.test = negated ? AnimatorCondition::Test::unset : AnimatorCondition::Test::set;
  return cond;
}

int state_at(const YAML::Node& n, const AnimatorController& c, const char* key, bool any_allowed,
             const YamlErrorSink& error) {
  std::string name = n.IsScalar() ? n.Scalar() : "";
  // Checked before the states, so in 'from' the word any never means a state of that name.
  if (any_allowed && name == "any") return AnimatorTransition::any_state;
  int index = c.state_index(name);
  if (index < 0)
    error(n, fmt::format("{}: unknown state '{}' (states: {}{})", key, name, list_of(c.states),
                         any_allowed ? "; or any" : ""));
  return index;
}

void read_transition(const YAML::Node& t, AnimatorController& c, const YamlErrorSink& error) {
  if (!t.IsMap() || !t["from"] || !t["to"]) {
    error(t, "a transition is {from: STATE or any, to: STATE} with exit_time, duration, conditions");
    return;
  }
  AnimatorTransition tr;
  bool ok = true;
  for (auto it = t.begin(); it != t.end(); ++it) {
    std::string key = codec::node_text(it->first);
    YAML::Node v = it->second;
    if (key == "from") {
      tr.from = state_at(v, c, "from", true, error);
      // A -1 alone isn't taken as failure, because the text is checked for any as well; the test
      // holds whatever number any_state has.
      ok &= tr.from != -1 || v.Scalar() == "any";
    } else if (key == "to") {
      tr.to = state_at(v, c, "to", false, error);
      ok &= tr.to >= 0;
    } else if (key == "exit_time") {
      float e = 0;
      if (codec::read_scalar(v, e) && e >= 0) tr.exit_time = e;
      else error(v, "exit_time: expected the share of the clip played, 0 or more (1 = one pass)");
    } else if (key == "duration") {
      if (!codec::read_scalar(v, tr.duration) || tr.duration < 0)
        error(v, "duration: expected seconds, 0 or more");
    } else if (key == "conditions") {
      if (!v.IsSequence()) {
        error(v, "conditions: expected a list such as [Velocity > 0.1, Grounded]");
        continue;
      }
      for (const auto& cn : v) {
        // One bad condition drops the whole transition: without it, the remaining conditions would
        // let the transition go too easily.
        if (auto cond = read_condition(cn, c, error)) tr.conditions.push_back(*cond);
        else ok = false;
      }
    } else {
      error(it->first, fmt::format("unknown transition key '{}' (from, to, exit_time, duration, conditions)", key));
    }
  }
  // Tested only while ok holds, so a transition whose sole condition was misspelt isn't also
  // reported as having none.
  if (ok && !tr.exit_time && tr.conditions.empty()) {
    error(t, "a transition needs an exit_time or conditions, or it would be taken at once, every time");
    ok = false;
  }
  // File order is kept, and it sets the priority: the Animator takes the first that holds, among
  // the any-state transitions and then among the current state's own.
  if (ok) c.transitions.push_back(std::move(tr));
}

// Hands each name and its node to read, in the order the map yields them. A repeated name is
// reported and skipped, so the first entry stands and the name lookups have one match.
template <class F>
void for_each_entry(const YAML::Node& v, const char* key, const YamlErrorSink& error, F read) {
  if (!v.IsMap()) {
    error(v, fmt::format("{}: expected a map of names", key));
    return;
  }
  std::vector<std::string> seen;
  for (auto it = v.begin(); it != v.end(); ++it) {
    std::string name = codec::node_text(it->first);
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      error(it->first, fmt::format("{}: '{}' is named twice", key, name));
      continue;
    }
    seen.push_back(name);
    read(name, it->second);
  }
}

}  // namespace

int AnimatorController::state_index(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::parameter_index(std::string_view parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

void AnimatorController::read(const YAML::Node& doc, AnimatorController& c, const YamlErrorSink& error) {
  if (!doc.IsMap() || !doc["states"]) {
    error(doc, "an animator is a map with 'states' (and 'parameters', 'default', 'transitions')");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string key = codec::node_text(it->first);
    if (key != "parameters" && key != "default" && key != "states" && key != "transitions")
      error(it->first, fmt::format("unknown animator key '{}' (parameters, default, states, transitions)", key));
  }
  // Parameters and states first: the default and the transitions name them.
  if (doc["parameters"])
    for_each_entry(doc["parameters"], "parameters", error,
                   [&](const std::string& n, const YAML::Node& v) { read_parameter(n, v, c, error); });
  for_each_entry(doc["states"], "states", error,
                 [&](const std::string& n, const YAML::Node& v) { read_state(n, v, c, error); });
  // default_state indexes this list and the Animator enters it without a range check, so an empty
  // list ends the reading here.
  if (c.states.empty()) {
    error(doc["states"], "an animator needs at least one state");
    return;
  }
  // state_at() gives -1 for an unknown name; max turns that into 0, the first state, so the index
  // stays in range.
  if (doc["default"]) c.default_state = std::max(0, state_at(doc["default"], c, "default", false, error));
  if (YAML::Node ts = doc["transitions"]) {
    if (!ts.IsSequence()) error(ts, "transitions: expected a list");
    else for (const auto& t : ts) read_transition(t, c, error);
  }
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::filesystem::path& file,
                                                             std::string& error) {
  // The name is the file name without its extension: figure.animator gives 'figure'. The lambda
  // fills the controller in place, and it is handed out only when read_yaml_asset reports success.
  auto controller = std::make_shared<AnimatorController>();
  controller->name = file.stem().string();
  bool ok = read_yaml_asset(file, error, [&](const YAML::Node& doc, const YamlErrorSink& sink) {
    read(doc, *controller, sink);
  });
  return ok ? controller : nullptr;
}

namespace {
// Set for its side effect: initialising it at start-up registers load() for this asset type, and
// nothing here reads the value.
[[maybe_unused]] const bool animator_loader_registered =
    Assets::register_loader<AnimatorController>(&AnimatorController::load);
}

}  // namespace hf
