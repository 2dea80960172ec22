#pragma once
// Weak handles between scene objects and components. A handle reads as empty from the
// moment its target is destroyed, so "a destroyed object counts as not set" holds
// everywhere without anybody checking lifetimes by hand.
#include <memory>

namespace hf {

class Object;

// Shared by an object and every handle to it; the object clears it when it dies.
struct Life {
  Object* target = nullptr;
};

// Base of everything a handle can point at: game objects and components.
class Object {
 public:
  Object() : life_(std::make_shared<Life>(Life{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->target = nullptr; }

  const std::shared_ptr<Life>& life() const { return life_; }

 private:
  std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? static_cast<const Object*>(target)->life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    if (!life_ || !life_->target) return nullptr;
    return static_cast<T*>(life_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<Life> life_;
};

}  // namespace hf
