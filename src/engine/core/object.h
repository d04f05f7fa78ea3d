#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

class Fields;
class Object;

// Tells whether an object is still there, long after its memory may have been reused.
class Lifeline {
 public:
  Lifeline() = default;

  bool IsAlive() const { return generations[slot] == generation; }
  bool IsSet() const { return slot != 0; }
  // Fetches into the cache what IsAlive reads: for walks through many scattered objects, a few steps ahead.
  void Prefetch() const { __builtin_prefetch(&generations[slot]); }
  Object* Get() const { return IsAlive() ? objects[slot] : nullptr; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;

  // One entry per slot. Slot 0 belongs to no object and never matches.
  static const uint32_t* generations;
  static Object* const* objects;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

// Anything that a Ref can point at and a handler can belong to: nodes, components and assets.
// Objects are made and destroyed on the main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Names the authored fields, for loading, copying and look-ups.
  virtual void Describe(Fields&) {}

  const Lifeline& Life() const { return life; }
  bool IsGone() const { return !life.IsAlive(); }
  std::string ClassName() const;

 protected:
  // Makes every Ref to this object test false, although its memory stays for now.
  void Expire();
  // Lets an expired object start a new life; the old Refs stay false.
  void Renew();

 private:
  Lifeline life;
};

std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
  return ClassName(typeid(T));
}

[[noreturn]] void ThrowAbsentReference();

// A checked pointer that tests false once its object is gone; using an absent one throws.
// T may be only declared where a Ref is stored, and may be an interface that an Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object) : pointer(object) {
    if (object) life = dynamic_cast<const Object&>(*object).Life();
  }

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : pointer(other.Get()), life(other.Life()) {}

  explicit operator bool() const { return life.IsAlive(); }
  T* Get() const { return life.IsAlive() ? pointer : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) [[unlikely]] {
      ThrowAbsentReference();
    }
    return pointer;
  }

  const Lifeline& Life() const { return life; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* pointer = nullptr;
  Lifeline life;
};
