#pragma once

#include "engine/scene/scene.h"

// The base of managers that are components: `class Foo : public SceneSingleton<Foo>`, reached with
// `Foo::Instance()->Bar()`. One placed in the scene is used; otherwise the first Instance makes it.
// A manager that overrides Created or Destroyed calls the base first.
template <class T>
class SceneSingleton : public Component {
 public:
  // Null once any T has been destroyed, which ordinarily happens only at shutdown.
  static T* Instance() {
    Slot& slot = WorldLocal<Slot>();
    if (slot._isDestroyed) return nullptr;
    if (!slot._instance && !slot._isInstanceCreated) [[unlikely]] {
      AdoptOrCreate(slot);
    }
    return slot._instance.Get();
  }

  // For closing and destruction paths, which must not bring a manager to life.
  static T* InstanceNotAutoCreate() { return WorldLocal<Slot>()._instance.Get(); }

  // Runs OnInit, at most once.
  void Init() {
    if (std::exchange(_IsSingletonInit, true)) return;
    if (ShouldAutoMarkPersistent()) node().MakePersistent();
    OnInit();
  }

 protected:
  void Created() override {
    Slot& slot = WorldLocal<Slot>();
    if (slot._instance) return;
    slot._instance = static_cast<T*>(this);
    slot._isInstanceCreated = true;
    Init();
  }

  void Destroyed() override {
    Slot& slot = WorldLocal<Slot>();
    slot._isDestroyed = true;
    slot._instance = nullptr;
    _IsSingletonInit = false;
  }

  virtual void OnInit() = 0;
  virtual bool ShouldAutoMarkPersistent() const { return true; }

 private:
  struct Slot {
    Ref<T> _instance;
    bool _isInstanceCreated = false;
    bool _isDestroyed = false;
  };

  static void AdoptOrCreate(Slot& slot) {
    slot._instance = TheScene().FindActive<T>();
    if (slot._instance) return slot._instance->Init();

    const std::string name = ::ClassName<T>();
    const size_t afterNamespace = name.find_last_of(':') + 1;
    Node::Create("[" + name.substr(afterNamespace) + "]").Add<T>();
  }

  bool _IsSingletonInit = false;
};
