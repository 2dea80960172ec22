/*
 * Each GUI pass rebuilds the lines from the mixer's current voices, so no caption state is kept
 * and a line goes when its voice does. lines_now filters by option and table and adds the arrows;
 * on_gui draws the result.
 */
#include "settings/captions.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/gui/gui.h"
#include "engine/prefs/pref_store.h"
#include "settings/bilingual_text.h"
#include "settings/caption_table.h"
#include "settings/desktop_keys.h"

namespace game {

std::vector<std::string> Captions::lines_now() {
  std::vector<std::string> lines;
  hf::AudioSystem* audio = hf::AudioSystem::find();
  if (!audio || hf::prefs().get_int(desktop_key::Captions) != 1) return lines;
  const hf::AudioMixer& mixer = audio->mixer();
  const hf::ListenerPose& ear = mixer.listener();
  for (const auto& [id, voice] : mixer.voices()) {
    if (!voice.clip) continue;
    const Caption* caption = CaptionTable::game().find(voice.clip->name());
    if (!caption) continue;
    std::string text = in_language(caption->russian, caption->english);
    if (voice.settings.spatial) {
      // The side, from the listener's right: a sound well off to one side gets its arrow.
      hf::Vec3 to = voice.settings.position - ear.position;
      float across = glm::dot(ear.rotation * hf::Vec3{1, 0, 0}, to);
      float length = glm::length(to);
      // The arrow depends on the sideways share of the distance. A sound 1 m right and 2 m ahead
      // has 1 > 0.35 * 2.24 and gets one; at 4 m ahead, 1 < 0.35 * 4.12 and it gets none. Very
      // near the ear the side means nothing.
      if (length > 0.01f && std::abs(across) > 0.35f * length) text = across < 0 ? "← " + text : text + " →";
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

void Captions::on_gui() {
  std::vector<std::string> lines = lines_now();
  float w = float(hf::gui::screen_width()), h = float(hf::gui::screen_height());
  // The block grows upwards: three lines on a 720 high screen start at 720 - 6 - 72 = 642.
  float line_height = 24, y = h - 6 - line_height * float(lines.size());  // under the story's own texts
  for (const std::string& line : lines) {
    hf::gui::box({w / 2 - 260, y, 520, line_height - 2}, line);
    y += line_height;
  }
}

HF_COMPONENT(Captions, "Captions")

}  // namespace game
