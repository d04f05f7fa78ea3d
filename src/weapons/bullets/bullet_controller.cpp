/*
 * Builds a pool of bullets for each configured type and keeps the records that they fly with. The
 * caller takes a free record, fills it through Init and passes it to Shoot, which pairs it with a
 * free bullet and attaches the effects. Recycling a bullet in flight frees its record too.
 */
#include "weapons/bullets/bullet_controller.h"

#include "data/config/config_controller.h"
#include "data/config/projectile_config.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(BulletController);

void BulletController::OnInit() {
  mBulletConfig = ConfigController::Instance()->GetBulletConfig();
  for (const SingleBulletData& row : mBulletConfig->allBulletResList) {
    auto& pool = allBulletDictNew.try_emplace(row.bulletType, node()).first->second;
    for (const Ref<BulletObj>& source : row.bulletObjList) pool.AddList(*source, row.initCount + 1);
  }
  CreateBulletData();
}

BulletObj* BulletController::Shoot(BulletData_Runtime& bulletData, int /*weaponLevel*/) {
  BulletObj* bullet = GetFreeBullet(bulletData.bulletType);
  if (!bullet) return nullptr;
  // Comes before the bullet's own Shoot, which activates the node, so the bullet does not appear
  // where its last flight left it.
  bullet->node().SetPosition(bulletData.origin);
  bullet->Shoot(bulletData);
  WeaponEffHelper::AddEff(*bullet, bulletData.weaponEff);
  return bullet;
}

BulletObj* BulletController::GetFreeBullet(BulletType type) {
  const SingleBulletData* row = mBulletConfig->GetBulletData(type);
  if (!row || row->bulletObjList.empty()) return nullptr;
  // at() relies on the pool that OnInit made for this type.
  return allBulletDictNew.at(type).TakeFree(row->bulletObjList.front().Get(), row->createCount + 1);
}

BulletData_Runtime& BulletController::GetFreeBulletData() {
  for (BulletData_Runtime& data : all_BulletRuntimeDatas) {
    if (data.IsFree()) return data;
  }
  CreateBulletData();
  // The records just added are all free, so the last one serves as well as any.
  return all_BulletRuntimeDatas.back();
}

void BulletController::CreateBulletData() {
  // Gives 51 records at first, then 102. Growing a deque at its end leaves the old elements in
  // place, so pointers held by bullets stay valid.
  all_BulletRuntimeDatas.resize(all_BulletRuntimeDatas.size() + bulletCachedCount + 1);
}

void BulletController::ForceRecycle() {
  for (const auto& [type, pool] : allBulletDictNew)
    pool.ForEach([](BulletObj& bullet) { bullet.ForceRecycle(); });
  for (BulletData_Runtime& data : all_BulletRuntimeDatas) data.Recycle();
}
