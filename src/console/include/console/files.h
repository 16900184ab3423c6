// The file system as the program uses it: to look at a target by stat (or
// at the name itself, by lstat), to write a file whole, atomically, only if
// it is still the file that was looked at, to read one whole, and to read a
// folder's names and a file's bytes at offsets (the elevation tiles). The
// program is handed the store it works through, so that tests and the fuzz
// harnesses hand it a recorder and no random key can touch a file.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace con {

// What a name is now, and which file: by stat, following links, or by
// lstat, the name itself.
struct file_look {
  enum kind_t {
    missing,   // nothing there (its folder may be missing too)
    regular,   // a regular file, or (by stat) a link to one
    folder,    // a directory (or by stat a link to one)
    pipe,      // a FIFO
    device,    // a character or block device
    socket,    // a socket
    other,     // any other kind of file
    dangling,  // by stat, a symbolic link to nothing
    link,      // by lstat, a symbolic link, to anything or nothing
    error,     // stat failed otherwise: see err
  } kind;
  int err = 0;            // the errno for error, else 0
  std::uint64_t dev = 0;  // the file's device and inode, for any kind that is a file:
  std::uint64_t ino = 0;  // with the kind, they tell one file from another
};

// How a write ended.
struct write_result {
  enum kind_t {
    written,  // the text is the whole file now
    failed,   // a call failed, see err; nothing was changed
    changed,  // the name is no longer what was looked at; nothing was changed
    unsafe,   // a new file cannot be made here without the risk of replacing
              // one made meanwhile (no such rename, no hard links); nothing was changed
  } kind;
  int err = 0;  // the errno for failed, else 0
};

// How a read ended: err 0 when the whole file is in hand; otherwise the
// errno, and where the system's own words would mislead, why in words.
struct file_read {
  int err;
  const char* why;  // nullptr: say strerror(err)
};

// What a read may open.
enum class read_scope {
  any,       // any name a person typed, through links
  key_file,  // a key file's read: a regular file in the key file's own folder,
             // named without "/", never through a symbolic link, never a pipe or a device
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
  // Writes text as the whole file name, if name is still what asked (a look
  // at it) found: the same regular file, or still nothing. All of it or, on
  // any failure, nothing, with the old file as it was.
  virtual write_result write(const char* name, const file_look& asked, std::string_view text) = 0;
  // The same two for an output that must never go through a link: the name
  // itself by lstat, and a write that replaces only the regular file the
  // name itself is (a link there, even one planted after the look, is
  // never followed nor replaced) or makes a new one where nothing is.
  virtual file_look look_itself(const char* /*name*/) { return {file_look::error, EROFS}; }
  virtual write_result write_itself(const char* /*name*/, const file_look& /*asked*/,
                                    std::string_view /*text*/) {
    return {write_result::failed, EROFS};
  }
  // Reads the whole file name into out, at most max_bytes of it: a larger
  // file is refused, not cut. Never blocks on a pipe. A key_file read takes
  // name in folder (the key file's folder, "." for the current one); any
  // other read takes name as it stands and ignores folder.
  virtual file_read read(const char* name, read_scope scope, const char* folder,
                         std::size_t max_bytes, std::string& out) = 0;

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

// A store that refuses all: every look, write and read fails with EROFS.
file_store& no_files();

// The folder a path names its file in: "." for a bare name, "/" for one in
// the root.
std::string folder_of(const std::string& path);

// The real file system. A write goes to a temporary file ".mwpath-" and six
// random letters, in the target's folder (a link's target's folder for a
// link), is synced (write only), takes the old file's permission bits less set-user-ID,
// set-group-ID and sticky (0666 less the umask for a new one) and, run as
// root, the old file's owner and group. It then takes the target's place:
// swapped with it and the file that came out checked to be the one asked
// about (else swapped back), or, for a new name, renamed without replacing
// or linked there; write_itself does the same in the folder the name
// itself is in, and never through a link. write syncs the file before the
// rename and the folder after it, so a design survives a power loss whole;
// write_itself syncs neither: its drawings and studies are made again from
// their key files, and a batch of thousands would otherwise wait twice on
// the disk for each. While the temporary file exists,
// interrupt, terminate, hang-up and quit are held back, so none of them can
// leave it behind; a failure removes it.
class real_files : public file_store {
 public:
  file_look look(const char* name) override;
  write_result write(const char* name, const file_look& asked, std::string_view text) override;
  file_look look_itself(const char* name) override;
  write_result write_itself(const char* name, const file_look& asked,
                            std::string_view text) override;
  file_read read(const char* name, read_scope scope, const char* folder, std::size_t max_bytes,
                 std::string& out) override;
  file_in open_in(const char* name) override;
  long read_at(int handle, long long offset, void* buf, unsigned long n) override;
  void close_in(int handle) override;
  int list(const char* folder, std::vector<std::string>& names) override;

 protected:
  // How a temporary file takes the target's place.
  enum class place { no_replace, exchange };

  // One write(2) of the temporary file; tests make it fail part way.
  virtual long put(int fd, const char* bytes, unsigned long n);
  // Called once the target is found to be what was asked, before the
  // temporary file is made and put in its place; tests change the target here.
  virtual void checked(const char* name);
  // fsync(2) of an open file or folder: 0 or the errno; tests count them.
  virtual int sync(int fd);
  // Renames from to to, both in the open folder dir, either only where to
  // does not exist or swapping the two: renameat2(2) with RENAME_NOREPLACE
  // or RENAME_EXCHANGE (renameatx_np with RENAME_EXCL or RENAME_SWAP on
  // macOS). Returns 0 or the errno; EINVAL where the system cannot.
  virtual int rename_in(int dir, const char* from, const char* to, place how);
  // linkat(2) of from to to in the open folder dir: 0 or the errno.
  virtual int link_in(int dir, const char* from, const char* to);

 private:
  class temp_file;
  // The write, to target: the name itself, or the file a link names.
  enum class kept { synced, unsynced };
  write_result write_to(const char* name, const std::string& target, const file_look& asked,
                        std::string_view text, kept how);
  write_result replace(int dir, temp_file& temp, const char* base, const file_look& asked,
                       const file_look& ours);
  write_result add(int dir, temp_file& temp, const char* base);
};

}  // namespace con
