/*
 * Looks up animator hashes by state name, computing each on first use.
 */
#include "monsters/monster_animation.h"

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world_local.h"

namespace {

struct Hashes {
  // The transparent comparison finds a string_view without building a string.
  std::map<std::string, int, std::less<>> byName;
};

}  // namespace

int MonsterAniHashDic::GetHash(std::string_view v) {
  auto& hashes = WorldLocal<Hashes>().byName;
  auto entry = hashes.find(v);
  if (entry == hashes.end()) entry = hashes.emplace(v, Animator::HashOf(v)).first;
  return entry->second;
}
