// What the actions of one run of the program work on: the design, and how
// far W may reach into the file system.
#pragma once

#include "console/files.h"
#include "model/design.h"

// How far W may reach into the file system. A key file from someone else
// must not be able to change the user's files.
enum class write_policy {
  full,      // on a terminal: any name, an existing file replaced when the user says Y
  new_here,  // a key file's W: only a new file in the current folder
  none,      // a report of key files: W reads its name and writes nothing
};

struct session {
  design& d;
  con::file_store& files;  // where W writes and the pages read
  write_policy writes;
  // A person at a terminal, rather than a key file: only then do C and Q ask
  // first, and the label editor start from the label.
  bool interactive = false;
};
