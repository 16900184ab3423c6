// The entry routines of the main prompt. Each changes the design it is
// given and returns 0 when a value was accepted, or an error code of the
// error line.
#pragma once

#include "model/design.h"

int freq_data(design& d);
int path_data(design& d);
// The path field as its entry prints it, once a path is entered: for a path
// that a profile read on the terrain page set.
void show_path_field(const design& d);
int tx_data(design& d);
int rx_data(design& d);
// The system label; no figure depends on it.
void stl_label(design& d);
