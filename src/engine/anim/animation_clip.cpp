/*
 * Turns a YAML document into an AnimationClip. read() walks the top-level keys and hands each
 * track and event to its own reader, which checks the item and appends it to the clip. Faults go
 * to the error sink and reading carries on with the next item, so one pass can report several.
 * Work that needs the whole clip, such as sorting events and finding a missing length, waits until
 * all keys are read, because they may come in any order.
 */
#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/event_list.h"

namespace hf {

namespace {

// One key: [time, [x, y, z]], and for rotations also [time, [x, y, z, w]]. Euler degrees
// become quaternions here, so every rotation blends along the shorter arc.
template <class V>
bool read_key(const YAML::Node& k, Key<V>& key) {
  // Known at compile time, so position and scale keys accept three numbers only and never reach
  // the quaternion branch.
  constexpr bool rotation = std::is_same_v<V, Quat>;
  if (!k.IsSequence() || k.size() != 2 || !k[1].IsSequence()) return false;
  const YAML::Node& v = k[1];
  float f[4];
  if (!codec::read_scalar(k[0], key.time) || !codec::read_floats(v, f, rotation ? 4 : 3, 3))
    return false;
  // The count of numbers tells the two forms apart: [0, 90, 0] is Euler degrees, while [0, 0.7071,
  // 0, 0.7071] is a quaternion.
  if (v.size() == 3) {
    Vec3 xyz{f[0], f[1], f[2]};
    if constexpr (rotation) key.value = euler(xyz);
    else key.value = xyz;
  } else if constexpr (rotation) {
    // The file puts w last, but the constructor takes it first.
    key.value = normalised(Quat(f[3], f[0], f[1], f[2]));
  }
  return true;
}

template <class V>
void read_keys(const YAML::Node& n, std::vector<Key<V>>& keys, const YamlErrorSink& error) {
  constexpr const char* shape = std::is_same_v<V, Quat> ? "[time, [x, y, z]] (Euler degrees) or [time, [x, y, z, w]]"
                                                        : "[time, [x, y, z]]";
  if (!n.IsSequence() || n.size() == 0) {
    error(n, fmt::format("expected a list of keys, each {}", shape));
    return;
  }
  for (const auto& k : n) {
    Key<V> key;
    if (!read_key(k, key)) {
      error(k, fmt::format("a key is {}", shape));
      continue;
    }
    // Compared with the last key kept, not the last one read: for times 0, 0.5, 0.4, 0.6 the 0.4
    // is reported and dropped, and 0.6 stays. Equal times are allowed.
    if (!keys.empty() && key.time < keys.back().time) {
      error(k, fmt::format("key times must not go back ({} after {})", key.time,
                           keys.back().time));
      continue;
    }
    keys.push_back(key);
  }
}

void read_track(const YAML::Node& tn, AnimationClip& clip, const YamlErrorSink& error) {
  if (!tn.IsMap()) {
    error(tn, "a track is a map with 'path' and position/rotation/scale keys");
    return;
  }
  TransformTrack track;
  for (auto t = tn.begin(); t != tn.end(); ++t) {
    std::string key = codec::node_text(t->first);
    YAML::Node v = t->second;
    if (key == "path") track.path = v.IsScalar() ? v.Scalar() : "";
    else if (key == "position") read_keys(v, track.position, error);
    else if (key == "rotation") read_keys(v, track.rotation, error);
    else if (key == "scale") read_keys(v, track.scale, error);
    else error(t->first, fmt::format("unknown track key '{}' (path, position, rotation, scale)", key));
  }
  // The track is added even when some of its keys were refused; it then holds the good ones.
  clip.tracks.push_back(std::move(track));
}

void read_event(const YAML::Node& en, AnimationClip& clip, const YamlErrorSink& error) {
  if (!en.IsMap() || !en["time"] || !en["call"]) {
    error(en, "an event is {time: seconds, call: operation} with an optional arg");
    return;
  }
  ClipEvent event;
  // An unknown key is reported but does not drop the event, unlike a bad time or call below.
  for (auto e = en.begin(); e != en.end(); ++e) {
    std::string key = codec::node_text(e->first);
    if (key != "time" && key != "call" && key != "arg")
      error(e->first, fmt::format("unknown event key '{}' (time, call, arg)", key));
  }
  if (!codec::read_scalar(en["time"], event.time) || event.time < 0) {
    error(en["time"], "time: expected seconds from the clip's start (0 or more)");
    return;
  }
  // A call that is a list or a map becomes empty text and so gets the same error as an empty name.
  event.call = en["call"].IsScalar() ? en["call"].Scalar() : "";
  if (event.call.empty()) {
    error(en["call"], "call: expected the name of an operation");
    return;
  }
  if (en["arg"]) event.arg = codec::read_value(en["arg"], error);
  clip.events.push_back(std::move(event));
}

template <class F>
void for_each_item(const YAML::Node& v, const char* key, const YamlErrorSink& error, F read) {
  if (!v.IsSequence()) {
    error(v, fmt::format("{}: expected a list", key));
    return;
  }
  for (const auto& item : v) read(item);
}

}  // namespace

// Appends to the tracks and events `clip` already has, so callers pass a fresh clip.
void AnimationClip::read(const YAML::Node& doc, AnimationClip& clip, const ErrorSink& error) {
  if (!doc.IsMap()) {
    error(doc, "a clip is a map with 'tracks' (and optionally 'length', 'wrap', 'events')");
    return;
  }
  bool has_length = false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string key = codec::node_text(it->first);
    YAML::Node v = it->second;
    if (key == "length") {
      // A length that is refused counts as not given, and the length is then worked out from the
      // keys.
      has_length = codec::read_scalar(v, clip.length) && clip.length >= 0;
      if (!has_length) error(v, "length: expected a number of seconds (0 or more)");
    } else if (key == "wrap") {
      std::string w = v.IsScalar() ? v.Scalar() : "";
      if (w == "once") clip.wrap = WrapMode::once;
      else if (w == "loop") clip.wrap = WrapMode::loop;
      else if (w == "hold") clip.wrap = WrapMode::hold;
      else error(v, fmt::format("wrap: unknown value '{}' (one of: once, loop, hold)", w));
    } else if (key == "tracks") {
      for_each_item(v, "tracks", error, [&](const YAML::Node& t) { read_track(t, clip, error); });
    } else if (key == "events") {
      for_each_item(v, "events", error, [&](const YAML::Node& e) { read_event(e, clip, error); });
    } else {
      error(it->first, fmt::format("unknown clip key '{}' (length, wrap, tracks, events)", key));
    }
  }
  // Sorted before the length is worked out, since that takes the last event as the latest. The
  // stable sort keeps events of equal time in file order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  if (!has_length) {
    for (const auto& t : clip.tracks) {
      // Key times never go back, so the last key of each list is its latest. With a last position
      // key at 1.2 s and a last event at 1.5 s, the length becomes 1.5.
      if (!t.position.empty()) clip.length = std::max(clip.length, t.position.back().time);
      if (!t.rotation.empty()) clip.length = std::max(clip.length, t.rotation.back().time);
      if (!t.scale.empty()) clip.length = std::max(clip.length, t.scale.back().time);
    }
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  }
  // This concerns a length given in the file, as one worked out above already reaches the last
  // event. The event is reported but stays in the clip.
  for (const auto& e : clip.events)
    if (e.time > clip.length)
      error(doc["events"], fmt::format("event '{}' at {} s is after the clip's end ({} s)", e.call,
                                       e.time, clip.length));
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file,
                                                   std::string& error) {
  auto clip = std::make_shared<AnimationClip>();
  // The file name without its extension is the name Animation finds the clip by: coffin_rest.clip
  // is played as "coffin_rest".
  clip->name = file.stem().string();
  bool ok = read_yaml_asset(file, error, [&](const YAML::Node& doc, const YamlErrorSink& sink) {
    read(doc, *clip, sink);
  });
  // A clip that was only partly read is dropped here rather than handed out.
  return ok ? clip : nullptr;
}

namespace {
// The value is not read anywhere; initialising it is what registers load() for .clip files.
[[maybe_unused]] const bool clip_loader_registered =
    Assets::register_loader<AnimationClip>(&AnimationClip::load, {".clip"});
}

}  // namespace hf
