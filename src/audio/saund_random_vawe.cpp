/*
 * Plays the clips as a chain of short sequences, one per step. Each sequence waits, plays its
 * clip, waits again and then starts the sequence of the next step, so the order lives in the chain
 * itself and no field holds the current position. The table of steps pairs each clip field with
 * its pauses, and the operations registered in describe() enter the chain at a given step.
 */
#include "audio/saund_random_vawe.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game {

namespace {
struct Step {
  // A pointer to member, so one constant table serves every component while the clip comes from
  // the instance at hand.
  hf::AssetRef<hf::AudioClip> SaundRandomVawe::*clip;
  double before, after;  // seconds of quiet around the clip
};
// The pauses of neighbours add up: after Sound1 ends, 10 seconds and then 4 more pass before
// Sound2.
const Step steps[SaundRandomVawe::kSteps] = {
    {&SaundRandomVawe::Sound1, 6, 10}, {&SaundRandomVawe::Sound2, 4, 7},  {&SaundRandomVawe::Sound3, 4, 5},
    {&SaundRandomVawe::Sound4, 4, 5},  {&SaundRandomVawe::Sound5, 5, 5},  {&SaundRandomVawe::Sound6, 7, 10},
    {&SaundRandomVawe::Sound7, 6, 7},  {&SaundRandomVawe::Sound8, 4, 5},  {&SaundRandomVawe::Sound9, 4, 5},
    {&SaundRandomVawe::Sound10, 5, 5},
};
}  // namespace

void SaundRandomVawe::on_start() { StartPlay1(); }

void SaundRandomVawe::start_step(int step) { start_sequence(play_step(step)); }

hf::Sequence SaundRandomVawe::play_step(int step) {
  co_await hf::wait(steps[step].before);
  // A step without a clip plays nothing and lasts its pauses alone.
  const auto& clip = this->*steps[step].clip;
  // Set from the clip even when no audio source is found, so a missing source silences the step
  // without shortening it.
  double length = 0;
  if (clip) {
    length = clip->length();
    if (auto* source = SaundPlay ? SaundPlay->get_component<hf::AudioSource>() : nullptr) {
      source->clip = clip;
      source->play_one_shot(clip, openvolum);
    }
  }
  // play_one_shot() is not awaited here, so the clip's own length has to be part of this pause.
  co_await hf::wait(length + steps[step].after);
  if (step + 1 < kSteps)
    start_step(step + 1);
  else
    StartPlay11();
}

void SaundRandomVawe::describe(hf::Describe<SaundRandomVawe>& d) {
  d.field("SaundPlay", &SaundRandomVawe::SaundPlay);
  d.field("Sound1", &SaundRandomVawe::Sound1);
  d.field("Sound2", &SaundRandomVawe::Sound2);
  d.field("Sound3", &SaundRandomVawe::Sound3);
  d.field("Sound4", &SaundRandomVawe::Sound4);
  d.field("Sound5", &SaundRandomVawe::Sound5);
  d.field("Sound6", &SaundRandomVawe::Sound6);
  d.field("Sound7", &SaundRandomVawe::Sound7);
  d.field("Sound8", &SaundRandomVawe::Sound8);
  d.field("Sound9", &SaundRandomVawe::Sound9);
  d.field("Sound10", &SaundRandomVawe::Sound10);
  d.field("openvolum", &SaundRandomVawe::openvolum).min(0).max(1);
  d.op("StartPlay1", &SaundRandomVawe::StartPlay1);
  d.op("StartPlay2", &SaundRandomVawe::StartPlay2);
  d.op("StartPlay3", &SaundRandomVawe::StartPlay3);
  d.op("StartPlay4", &SaundRandomVawe::StartPlay4);
  d.op("StartPlay5", &SaundRandomVawe::StartPlay5);
  d.op("StartPlay6", &SaundRandomVawe::StartPlay6);
  d.op("StartPlay7", &SaundRandomVawe::StartPlay7);
  d.op("StartPlay8", &SaundRandomVawe::StartPlay8);
  d.op("StartPlay9", &SaundRandomVawe::StartPlay9);
  d.op("StartPlay10", &SaundRandomVawe::StartPlay10);
  d.op("StartPlay11", &SaundRandomVawe::StartPlay11);
}

}  // namespace game

HF_COMPONENT(game::SaundRandomVawe, "SaundRandomVawe")
