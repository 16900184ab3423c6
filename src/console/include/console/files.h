// The file system as the program uses it: to look at a target by stat, and
// to write a file whole, atomically. The program is handed the store it
// writes through, so that tests and the fuzz harnesses hand it a recorder
// and no random key can touch a file.
#pragma once

#include <string_view>

namespace con {

// What a name is now.
struct file_look {
  enum kind_t {
    missing,      // nothing there (its folder may be missing too)
    regular,      // a regular file, or a link to one
    not_regular,  // a folder, a device, a pipe, a socket (or a link to one)
    dangling,     // a symbolic link to nothing
    error,        // stat failed otherwise: see err
  } kind;
  int err;  // the errno for error, else 0
};

class file_store {
 public:
  virtual ~file_store() = default;
  // By stat, following links; never by opening the name (a pipe would block).
  virtual file_look look(const char* name) = 0;
  // Writes text as the whole file name: all of it or, on failure, nothing,
  // with any old file as it was. Returns 0, or the errno of the failure.
  virtual int write(const char* name, std::string_view text) = 0;
};

// A store that refuses all: every look fails with EROFS and every write too.
file_store& no_files();

// The real file system. A write goes to a temporary file in the target's
// folder (a link's target's folder for a link), is synced, takes the old
// file's permission bits (0666 less the umask for a new one) and is renamed
// over the target; a failure removes the temporary file.
class real_files : public file_store {
 public:
  file_look look(const char* name) override;
  int write(const char* name, std::string_view text) override;

 protected:
  // One write(2) of the temporary file; tests make it fail part way.
  virtual long put(int fd, const char* bytes, unsigned long n);
};

}  // namespace con
