#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   hf::Sequence Dead::close_coffin() {
//     co_await hf::wait(13.45);
//     grob->play();
//     co_await hf::wait(clip_length);
//     hf::load_scene("MainMenu");
//   }
//
// Starting one runs it at once up to its first wait. A wait of t seconds resumes in the first
// frame whose time is at least the start plus t, and never in the frame it began (so a wait
// of 0 resumes next frame). Sequences end with their component's object (deactivated or
// destroyed) and with the scene.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

namespace hf {

class Component;
struct SequenceRecord;
struct AsyncLoadState;

struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
 public:
  struct promise_type {
    SequenceRecord* record = nullptr;
    Sequence get_return_object() {
      return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// What a suspended sequence waits for.
struct Wake {
  enum class Kind { none, time, next_frame, end_of_frame, child, load };
  Kind kind = Kind::none;
  double at = 0;            // time: resume when now >= at
  long frame = 0;           // the frame the wait began in (never resume in that frame)
  std::uint64_t child = 0;  // child: the sequence being waited on
  std::shared_ptr<AsyncLoadState> load;
};

namespace detail {
// Sets the wait of the sequence behind `h`.
void suspend_on(Sequence::Handle h, Wake wake);
void suspend_on_child(Sequence::Handle h, Sequence child);
}  // namespace detail

struct WaitAwaiter {
  Wake::Kind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct ChildAwaiter {
  Sequence child;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { detail::suspend_on_child(h, std::move(child)); }
  void await_resume() const noexcept {}
};

// co_await wait(seconds): resume after that much game time (at the earliest next frame).
inline WaitAwaiter wait(double seconds) { return {Wake::Kind::time, seconds}; }
// co_await next_frame(): resume in the next frame's sequence pass.
inline WaitAwaiter next_frame() { return {Wake::Kind::next_frame, 0}; }
// co_await end_of_frame(): resume after this frame's rendering and GUI pass.
inline WaitAwaiter end_of_frame() { return {Wake::Kind::end_of_frame, 0}; }
// co_await run(child()): start a child sequence of the same component and wait for its end.
inline ChildAwaiter run(Sequence child) { return {std::move(child)}; }

}  // namespace hf
