/*
 * Keeps one list of components per exact class and one per frame hook, and answers finds by type
 * from the class lists. Each component stores its own position in every list it is in, so
 * membership tests and removals need no search. A find asks one member of each class whether it
 * fits, remembers the matching lists and merges them into an answer that is reused until a class
 * list or the scene order changes.
 */
#include "engine/core/component_index.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace hf {

namespace {

// Places in list_slots_: 0 is the class list, 1 to 4 are the hook lists, so on_gui (hook 3) uses
// 4.
constexpr int kClassSlot = 0;
int hook_slot(int hook) { return 1 + hook; }

bool before(const Component* a, const Component* b) {
  std::uint64_t oa = a->object().scene_order(), ob = b->object().scene_order();
  return oa != ob ? oa < ob : a->order_in_object() < b->order_in_object();
}

}  // namespace

// ---------------------------------------------------------------- ComponentList

void ComponentList::add(Component& c) {
  if (contains(c)) return;
  // An append keeps the order only if the last item sorts before the new one. A hole at the end
  // can't be compared, so it counts as unsorted.
  if (!items_.empty() && (!items_.back() || !before(items_.back(), &c))) sorted_ = false;
  c.list_slots_[slot_] = static_cast<std::int32_t>(items_.size());
  items_.push_back(&c);
}

void ComponentList::remove(Component& c) {
  if (!contains(c)) return;
  items_[static_cast<size_t>(c.list_slots_[slot_])] = nullptr;
  c.list_slots_[slot_] = -1;
  ++holes_;
}

Component* ComponentList::any_member() const {
  for (Component* c : items_)
    if (c) return c;
  return nullptr;
}

const std::vector<Component*>& ComponentList::ordered(Scene& scene) {
  // The caller may get nulls here: holes stay until no pass is walking the list.
  if (passes_ > 0) return items_;
  std::uint64_t stamp = scene.order_stamp();
  bool reorder = !sorted_ || sorted_for_ != stamp;
  if (holes_ == 0 && !reorder) return items_;
  if (holes_ > 0) {
    std::erase(items_, nullptr);
    holes_ = 0;
  }
  if (reorder && !std::is_sorted(items_.begin(), items_.end(), before))
    std::stable_sort(items_.begin(), items_.end(), before);
  // Closing holes and sorting move items, so stored positions are rewritten. [A, null, C] becomes
  // [A, C] and C's slot drops from 2 to 1; a stale 2 would make remove() clear the wrong entry.
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->list_slots_[slot_] = static_cast<std::int32_t>(i);
  sorted_ = true;
  sorted_for_ = stamp;
  return items_;
}

// ---------------------------------------------------------------- ComponentIndex

ComponentIndex::ComponentIndex(Scene& scene) : scene_(scene) {
  for (int h = 0; h < kFrameHooks; ++h) hooks_[h] = std::make_unique<ComponentList>(hook_slot(h));
}

ComponentIndex::~ComponentIndex() = default;

void ComponentIndex::forget(Component& c) {
  disabled(c);
  left(c);
  c.listed_in_ = nullptr;
}

ComponentList& ComponentIndex::list_of_class(Component& c) {
  const std::type_info* type = &typeid(c);
  // A class may have more than one type_info object, for instance across shared libraries. A new
  // address misses here but reaches the same list through type_index below.
  if (auto known = by_type_info_.find(type); known != by_type_info_.end()) return *known->second;
  auto& slot = by_class_[std::type_index(*type)];
  if (!slot) {
    slot = std::make_unique<ComponentList>(kClassSlot);
    classes_.push_back(slot.get());
  }
  by_type_info_.emplace(type, slot.get());
  return *slot;
}

void ComponentIndex::enabled(Component& c) {
  c.listed_in_ = this;
  for (int h = 0; h < kFrameHooks; ++h)
    if (c.frame_hooks_ & (1u << h)) hooks_[h]->add(c);
}

void ComponentIndex::disabled(Component& c) {
  for (int h = 0; h < kFrameHooks; ++h) hooks_[h]->remove(c);
}

void ComponentIndex::entered(Component& c) {
  if (c.list_slots_[kClassSlot] >= 0) return;
  c.listed_in_ = this;
  list_of_class(c).add(c);
  ++class_changes_;
}

void ComponentIndex::left(Component& c) {
  if (c.list_slots_[kClassSlot] < 0) return;
  list_of_class(c).remove(c);
  ++class_changes_;
}

size_t ComponentIndex::count_with_hook(FrameHook hook) { return with_hook(hook).ordered(scene_).size(); }

const std::vector<Component*>& ComponentIndex::answer(std::type_index query, IsA is_a) {
  TypeQuery& q = queries_[query];
  // Classes seen since, and those that had no member to ask before, are asked once.
  for (; q.seen < classes_.size(); ++q.seen) q.unknown.push_back(classes_[q.seen]);
  bool learned = false;
  for (auto it = q.unknown.begin(); it != q.unknown.end();) {
    Component* sample = (*it)->any_member();
    if (!sample) {
      ++it;
      continue;
    }
    if (is_a(sample)) {
      q.lists.push_back(*it);
      learned = true;
    }
    it = q.unknown.erase(it);
  }
  std::uint64_t stamp = scene_.order_stamp();
  // Switching a component's enabled flag moves it in no class list, so the cached answer survives
  // that.
  if (!learned && q.merged_changes == class_changes_ && q.merged_stamp == stamp) return q.merged;
  q.merged.clear();
  for (ComponentList* l : q.lists) {
    const std::vector<Component*>& members = l->ordered(scene_);
    q.merged.insert(q.merged.end(), members.begin(), members.end());
  }
  // A single list is already in scene order; several joined end to end are not.
  if (q.lists.size() > 1) std::stable_sort(q.merged.begin(), q.merged.end(), before);
  q.merged_changes = class_changes_;
  q.merged_stamp = stamp;
  return q.merged;
}

}  // namespace hf
