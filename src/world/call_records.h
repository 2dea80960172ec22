#pragma once
// What a lock container does on success or failure: send `functionName` to `reciever`.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace game {

struct ActivateFunctions {
  hf::Ref<hf::Transform> reciever;
  std::string functionName;
  static void describe(hf::Describe<ActivateFunctions>& d) {
    d.field("reciever", &ActivateFunctions::reciever);
    d.field("functionName", &ActivateFunctions::functionName);
  }
};

struct FailFunctions {
  hf::Ref<hf::Transform> reciever;
  std::string functionName;
  static void describe(hf::Describe<FailFunctions>& d) {
    d.field("reciever", &FailFunctions::reciever);
    d.field("functionName", &FailFunctions::functionName);
  }
};

}  // namespace game
