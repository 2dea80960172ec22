#pragma once
// One key or button across frames: held, and the edges of this frame. A release that comes
// in the same frame as its press is kept for the next frame, so even the shortest tap is
// seen going down in one frame and up in the next.
namespace hf {

class PressState {
 public:
  void press() {
    release_pending_ = false;
    if (held_) return;
    held_ = true;
    went_down_ = true;
  }
  void release() {
    if (!held_) return;
    if (went_down_) {
      release_pending_ = true;
      return;
    }
    held_ = false;
    went_up_ = true;
  }
  // The frame boundary: this frame's edges become plain states.
  void next_frame() {
    went_down_ = went_up_ = false;
    if (release_pending_) {
      release_pending_ = false;
      held_ = false;
      went_up_ = true;
    }
  }

  bool down() const { return went_down_; }
  bool held() const { return held_; }
  bool up() const { return went_up_; }
  bool held_at_frame_start() const { return went_up_ || (held_ && !went_down_); }

 private:
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
  bool release_pending_ = false;
};

}  // namespace hf
