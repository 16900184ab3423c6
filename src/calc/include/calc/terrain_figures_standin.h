// STAND-IN, to be dropped when the terrain page's calc/terrain_figures.h
// arrives: the same declarations, so that the drawings build against them
// before then. Nothing else belongs here.
#pragma once

#include "calc/terrain.h"
#include "model/design.h"

// The terrain figures of a design.
struct terrain_figures {
  bool known;  // frequency, path and a profile of some length: the rest is set
  terrain_inputs in;
  terrain_summary s;
};

terrain_figures compute_terrain_figures(const design& d);

// The criterion a picture of the design shows (0 a, 1 b, 2 c): the one the
// design chose, else the governing one, else a.
int shown_criterion(const design& d, const terrain_figures& t);
