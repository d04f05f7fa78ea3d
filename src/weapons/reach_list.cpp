#include "weapons/reach_list.h"

#include <algorithm>
#include <bit>

#include "monsters/monster_base.h"

namespace {

// A lifeline names one life of one object, so its bits can stand for it.
uint64_t KeyOf(const Lifeline& life) { return std::bit_cast<uint64_t>(life); }

}  // namespace

void ReachList::Enter(MonsterBase& monster) {
  ++byLife.try_emplace(KeyOf(monster.Life()), Entries{entered, 0}).first->second.count;
  entries.push_back({&monster, entered++});
}

void ReachList::Exit(const MonsterBase& monster) {
  const auto found = byLife.find(KeyOf(monster.Life()));
  if (found == byLife.end()) return;
  Entries& left = found->second;
  const auto entry = std::ranges::lower_bound(entries, left.first, {}, &Entry::number);
  entry->monster = nullptr;
  ++empty;
  if (--left.count == 0) {
    byLife.erase(found);
  } else {
    left.first = std::find_if(entry + 1, entries.end(), [&](const Entry& later) {
                   return later.monster.Life() == monster.Life();
                 })->number;
  }
  // Without a look for a target for a while, the empty entries would pile up.
  if (empty > entries.size() / 2) DropEmpty();
}

void ReachList::DropDead() {
  // The entries of one monster are all living or all not.
  std::erase_if(entries, [&](const Entry& entry) {
    if (!entry.monster.Life().IsSet()) return true;
    if (entry.monster && !entry.monster->isDeath) return false;
    byLife.erase(KeyOf(entry.monster.Life()));
    return true;
  });
  empty = 0;
}

void ReachList::DropEmpty() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.monster.Life().IsSet(); });
  empty = 0;
}
