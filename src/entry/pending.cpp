// Entry routines not yet written: they accept nothing and change nothing.
#include "entry/entries.h"

int freq_data() {
  return 0;
}
int path_data() {
  return 0;
}
int tx_data() {
  return 0;
}
int rx_data() {
  return 0;
}
