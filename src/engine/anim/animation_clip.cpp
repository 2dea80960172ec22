#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace hf {

Vec3 sample_keys(const std::vector<Vec3Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Vec3Key& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * f;
}

namespace {

GameObject* find_below(GameObject& root, const std::string& path) {
  GameObject* o = &root;
  std::string_view rest = path;
  while (o && !rest.empty()) {
    size_t slash = rest.find('/');
    o = o->find_child(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return o;
}

void read_keys(const YAML::Node& n, std::vector<Vec3Key>& keys,
               const AnimationClip::ErrorSink& error) {
  if (!n.IsSequence() || n.size() == 0) {
    error(n, "expected a list of keys [[time, [x, y, z]], ...]");
    return;
  }
  for (const auto& k : n) {
    Vec3Key key;
    try {
      if (!k.IsSequence() || k.size() != 2 || !k[1].IsSequence() || k[1].size() != 3)
        throw YAML::Exception(k.Mark(), "");
      key.time = k[0].as<float>();
      key.value = {k[1][0].as<float>(), k[1][1].as<float>(), k[1][2].as<float>()};
    } catch (const YAML::Exception&) {
      error(k, "a key is [time, [x, y, z]]");
      continue;
    }
    if (!keys.empty() && key.time < keys.back().time) {
      error(k, fmt::format("key times must not go back ({} after {})", key.time,
                           keys.back().time));
      continue;
    }
    keys.push_back(key);
  }
}

}  // namespace

void AnimationClip::sample(GameObject& root, float time) const {
  for (const auto& track : tracks) {
    GameObject* o = find_below(root, track.path);
    if (!o) continue;
    Transform& t = o->transform();
    if (!track.position.empty()) t.set_local_position(sample_keys(track.position, time));
    if (!track.rotation.empty()) t.set_local_rotation(euler(sample_keys(track.rotation, time)));
    if (!track.scale.empty()) t.set_local_scale(sample_keys(track.scale, time));
  }
}

void AnimationClip::read(const YAML::Node& doc, AnimationClip& clip, const ErrorSink& error) {
  if (!doc.IsMap()) {
    error(doc, "a clip is a map with 'tracks' (and optionally 'length', 'wrap')");
    return;
  }
  bool has_length = false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string key = it->first.as<std::string>();
    YAML::Node v = it->second;
    if (key == "length") {
      try {
        clip.length = v.as<float>();
        has_length = true;
      } catch (const YAML::Exception&) {
        error(v, "length: expected a number of seconds");
      }
    } else if (key == "wrap") {
      std::string w = v.IsScalar() ? v.Scalar() : "";
      if (w == "once") clip.wrap = WrapMode::once;
      else if (w == "loop") clip.wrap = WrapMode::loop;
      else error(v, fmt::format("wrap: unknown value '{}' (one of: once, loop)", w));
    } else if (key == "tracks") {
      if (!v.IsSequence()) {
        error(v, "tracks: expected a list");
        continue;
      }
      for (const auto& tn : v) {
        if (!tn.IsMap()) {
          error(tn, "a track is a map with 'path' and position/rotation/scale keys");
          continue;
        }
        TransformTrack track;
        for (auto t = tn.begin(); t != tn.end(); ++t) {
          std::string tk = t->first.as<std::string>();
          YAML::Node tv = t->second;
          if (tk == "path") track.path = tv.IsScalar() ? tv.Scalar() : "";
          else if (tk == "position") read_keys(tv, track.position, error);
          else if (tk == "rotation") read_keys(tv, track.rotation, error);
          else if (tk == "scale") read_keys(tv, track.scale, error);
          else error(t->first, fmt::format("unknown track key '{}' (path, position, rotation, scale)", tk));
        }
        clip.tracks.push_back(std::move(track));
      }
    } else {
      error(it->first, fmt::format("unknown clip key '{}' (length, wrap, tracks)", key));
    }
  }
  if (!has_length)
    for (const auto& t : clip.tracks)
      for (const auto* keys : {&t.position, &t.rotation, &t.scale})
        if (!keys->empty()) clip.length = std::max(clip.length, keys->back().time);
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file,
                                                   std::string& error) {
  YAML::Node doc;
  try {
    doc = YAML::LoadFile(file.string());
  } catch (const YAML::BadFile&) {
    error = fmt::format("{}: cannot read the clip file", file.string());
    return nullptr;
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg);
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = file.stem().string();
  std::vector<std::string> faults;
  read(doc, *clip, [&](const YAML::Node& at, const std::string& message) {
    faults.push_back(fmt::format("{}:{}: {}", file.string(), at.Mark().line + 1, message));
  });
  if (!faults.empty()) {
    error = faults.front();
    for (size_t i = 1; i < faults.size(); ++i) error += "\n" + faults[i];
    return nullptr;
  }
  return clip;
}

namespace {
[[maybe_unused]] const bool clip_loader_registered =
    Assets::register_loader<AnimationClip>(&AnimationClip::load, {".clip"});
}

}  // namespace hf
