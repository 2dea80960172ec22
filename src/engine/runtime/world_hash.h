#pragma once
// A fingerprint of the running world, to tell whether two runs went the same way: the scene's
// name; every object's path, active flag and world pose; every component's type, enabled flag
// and registered fields (as the registry shows them); and the preference store. Two worlds
// that agree on all of these hash alike on every machine and build: 64-bit FNV-1a over a
// fixed encoding, poses by their floats' bits with -0 taken as 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

class Engine;
class PrefStore;

class Fnv1a {
 public:
  void add(std::string_view bytes);
  void add(float value);
  void add(bool value) { add(std::string_view(value ? "\1" : "\0", 1)); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::uint64_t world_hash(const Engine& engine, const PrefStore& prefs);
// The hash as 16 hex digits.
std::string hash_text(std::uint64_t hash);

}  // namespace hf
