#pragma once
// The level 2 computer: `Click` shows the mail after the start-up film; `close` puts the mail
// away, gives the player the camera task and its notes, and the terminal goes.
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct PCQest : hf::Component {
  hf::Ref<hf::GameObject> Picap, PCVideo, EmailText, Sound;
  hf::AssetRef<hf::AudioClip> SaundClose;
  hf::Ref<hf::GameObject> MailRU, MailENG, CameraQest, Pause, ZapisCam, ZapisRU, ZapisENG, BlocSwicher,
      BatON, BatOff;

  void Click() { start_sequence("Click", click()); }
  void close();

  static void describe(hf::Describe<PCQest>& d);

 private:
  hf::Sequence click();
  hf::Sequence Next();
};

// The mail window's own close button.
struct EmailClose : hf::Component {
  hf::Ref<hf::GameObject> Sound;
  hf::AssetRef<hf::AudioClip> SaundClose;
  hf::Ref<hf::GameObject> Mail;

  void close();

  static void describe(hf::Describe<EmailClose>& d) {
    d.field("Sound", &EmailClose::Sound);
    d.field("SaundClose", &EmailClose::SaundClose);
    d.field("Mail", &EmailClose::Mail);
    d.op("close", &EmailClose::close);
  }
};

}  // namespace game
