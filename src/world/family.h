#pragma once
// Registering a family whose members call the same reference by different names in their
// scenes ("Win" on one, "Batt" on another). The class describes every name; each member
// keeps only its own, so a scene that gives a member another member's field is an error.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/registry.h"

namespace game {

template <class T, class Fields = std::initializer_list<std::string_view>>
bool register_member(const char* name, const Fields& own_fields) {
  auto info = hf::make_type_info<T>(name);
  std::erase_if(info->fields, [&](const hf::FieldInfo& f) {
    return std::find(own_fields.begin(), own_fields.end(), f.name) == own_fields.end();
  });
  hf::Registry::instance().add(std::move(info));
  return true;
}

}  // namespace game

namespace game {

// The row of a family's table that belongs to the member called `name`. Every member is
// registered from its own row, so the row is always there.
template <class Row, size_t N>
const Row& row_of(const Row (&table)[N], std::string_view name) {
  for (const Row& r : table)
    if (name == r.name) return r;
  return table[0];
}

// Registers `T` under the name of every row.
template <class T, class Row, size_t N>
bool register_rows(const Row (&table)[N]) {
  for (const Row& r : table) hf::register_component<T>(r.name);
  return true;
}

}  // namespace game
