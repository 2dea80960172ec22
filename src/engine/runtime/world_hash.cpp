/*
 * Feeds the scene and the preferences into one running FNV-1a hash, walking the object tree depth
 * first, parents before children. The hash depends on order, so roots, components, fields and
 * children count in the order their containers give them. Values that compare equal but are
 * written differently, such as 0 and -0, are brought to one form before they go in.
 */
#include "engine/runtime/world_hash.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/prefs/pref_store.h"

namespace hf {

void Fnv1a::add(std::string_view bytes) {
  // The length first, so that "ab"+"c" and "a"+"bc" differ.
  std::uint64_t n = bytes.size();
  for (int i = 0; i < 8; ++i) {
    // Shifting takes the low byte first whatever the machine's byte order.
    hash_ ^= (n >> (8 * i)) & 0xff;
    hash_ *= 0x100000001b3ull;
  }
  for (unsigned char c : bytes) {
    hash_ ^= c;
    hash_ *= 0x100000001b3ull;
  }
}

void Fnv1a::add(float value) {
  // -0 compares equal to 0, so it takes this branch and loses its sign bit.
  std::uint32_t bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.f : value);
  char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = char((bits >> (8 * i)) & 0xff);
  add(std::string_view(bytes, 4));
}

namespace {

bool word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; }

// Field texts print -0 as "-0" or "-0.00"; it is the same value as 0.
std::string without_negative_zeros(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A minus after a letter, digit or dot is part of a word, as in "a-0", and stays.
    if (text[i] == '-' && (i == 0 || !word_character(text[i - 1]))) {
      size_t end = i + 1;
      while (end < text.size() && (text[end] == '0' || text[end] == '.')) ++end;
      // In "(-0.00, 1)" the scan stops at the comma and the sign is dropped; in "-0.50" it stops
      // at the 5, so the sign stays.
      bool zero = end > i + 1 && text[i + 1] == '0' && (end == text.size() || !word_character(text[end]));
      if (zero) continue;
    }
    out += text[i];
  }
  return out;
}

void add_vector(Fnv1a& h, Vec3 v) {
  for (int i = 0; i < 3; ++i) h.add(v[i]);
}

void add_object(Fnv1a& h, const GameObject& o, const std::string& parent_path) {
  std::string path = parent_path.empty() ? o.name() : parent_path + "/" + o.name();
  h.add(path);
  h.add(o.active_self());
  const Transform& t = o.transform();
  add_vector(h, t.position());
  Quat q = t.rotation();
  for (float f : {q.x, q.y, q.z, q.w}) h.add(f);
  add_vector(h, t.lossy_scale());
  for (const auto& c : o.components()) {
    h.add(c->type_name());
    h.add(c->enabled());
    if (const TypeInfo* type = c->type_info())
      for (const FieldInfo& field : type->fields) {
        h.add(field.name);
        h.add(without_negative_zeros(field.show(*c)));
      }
  }
  for (const auto& child : o.children()) add_object(h, *child, path);
}

}  // namespace

// With no scene loaded, the preferences alone make the hash.
std::uint64_t world_hash(const Engine& engine, const PrefStore& prefs) {
  Fnv1a h;
  if (engine.has_scene()) {
    const Scene& scene = engine.scene();
    h.add(scene.name());
    for (const auto& root : scene.roots()) add_object(h, *root, "");
  }
  h.add(prefs.to_json());
  return h.value();
}

std::string hash_text(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace hf
