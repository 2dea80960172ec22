#include "settings/qallity_set.h"

namespace game {
HF_COMPONENT(QallitySet, "QallitySet")
}  // namespace game
