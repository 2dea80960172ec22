#pragma once
// What every lock puzzle shares with the lock container that spawns it: the tool it asks for,
// which inventory entry answered, the container (`lockParent`) and who opened it (`activator`).
// The container fills in the last three on the copy it spawns.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

class Zmcontainer;

struct LockLinks : hf::Component {
  std::string requiredTool;
  int requiredToolIndex = 0;
  hf::Ref<hf::Transform> lockParent;
  hf::Ref<hf::GameObject> activator;

  // The container on `lockParent`'s object, or nullptr.
  Zmcontainer* container() const;

  template <class T>
  static void describe_links(hf::Describe<T>& d) {
    d.field("requiredTool", &LockLinks::requiredTool);
    d.field("requiredToolIndex", &LockLinks::requiredToolIndex);
    d.field("lockParent", &LockLinks::lockParent);
    d.field("activator", &LockLinks::activator);
  }
};

// The lock kinds a template may carry only to name its tool: no behaviour of their own.
struct LockKind : LockLinks {
  static void describe(hf::Describe<LockKind>& d) { describe_links(d); }
};

}  // namespace game
