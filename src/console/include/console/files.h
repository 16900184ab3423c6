// The file system as the program uses it: to look at a target by stat, to
// write a file whole, atomically, and to read a folder's names and a file's
// bytes at offsets (the elevation tiles). Every use goes through the store
// in use, so that tests and the fuzz harnesses put a recorder in its place
// and no random key can touch a file.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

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

// A file opened for reading at offsets.
struct file_in {
  int handle;      // for read_at and close_in; -1 when the open failed
  int err;         // the errno of a failed open, else 0
  long long size;  // its size in bytes
};

class file_store {
 public:
  virtual ~file_store() = default;
  // By stat, following links; never by opening the name (a pipe would block).
  virtual file_look look(const char* name) = 0;
  // Writes text as the whole file name: all of it or, on failure, nothing,
  // with any old file as it was. Returns 0, or the errno of the failure.
  virtual int write(const char* name, std::string_view text) = 0;

  // The reads refuse unless a store says otherwise.
  // Opens a regular file for reading (a folder, a device or a pipe is
  // refused, and opening one never blocks).
  virtual file_in open_in(const char* /*name*/) { return {-1, EROFS, 0}; }
  // Reads up to n bytes at offset; returns the count (short only at the
  // end of the file), or -errno.
  virtual long read_at(int /*handle*/, long long /*offset*/, void* /*buf*/, unsigned long /*n*/) {
    return -EROFS;
  }
  virtual void close_in(int /*handle*/) {}
  // The names in folder, without . and .., in no order; 0 or the errno.
  virtual int list(const char* /*folder*/, std::vector<std::string>& /*names*/) { return EROFS; }
};

// The store every use goes through; until one is given, no_files().
void use_file_store(file_store& s);
file_store& files();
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
  file_in open_in(const char* name) override;
  long read_at(int handle, long long offset, void* buf, unsigned long n) override;
  void close_in(int handle) override;
  int list(const char* folder, std::vector<std::string>& names) override;

 protected:
  // One write(2) of the temporary file; tests make it fail part way.
  virtual long put(int fd, const char* bytes, unsigned long n);
};

}  // namespace con
