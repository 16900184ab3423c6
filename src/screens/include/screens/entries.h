// The entry routines of the main prompt. Each changes the design it is
// given and returns 0 when a value was accepted, or an error code of the
// error line.
#pragma once

#include "model/design.h"

int freq_data(design& d);
int path_data(design& d);
int tx_data(design& d);
int rx_data(design& d);
// The system label; no figure depends on it.
void stl_label(design& d);
