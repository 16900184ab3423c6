// Two designs the same bit for bit: as == but with -0 told from 0, which
// print apart.
#pragma once

#include <bit>
#include <cstdint>

#include "model/design.h"

namespace mwtest {

inline bool same_bits(const design& a, const design& b) {
  const float design::*values[] = {&design::frq,     &design::path,     &design::tx_ant,
                                   &design::tx_line, &design::tx_pwr,   &design::tx_elev,
                                   &design::rx_ant,  &design::rx_line,  &design::rx_sens,
                                   &design::rx_elev, &design::rain_rate};
  for (auto v : values)
    if (std::bit_cast<std::uint32_t>(a.*v) != std::bit_cast<std::uint32_t>(b.*v)) return false;
  return a == b;
}

}  // namespace mwtest
