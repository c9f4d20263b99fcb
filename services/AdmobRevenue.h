#pragma once
// The direct network pays in micro-units of the currency; every report of it (the impression
// event, the attribution and the second analytics service) gives the same figure, worked out in
// 32-bit float as the network's own figures are (1,500 micro-units -> 0.0015f).
#include "engine_api/services/DirectAdNetwork.h"

inline double AdmobRevenue(const kw::AdValue& value) {
  return static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
}
