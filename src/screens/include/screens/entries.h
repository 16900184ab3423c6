// The entry routines the command loop calls. Each returns 0 when a value was
// accepted, or an error code of the error line.
#pragma once

int freq_data();
int path_data();
int tx_data();
int rx_data();
// The system label; touches no link data.
void stl_label();
