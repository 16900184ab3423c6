// The worked terrain examples as whole designs: the link typed as a user
// types it, so that its fade margin is the example's, and the profile as the
// reference tables give it. The link values come from
// tests/reference/study_links.py: 30 dBm into 30 dB antennas over 2 dB lines
// and the sensitivity that leaves the example's margin; example 1 is the
// analysis page's own link.
#pragma once

#include <string>

#include "model/design.h"
#include "session.h"
#include "terrain_examples.h"

namespace mwtest {

inline constexpr int example_count = 5;

// The labels: those of the terrain page's pictures for examples 2 and 3.
inline const char* example_label(int k) {
  static const char* const labels[example_count] = {"Studio to Mt. Wilson", "Studio to Ridge",
                                                    "Harbor to Hill", "Ridges", "Over water"};
  return labels[k];
}

// The keys of example k's link (k = 0 to 4 for examples 1 to 5), label first.
inline std::string example_link_keys(int k) {
  static const char* const links[example_count] = {
      "F0.95\nPM20\nTA22.6\nRA22.6\nTL3\nRL3\nTPD30\nRSD78\nTEF1200\nREF900\n",
      "F6.9\nPM22\nTA30\nRA30\nTL2\nRL2\nTPD30\nRSD89.225\nTEF1500\nREF1050\n",
      "F11.2\nPM15\nTA30\nRA30\nTL2\nRL2\nTPD30\nRSD85.106\nTEF820\nREF780\n",
      "F0.95\nPM30\nTA30\nRA30\nTL2\nRL2\nTPD30\nRSD64.697\nTEF1200\nREF600\n",
      "F11.2\nPM12\nTA30\nRA30\nTL2\nRL2\nTPD30\nRSD93.168\nTEF180\nREF100\n",
  };
  return std::string("L") + example_label(k) + "\n" + links[k];
}

// Example k's design: its link through the keys, then its profile, read
// from a file as far as its length goes (the last point's distance).
inline design example_design(int k) {
  design d = run(example_link_keys(k)).d;
  for (const terrain_examples::point& p : terrain_examples::examples[k].points)
    d.profile.append({p.x_mi, p.ground_ft, p.obstacle_ft});
  d.profile.set_source(profile_source::file);
  return d;
}

}  // namespace mwtest
