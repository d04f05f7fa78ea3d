#pragma once

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

class MonsterBase;

// The monsters within a weapon's reach, in order of entry. A monster that has entered more often than it
// has left is in it that many times, and leaving takes out its earliest entry. In a crowd hundreds leave
// every frame, so each finds its entry through an index rather than by a walk along the list.
class ReachList {
 public:
  void Enter(MonsterBase& monster);
  void Exit(const MonsterBase& monster);
  // Takes out the monsters that are gone or dead.
  void DropDead();

  // In order of entry; all of them living right after DropDead.
  template <class Visitor>
  void ForEach(Visitor&& visit) const {
    for (const Entry& entry : entries) {
      if (MonsterBase* monster = entry.monster.Get()) visit(*monster);
    }
  }

 private:
  struct Entry {
    Ref<MonsterBase> monster;  // empty once it has left
    uint64_t number;           // counts the entries, so that the list stays sorted by it
  };
  // A monster's earliest entry that has not left, and how many it has.
  struct Entries {
    uint64_t first;
    int count;
  };

  void DropEmpty();

  std::vector<Entry> entries;
  // Monsters come and go all the time, so the index keeps the memory of those that left for the next.
  std::pmr::unsynchronized_pool_resource leftRoom;
  std::pmr::unordered_map<uint64_t, Entries> byLife{&leftRoom};
  uint64_t entered = 0;
  size_t empty = 0;
};
