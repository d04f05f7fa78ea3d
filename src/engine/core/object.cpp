/*
 * Gives each Object a slot in a shared table, where a generation number tells whether a Lifeline
 * still refers to a living object. Expire raises the slot's number, so earlier copies stop
 * matching, and Renew adopts the current number. A vacated slot is reused without resetting its
 * number, which keeps old references false for the new occupant.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// Differs from the 0 in a blank Lifeline, so slot 0 tests as dead.
constexpr uint32_t kFirstGeneration = 1;

// The one table that outlasts worlds, so that a Ref left over from an earlier world tests false.
struct Slots {
  std::vector<uint32_t> generations{kFirstGeneration};
  std::vector<Object*> objects{nullptr};
  std::vector<uint32_t> vacant;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

// Lets a blank Lifeline be tested before the first Object exists: it reads 1 here, fails to match,
// and so leaves the null objects pointer unread.
constinit const uint32_t* Lifeline::generations = &kFirstGeneration;
constinit Object* const* Lifeline::objects = nullptr;

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.vacant.empty()) {
    life.slot = static_cast<uint32_t>(slots.objects.size());
    slots.generations.push_back(kFirstGeneration);
    slots.objects.push_back(this);
    // Growth may have moved both arrays, so the pointers are taken again.
    Lifeline::generations = slots.generations.data();
    Lifeline::objects = slots.objects.data();
  } else {
    life.slot = slots.vacant.back();
    slots.vacant.pop_back();
    slots.objects[life.slot] = this;
  }
  Renew();
}

Object::~Object() {
  Expire();
  TheSlots().vacant.push_back(life.slot);
}

void Object::Expire() { ++TheSlots().generations[life.slot]; }

void Object::Renew() { life.generation = TheSlots().generations[life.slot]; }

std::string Object::ClassName() const { return ::ClassName(typeid(*this)); }

std::string ClassName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = readable ? readable : type.name();
  std::free(readable);

  // Looking no further than the first '<' skips any "::" among template arguments: "a::Box<b::C>"
  // gives "Box<b::C>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsentReference() { throw std::logic_error("Used a reference to an object that is absent"); }
