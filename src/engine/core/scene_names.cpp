/*
 * Gathers the scene names that static initializers declare into one set, built on first use
 * whatever their order.
 */
#include "engine/core/scene_names.h"

namespace hf {

namespace {
std::set<std::string>& names() {
  static std::set<std::string> n;
  return n;
}
}  // namespace

bool declare_scene_names(std::initializer_list<const char*> list) {
  for (const char* n : list) names().insert(n);
  return true;
}

const std::set<std::string>& declared_scene_names() { return names(); }

}  // namespace hf
