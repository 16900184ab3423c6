// The help pager is not written yet.
#include "help/help.h"

void help() {}
