#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>  // renameat2 and its flags (glibc, musl)
#include <sys/stat.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <sys/random.h>
#elif !defined(RENAME_NOREPLACE) && defined(__linux__)
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace con {

namespace {

class refusing_files : public file_store {
 public:
  file_look look(const char*) override { return {file_look::error, EROFS}; }
  write_result write(const char*, const file_look&, std::string_view) override {
    return {write_result::failed, EROFS};
  }
  file_read read(const char*, read_scope, const char*, std::size_t, std::string&) override {
    return {EROFS, nullptr};
  }
};

refusing_files refusing;

// ===== Names =====

std::string base_of(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary name: 14 characters whatever the target's name, so that it
// fits in any folder where a file can be made (NAME_MAX is at least 14).
constexpr char temp_prefix[] = ".mwpath-";
constexpr int temp_letters = 6;

std::string temp_name() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned long long counter = 0;
  unsigned char bytes[temp_letters];
  if (getentropy(bytes, sizeof bytes) != 0) {
    // No entropy to be had: the clock, the process and a count, mixed
    // (splitmix64). The name need not be secret, only unlikely to be taken.
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    unsigned long long x = static_cast<unsigned long long>(t.tv_nsec) ^
                           (static_cast<unsigned long long>(getpid()) << 32) ^ ++counter;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(x);
      x >>= 8;
    }
  }
  std::string name = temp_prefix;
  for (unsigned char b : bytes) name += letters[b % (sizeof letters - 1)];
  return name;
}

// How a folder is opened to search it, not to read its names.
#if defined(O_PATH)
constexpr int search_flags = O_PATH;
#elif defined(O_SEARCH)
constexpr int search_flags = O_SEARCH;
#else
constexpr int search_flags = O_RDONLY;
#endif

// ===== Looks =====

file_look look_of(const struct stat& st) {
  file_look::kind_t k = file_look::other;
  if (S_ISREG(st.st_mode)) {
    k = file_look::regular;
  } else if (S_ISDIR(st.st_mode)) {
    k = file_look::folder;
  } else if (S_ISFIFO(st.st_mode)) {
    k = file_look::pipe;
  } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
    k = file_look::device;
  } else if (S_ISSOCK(st.st_mode)) {
    k = file_look::socket;
  }
  return {k, 0, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// What a name in a folder is now, the name itself (a link stays a link), is
// still what was asked: the same regular file, or nothing.
bool is_asked(const file_look& asked, bool there, const struct stat& st) {
  if (!there) return asked.kind == file_look::missing;
  return asked.kind == file_look::regular && S_ISREG(st.st_mode) &&
         static_cast<std::uint64_t>(st.st_dev) == asked.dev &&
         static_cast<std::uint64_t>(st.st_ino) == asked.ino;
}

bool still_asked(const file_look& asked, int dir, const char* base) {
  struct stat st {};
  bool there = fstatat(dir, base, &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!there && errno != ENOENT) return false;
  return is_asked(asked, there, st);
}

mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A rename or link the system or the file system does not have.
bool unsupported(int e) {
  return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP;
}

write_result failed(int e) {
  return {write_result::failed, e};
}

constexpr write_result written{write_result::written};
constexpr write_result changed{write_result::changed};

// ===== What a write holds while it runs =====

// The signals that end the program, held back from the moment a temporary
// file is made until it is in place or gone, then let through. A handler
// that unlinked the file would have to find its name from inside a signal;
// held back, every signal takes its usual course (a handler, the default,
// ignored) once the folder is clean, in every mode the program runs in.
class ending_signals_held {
 public:
  ending_signals_held() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~ending_signals_held() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  ending_signals_held(const ending_signals_held&) = delete;
  ending_signals_held& operator=(const ending_signals_held&) = delete;

 private:
  sigset_t old_{};
};

class open_folder {
 public:
  explicit open_folder(const std::string& path)
      : fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~open_folder() {
    if (fd >= 0) close(fd);
  }
  open_folder(const open_folder&) = delete;
  open_folder& operator=(const open_folder&) = delete;
  const int fd;
};

}  // namespace

std::string folder_of(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A temporary file in an open folder, removed when it goes out of scope
// unless it has gone to its place.
class real_files::temp_file {
 public:
  explicit temp_file(int dir) : dir_(dir) {
    for (int tries = 0; tries < 100 && fd_ < 0; ++tries) {
      name_ = temp_name();
      fd_ = openat(dir, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    made_ = fd_ >= 0;
  }
  ~temp_file() {
    if (fd_ >= 0) close(fd_);
    if (made_ && !placed_) unlinkat(dir_, name_.c_str(), 0);
  }
  temp_file(const temp_file&) = delete;
  temp_file& operator=(const temp_file&) = delete;

  bool made() const { return made_; }
  int fd() const { return fd_; }
  const char* name() const { return name_.c_str(); }
  int close_now() {
    int r = close(fd_);
    fd_ = -1;
    return r;
  }
  // In its place, or what has its name is not ours: nothing to remove.
  void placed() { placed_ = true; }

 private:
  int dir_;
  std::string name_;
  int fd_ = -1;
  bool made_ = false;
  bool placed_ = false;
};

file_store& no_files() {
  return refusing;
}

file_look real_files::look(const char* name) {
  struct stat st {};
  if (stat(name, &st) == 0) return look_of(st);
  int e = errno;
  if (e == ENOENT) {
    struct stat link {};
    if (lstat(name, &link) == 0 && S_ISLNK(link.st_mode)) return {file_look::dangling};
    return {file_look::missing};
  }
  return {file_look::error, e};
}

long real_files::put(int fd, const char* bytes, unsigned long n) {
  return ::write(fd, bytes, n);
}

void real_files::checked(const char*) {}

int real_files::sync(int fd) {
  return fsync(fd) == 0 ? 0 : errno;
}

int real_files::rename_in(int dir, const char* from, const char* to, place how) {
#if defined(__APPLE__)
  unsigned flags = how == place::exchange ? RENAME_SWAP : RENAME_EXCL;
  return renameatx_np(dir, from, dir, to, flags) == 0 ? 0 : errno;
#elif defined(RENAME_NOREPLACE)
  unsigned flags = how == place::exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  return renameat2(dir, from, dir, to, flags) == 0 ? 0 : errno;
#elif defined(__linux__) && defined(SYS_renameat2)
  unsigned flags = how == place::exchange ? 2 : 1;  // RENAME_EXCHANGE, RENAME_NOREPLACE
  return syscall(SYS_renameat2, dir, from, dir, to, flags) == 0 ? 0 : errno;
#else
  (void)dir, (void)from, (void)to, (void)how;
  return EINVAL;
#endif
}

int real_files::link_in(int dir, const char* from, const char* to) {
  return linkat(dir, from, dir, to, 0) == 0 ? 0 : errno;
}

file_look real_files::look_itself(const char* name) {
  struct stat st {};
  if (lstat(name, &st) == 0) {
    if (S_ISLNK(st.st_mode)) return {file_look::link};
    return look_of(st);
  }
  if (errno == ENOENT) return {file_look::missing};
  return {file_look::error, errno};
}

write_result real_files::write(const char* name, const file_look& asked, std::string_view text) {
  if (asked.kind != file_look::regular && asked.kind != file_look::missing) return failed(EINVAL);
  // Through a link to its target: the link stays, the file it names is
  // replaced, and the temporary file is made beside that file.
  std::string target = name;
  struct stat link {};
  if (lstat(name, &link) == 0) {
    if (S_ISLNK(link.st_mode)) {
      char* real = realpath(name, nullptr);
      if (real == nullptr) return errno == ENOENT ? changed : failed(errno);
      target = real;
      std::free(real);
    }
  } else if (errno != ENOENT) {
    return failed(errno);
  }
  return write_to(name, target, asked, text, kept::synced);
}

// The name is judged as it stands in its folder: a link there is not the
// regular file asked about, nor nothing, so it is left alone.
write_result real_files::write_itself(const char* name, const file_look& asked,
                                      std::string_view text) {
  if (asked.kind != file_look::regular && asked.kind != file_look::missing) return failed(EINVAL);
  return write_to(name, name, asked, text, kept::unsynced);
}

write_result real_files::write_to(const char* name, const std::string& target,
                                  const file_look& asked, std::string_view text, kept how) {
  open_folder dir(folder_of(target));
  if (dir.fd < 0) return failed(errno);
  // The folder is held open from here, so every later look and rename is
  // of this folder, whatever its path comes to name.
  std::string base = base_of(target);
  struct stat old {};
  bool there = fstatat(dir.fd, base.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!there && errno != ENOENT) return failed(errno);
  if (!is_asked(asked, there, old)) return changed;
  bool replacing = there;
  checked(name);

  ending_signals_held held;
  temp_file temp(dir.fd);
  if (!temp.made()) return failed(errno);
  for (std::size_t done = 0; done < text.size();) {
    long n = put(temp.fd(), text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failed(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  // Root makes every file its own: a file it replaces keeps its owner.
  if (replacing && geteuid() == 0 && fchown(temp.fd(), old.st_uid, old.st_gid) != 0)
    return failed(errno);
  if (fchmod(temp.fd(), replacing ? old.st_mode & 0777 : new_file_mode()) != 0)
    return failed(errno);
  if (how == kept::synced) {
    if (int e = sync(temp.fd()); e != 0) return failed(e);
  }
  struct stat made {};
  if (fstat(temp.fd(), &made) != 0) return failed(errno);
  file_look ours = look_of(made);
  if (temp.close_now() != 0) return failed(errno);

  write_result r = replacing ? replace(dir.fd, temp, base.c_str(), asked, ours)
                             : add(dir.fd, temp, base.c_str());
  // The rename itself is kept once the folder is synced; a failure there
  // leaves the new file in place, so it is not reported.
  if (r.kind == write_result::written && how == kept::synced) sync(dir.fd);
  return r;
}

// The temporary file swapped with the target in one step, and what came out
// checked: the file asked about is removed, anything else is swapped back.
// Where nothing can be swapped, the last look comes just before the rename.
write_result real_files::replace(int dir, temp_file& temp, const char* base, const file_look& asked,
                                 const file_look& ours) {
  int e = rename_in(dir, temp.name(), base, place::exchange);
  if (e == 0) {
    if (still_asked(asked, dir, temp.name())) {
      unlinkat(dir, temp.name(), 0);  // the old file, under the temporary name now
      temp.placed();
      return written;
    }
    e = rename_in(dir, temp.name(), base, place::exchange);
    if (!still_asked(ours, dir, temp.name())) temp.placed();  // not ours to remove
    return e == 0 ? changed : failed(e);
  }
  if (e == ENOENT) return changed;
  if (!unsupported(e)) return failed(e);
  if (!still_asked(asked, dir, base)) return changed;
  if (renameat(dir, temp.name(), dir, base) != 0) return failed(errno);
  temp.placed();
  return written;
}

// A new file: renamed into place only if nothing has the name, or linked
// there, which fails as well if something has; never a rename that could
// replace what was made meanwhile.
write_result real_files::add(int dir, temp_file& temp, const char* base) {
  int e = rename_in(dir, temp.name(), base, place::no_replace);
  if (e == 0) {
    temp.placed();
    return written;
  }
  if (e == EEXIST) return changed;
  if (!unsupported(e)) return failed(e);
  e = link_in(dir, temp.name(), base);
  if (e == EEXIST) return changed;
  if (e == EPERM || unsupported(e)) return {write_result::unsafe};
  if (e != 0) return failed(e);
  return written;  // the temporary name goes; the file stays under base
}

file_read real_files::read(const char* name, read_scope scope, const char* folder,
                           std::size_t max_bytes, std::string& out) {
  out.clear();
  // A pipe opens at once, and is then refused; a terminal never becomes ours.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = -1;
  int open_errno = 0;
  if (scope == read_scope::key_file) {
    if (std::strchr(name, '/') != nullptr) return {EPERM, "not in the key file's folder"};
    // The name is looked up in the folder held open, so that it is a file
    // of that folder whatever the folder's path comes to name meanwhile. The
    // folder is opened only to search it, as a path through it would be, so
    // that one its owner lets others search but not list still serves.
    const int dir = open(folder, search_flags | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {errno, nullptr};
    fd = openat(dir, name, flags | O_NOFOLLOW);
    open_errno = errno;
    close(dir);
    if (fd < 0 && open_errno == ELOOP) return {ELOOP, "a symbolic link"};
  } else {
    fd = open(name, flags);
    open_errno = errno;
  }
  if (fd < 0) return {open_errno, nullptr};
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    int e = errno;
    close(fd);
    return {e, nullptr};
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    return {EINVAL, S_ISDIR(st.st_mode) ? "a folder" : "not a regular file"};
  }
  if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    close(fd);
    return {EFBIG, "too large"};
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      close(fd);
      out.clear();
      return {e, nullptr};
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > max_bytes) {  // it grew while read
      close(fd);
      out.clear();
      return {EFBIG, "too large"};
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  return {0, nullptr};
}

file_in real_files::open_in(const char* name) {
  // Without blocking on a pipe, and checked on what was opened, not on the
  // name, which could change in between.
  int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {-1, errno, 0};
  struct stat st {};
  int e = 0;
  if (fstat(fd, &st) != 0)
    e = errno;
  else if (S_ISDIR(st.st_mode))
    e = EISDIR;
  else if (!S_ISREG(st.st_mode))
    e = EINVAL;
  if (e != 0) {
    close(fd);
    return {-1, e, 0};
  }
  return {fd, 0, static_cast<long long>(st.st_size)};
}

long real_files::read_at(int handle, long long offset, void* buf, unsigned long n) {
  unsigned long done = 0;
  while (done < n) {
    ssize_t got = pread(handle, static_cast<char*>(buf) + done, n - done,
                        static_cast<off_t>(offset + static_cast<long long>(done)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -errno;
    if (got == 0) break;
    done += static_cast<unsigned long>(got);
  }
  return static_cast<long>(done);
}

void real_files::close_in(int handle) {
  close(handle);
}

int real_files::list(const char* folder, std::vector<std::string>& names) {
  DIR* d = opendir(folder);
  if (d == nullptr) return errno;
  errno = 0;
  while (const dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
    errno = 0;
  }
  int e = errno;
  closedir(d);
  return e;
}

}  // namespace con
