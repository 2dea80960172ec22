#pragma once
// The breaker and the door of level 5's corridor. `Pic` throws the breaker (sparks, its sound
// and clip) and the closing doors give way; `Open` opens the exit door and ends the level;
// `Close` shuts the corridor behind the player and hands out the task and its notes; `Close2`
// is the slam alone. Every sound plays on the `Player` source.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct QestDoor : hf::Component {
  hf::Ref<hf::GameObject> RubOBJ, Rub, DoorClose, DoorClose2, DoorOpen;
  std::string RubOpen;  // the breaker's clip, by name
  hf::AssetRef<hf::AudioClip> RubOpenSound, DoorCloseSound, DoorOpenSound;
  hf::Ref<hf::AudioSource> Player;
  hf::Ref<hf::GameObject> LevelWin, Zadaniya, ZapiskaRU, ZapiskaENG, Sparks09, Sparks01;

  void Pic();
  void Open();
  void Close();
  void Close2();

  static void describe(hf::Describe<QestDoor>& d);
};

}  // namespace game
