#include "calc/terrain_heights.h"

#include "terrain_frame.h"

path_heights path_heights_at(const terrain_inputs& in, int criterion, double x_mi) {
  const terrain_detail::path_frame fr(in);
  path_heights h{fr.los(x_mi), 0, 0};
  if (x_mi <= 0 || x_mi >= in.length_mi) return h;
  h.f1_ft = fr.f1(x_mi);
  h.bulge_ft = fr.bulge1(x_mi) * terrain_detail::inv_k[criterion];
  return h;
}
