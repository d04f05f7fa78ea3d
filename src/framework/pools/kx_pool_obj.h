#pragma once

#include <functional>
#include <optional>

class KXPoolObj;
class Node;

// Lets a pooled object find its own way back.
struct PoolContext {
  int poolId = 0;
  std::function<bool(KXPoolObj*)> putback;  // empty while the object is idle
};

// A component that knows it is pooled. The three counts are read from the template's own component.
class KXPoolObj {
 public:
  virtual ~KXPoolObj() = default;

  // Before its node is activated, and before it is deactivated.
  virtual void OnSpawn() = 0;
  virtual void OnUnspawn() = 0;

  virtual int PreInitCountInPool() const = 0;
  virtual int IncreaseCountInPool() const = 0;
  virtual int MaxCountInPool() const = 0;  // 0 or less for no bound
  virtual Node& AttachedObject() const = 0;

  // Set by the manager that hands the object out.
  std::optional<PoolContext> poolContext;
};
