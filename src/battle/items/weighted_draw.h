#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

// One of the rows, each as likely as its `percent` is large; null, with an error, when there is no weight.
template <class Row>
const Row* DrawByWeight(const std::vector<Row>& rows) {
  int total = 0;
  for (const Row& row : rows) total += row.percent;

  int draw = Random().Int(0, total);
  for (const Row& row : rows) {
    if (draw < row.percent) return &row;
    draw -= row.percent;
  }
  Log::Error("掉落物抽卡判断错误！");
  return nullptr;
}
