/*
 * A tap handler shared by three switches, each with its own Close that switches its objects. The
 * dclosed flag chooses between Open and Close, and every tap leaves it true.
 */
#include "puzzles/one_shot_switch.h"

#include "puzzles/quest_objects.h"

namespace game {

// With dclosed false, the first tap runs Close and sets the flag; later taps run Open for as long
// as it stays true.
void OneShotSwitch::Picap() {
  if (dclosed)
    Open();
  else
    Close();
  dclosed = true;
}

// Swaps AIStop for AISart and DiskOFF for DiskON in one call, with no wait between the steps.
void PCError::Close() {
  switch_on({&AISart});
  switch_off({&AIStop});
  switch_on({&ZapRUS, &ZapENG, &SMS});
  switch_off({&DiskOFF});
  switch_on({&DiskON, &TargetM});
}

void SMSDoorClose::Close() { switch_on({&SMS}); }

void SMSLevel5::Close() { switch_on({&SMS, &RUSSMS, &ENGSMS}); }

// T is deduced from the describe argument, so each switch registers its own Close beside the
// shared members. Close called directly as an operation leaves dclosed alone, so a later tap can
// still run it.
template <class T>
void describe_switch(hf::Describe<T>& d) {
  d.field("dclosed", &OneShotSwitch::dclosed);
  d.op("Picap", &OneShotSwitch::Picap);
  d.op("Open", &OneShotSwitch::Open);
  d.op("Close", &T::Close);
}

void PCError::describe(hf::Describe<PCError>& d) {
  d.field("SMS", &PCError::SMS);
  d.field("DiskOFF", &PCError::DiskOFF);
  d.field("DiskON", &PCError::DiskON);
  d.field("TargetM", &PCError::TargetM);
  d.field("ZapRUS", &PCError::ZapRUS);
  d.field("ZapENG", &PCError::ZapENG);
  d.field("AIStop", &PCError::AIStop);
  d.field("AISart", &PCError::AISart);
  describe_switch(d);
}

void SMSDoorClose::describe(hf::Describe<SMSDoorClose>& d) {
  d.field("SMS", &SMSDoorClose::SMS);
  describe_switch(d);
}

void SMSLevel5::describe(hf::Describe<SMSLevel5>& d) {
  d.field("SMS", &SMSLevel5::SMS);
  d.field("RUSSMS", &SMSLevel5::RUSSMS);
  d.field("ENGSMS", &SMSLevel5::ENGSMS);
  describe_switch(d);
}

}  // namespace game

HF_COMPONENT(game::PCError, "PCError")
HF_COMPONENT(game::SMSDoorClose, "SMSDoorClose")
HF_COMPONENT(game::SMSLevel5, "SMSLevel5")
