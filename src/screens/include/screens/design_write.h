// W: the design on screen written to a key file.
#pragma once

// How far W may reach into the file system. A key file from someone else
// must not be able to change the user's files.
enum class write_policy {
  full,      // on a terminal: any name, an existing file replaced when the user says Y
  new_here,  // a key file's W: only a new file in the current folder
  none,      // a report of key files: W reads its name and writes nothing
};
extern write_policy design_writes;

// Asks for a file name on the command row and writes the design there as
// keys, through the file store in use, then says how it went.
void write_design();
