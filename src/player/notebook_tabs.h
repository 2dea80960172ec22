#pragma once
// The notebook's tabbed pages: a tap on tab k shows page k and hides the others. The two
// large investigation panels (HudRasleD with 3 tabs, HudRasledovDD with 8) also list, on tab 3,
// the numbered notes found so far, and open the drawings RIS1..RIS6 in the drawing viewer;
// HudLevel1Za (3 tabs), HudLevel2Za (4) and HudLevel1Ras (1) are tabs alone. One class; the
// table in notebook_tabs.cpp gives each member's tabs, and each member has only its own
// fields and operations.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/registry.h"

namespace game {

struct NotebookTabs : hf::Component {
  hf::Ref<hf::GameObject> ZamOK1, ZamOK2, ZamOK3, ZamOK4, ZamOK5, ZamOK6, ZamOK7, ZamOK8;
  hf::Ref<hf::GameObject> Zapiska1, Zapiska2, Zapiska3, Zapiska4, Zapiska5, Zapiska6;
  hf::AssetRef<hf::AudioClip> touchSound, touchSound1;
  hf::Ref<hf::AudioSource> Sound;
  hf::Ref<hf::GameObject> Rasledovanie, RisunokMenu;
  hf::Ref<hf::GameObject> Risunok1, Risunok2, Risunok3, Risunok4, Risunok5, Risunok6;

  void on_start() override;
  template <int K>
  void Z() { tab(K); }
  template <int K>
  void RIS() { drawing(K); }

  static void describe(hf::Describe<NotebookTabs>& d);

 private:
  void tab(int k);
  void drawing(int k);
  int tabs() const;
  bool lists_notes() const;
};

}  // namespace game
