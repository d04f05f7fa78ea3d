#pragma once

#include <cstddef>
#include <vector>

class MonsterBase;

// The hostile objects in play, dying ones included, in the order of their `soleID`. Each leaves as it is
// deactivated, so the pointers never dangle; a loop over them must not spawn or deactivate any.
class MonsterRegistry {
 public:
  // Neither minds being repeated.
  void Add(MonsterBase& monster);
  void Remove(int soleID);
  void Clear();

  MonsterBase* Find(int soleID) const;
  size_t size() const { return monsters.size(); }
  bool empty() const { return monsters.empty(); }
  auto begin() const { return monsters.begin(); }
  auto end() const { return monsters.end(); }

 private:
  size_t PlaceOf(int soleID) const;

  std::vector<int> ids;  // sorted, and apart from the monsters so that a search touches none of them
  std::vector<MonsterBase*> monsters;
};
