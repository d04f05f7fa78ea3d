/*
 * Keeps ids and monsters in two parallel vectors, so every insertion or removal must touch both at
 * the same index.
 */
#include "battle/spawning/monster_registry.h"

#include <algorithm>

#include "monsters/monster_base.h"

// Gives the index of the id, or where it would go: in {2, 5, 9}, 5 gives 1, 6 gives 2 and 10 gives
// 3, the size.
size_t MonsterRegistry::PlaceOf(int soleID) const {
  return std::ranges::lower_bound(ids, soleID) - ids.begin();
}

MonsterBase* MonsterRegistry::Find(int soleID) const {
  const size_t place = PlaceOf(soleID);
  return place < ids.size() && ids[place] == soleID ? monsters[place] : nullptr;
}

void MonsterRegistry::Add(MonsterBase& monster) {
  if (Find(monster.soleID)) return;
  const size_t place = PlaceOf(monster.soleID);
  ids.insert(ids.begin() + place, monster.soleID);
  monsters.insert(monsters.begin() + place, &monster);
}

void MonsterRegistry::Remove(int soleID) {
  if (!Find(soleID)) return;
  const size_t place = PlaceOf(soleID);
  ids.erase(ids.begin() + place);
  monsters.erase(monsters.begin() + place);
}

void MonsterRegistry::Clear() {
  ids.clear();
  monsters.clear();
}
