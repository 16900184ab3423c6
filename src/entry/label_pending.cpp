// The label editor is not written yet.
#include "entry/entries.h"

void stl_label() {}
