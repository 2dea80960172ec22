/*
 * Picks a text by the stored language and writes it to the object's TextMesh on each enable.
 */
#include "settings/bilingual_text.h"

#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/text_mesh.h"
#include "flow/progress_keys.h"

namespace game {

// Returns one of its arguments by reference, so a result that is kept must not come from
// temporaries.
const std::string& in_language(const std::string& russian, const std::string& english) {
  return hf::prefs().get_int(key::NewLeng) == key::russian ? russian : english;
}

void BilingualText::on_enable() {
  if (auto* text = object().get_component<hf::TextMesh>()) text->text = in_language(russian, english);
}

HF_COMPONENT(BilingualText, "BilingualText")

}  // namespace game
