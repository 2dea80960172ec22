#pragma once
// Progress of the powered-computer quest, shared by every terminal of a scene and by the disk
// pick-ups that advance it: 0 on arrival, 1 after the first use, 2 once a disk is in hand.
// Each terminal resets it when it starts, so every scene with one begins the quest afresh.

namespace game {

struct TerminalQuest {
  static inline int mainDialog = 0;
};

}  // namespace game
