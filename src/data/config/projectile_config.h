// The templates and pool sizes of what the weapons fire and throw. A pool starts with initCount + 1 copies
// of each listed template, and makes createCount + 1 more whenever it runs out.
#pragma once

#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class BulletObj;
class ThrowBaseObj;

struct SingleBulletData {
  void Describe(Fields& fields);

  BulletType bulletType = BulletType::Normal;
  int initCount = 0;
  int createCount = 0;
  std::vector<Ref<BulletObj>> bulletObjList;  // refills copy the first
};

class BulletConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  const SingleBulletData* GetBulletData(BulletType type) const { return bulletResDict.Find(type); }

  std::vector<SingleBulletData> allBulletResList;
  RowIndex<BulletType, SingleBulletData> bulletResDict;
};

struct SingleThrowData {
  void Describe(Fields& fields);

  ThrowType throwType = ThrowType::Bottle;
  Ref<ThrowBaseObj> throwObj;  // what refills copy
  int initCount = 0;
  int createCount = 0;
  std::vector<Ref<ThrowBaseObj>> throwObjList;
};

class ThrowConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  const SingleThrowData* GetThrowData(ThrowType type) const { return throwResDict.Find(type); }

  std::vector<SingleThrowData> allThrowResList;
  RowIndex<ThrowType, SingleThrowData> throwResDict;
};
