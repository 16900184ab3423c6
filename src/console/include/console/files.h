// The file system as the program uses it: to look at a target by stat, to
// write a file whole, atomically, and to read one whole. The program is handed the store it
// writes through, so that tests and the fuzz harnesses hand it a recorder
// and no random key can touch a file.
#pragma once

#include <cstddef>
#include <string>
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

// How a read ended: err 0 when the whole file is in hand; otherwise the
// errno, and where the system's own words would mislead, why in words.
struct file_read {
  int err;
  const char* why;  // nullptr: say strerror(err)
};

// What a read may open.
enum class read_scope {
  any,         // any name a person typed, through links
  plain_here,  // a key file's read: a regular file in the current folder, named
               // without "/", never through a symbolic link, never a pipe or a device
};

class file_store {
 public:
  virtual ~file_store() = default;
  // By stat, following links; never by opening the name (a pipe would block).
  virtual file_look look(const char* name) = 0;
  // Writes text as the whole file name: all of it or, on failure, nothing,
  // with any old file as it was. Returns 0, or the errno of the failure.
  virtual int write(const char* name, std::string_view text) = 0;
  // Reads the whole file name into out, at most max_bytes of it: a larger
  // file is refused, not cut. Never blocks on a pipe.
  virtual file_read read(const char* name, read_scope scope, std::size_t max_bytes,
                         std::string& out) = 0;
};

// A store that refuses all: every look, write and read fails with EROFS.
file_store& no_files();

// The real file system. A write goes to a temporary file in the target's
// folder (a link's target's folder for a link), is synced, takes the old
// file's permission bits (0666 less the umask for a new one) and is renamed
// over the target; a failure removes the temporary file.
class real_files : public file_store {
 public:
  file_look look(const char* name) override;
  int write(const char* name, std::string_view text) override;
  file_read read(const char* name, read_scope scope, std::size_t max_bytes,
                 std::string& out) override;

 protected:
  // One write(2) of the temporary file; tests make it fail part way.
  virtual long put(int fd, const char* bytes, unsigned long n);
};

}  // namespace con
