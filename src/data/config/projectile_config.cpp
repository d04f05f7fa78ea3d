/*
 * Names the fields of the bullet and throw tables and indexes each by its type. GetBulletData and
 * GetThrowData depend on these indexes and give null for a type without a row.
 */
#include "data/config/projectile_config.h"

#include "engine/assets/fields.h"
#include "weapons/bullets/bullet_obj.h"
#include "weapons/thrown/throw_base_obj.h"

REGISTER_TABLE(BulletConfig);
REGISTER_TABLE(ThrowConfig);

void SingleBulletData::Describe(Fields& fields) {
  fields("bulletType", bulletType);
  fields("initCount", initCount);
  fields("createCount", createCount);
  fields("bulletObjList", bulletObjList);
}

void BulletConfig::Describe(Fields& fields) { fields("allBulletResList", allBulletResList); }

// One row holds all the templates of a bullet type; a second row for that type throws instead of
// adding to the first.
void BulletConfig::Process() { bulletResDict.Build(allBulletResList, &SingleBulletData::bulletType); }

void SingleThrowData::Describe(Fields& fields) {
  fields("throwType", throwType);
  fields("throwObj", throwObj);
  fields("initCount", initCount);
  fields("createCount", createCount);
  fields("throwObjList", throwObjList);
}

void ThrowConfig::Describe(Fields& fields) { fields("allThrowResList", allThrowResList); }

void ThrowConfig::Process() { throwResDict.Build(allThrowResList, &SingleThrowData::throwType); }
