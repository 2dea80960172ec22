/*
 * A single pass at start: the object itself changes only its layer, its children both layer and
 * tag.
 */
#include "monsters/bread_crumbs_helper.h"

#include "engine/core/game_object.h"

namespace game {

void BreadCrumbsHelper::on_start() {
  object().set_layer(kCrumbLayer);
  for (auto& child : object().children()) {
    child->set_layer(kCrumbLayer);
    child->set_tag("Player");
  }
}

}  // namespace game

HF_COMPONENT(game::BreadCrumbsHelper, "BreadCrumbsHelper")
