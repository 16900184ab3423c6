#include "console/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace con {

namespace {

class refusing_files : public file_store {
 public:
  file_look look(const char*) override { return {file_look::error, EROFS}; }
  int write(const char*, std::string_view) override { return EROFS; }
  file_read read(const char*, read_scope, std::size_t, std::string&) override {
    return {EROFS, nullptr};
  }
};

refusing_files refusing;

// The folder of a path, "." for a bare name.
std::string folder_of(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string base_of(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

file_store& no_files() {
  return refusing;
}

file_look real_files::look(const char* name) {
  struct stat st {};
  if (stat(name, &st) == 0)
    return {S_ISREG(st.st_mode) ? file_look::regular : file_look::not_regular, 0};
  int e = errno;
  if (e == ENOENT) {
    struct stat link {};
    if (lstat(name, &link) == 0 && S_ISLNK(link.st_mode)) return {file_look::dangling, 0};
    return {file_look::missing, 0};
  }
  return {file_look::error, e};
}

long real_files::put(int fd, const char* bytes, unsigned long n) {
  return ::write(fd, bytes, n);
}

int real_files::write(const char* name, std::string_view text) {
  // Through a link to its target: the link stays, the file it names is
  // replaced, and the temporary file is made beside that file.
  std::string target = name;
  struct stat link {};
  if (lstat(name, &link) == 0 && S_ISLNK(link.st_mode)) {
    char* real = realpath(name, nullptr);
    if (real == nullptr) return errno;
    target = real;
    std::free(real);
  }
  mode_t mode = new_file_mode();
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return EISDIR;
    mode = old.st_mode & 07777;
  }

  std::string temp = folder_of(target) + "/." + base_of(target) + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return errno;
  auto fail = [&](int e) {
    close(fd);
    unlink(temp.c_str());
    return e;
  };
  for (std::size_t done = 0; done < text.size();) {
    long n = put(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0) return fail(errno);
  if (fchmod(fd, mode) != 0) return fail(errno);
  if (close(fd) != 0) {
    int e = errno;
    unlink(temp.c_str());
    return e;
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    int e = errno;
    unlink(temp.c_str());
    return e;
  }
  // The rename itself is kept once the folder is synced; a failure there
  // leaves the new file in place, so it is not reported.
  int dir = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

file_read real_files::read(const char* name, read_scope scope, std::size_t max_bytes,
                           std::string& out) {
  out.clear();
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;  // a pipe opens at once, and is then refused
  if (scope == read_scope::plain_here) {
    if (std::strchr(name, '/') != nullptr) return {EPERM, "not in the current folder"};
    flags |= O_NOFOLLOW;
  }
  int fd = open(name, flags);
  if (fd < 0) {
    int e = errno;
    if (e == ELOOP && scope == read_scope::plain_here) return {e, "a symbolic link"};
    return {e, nullptr};
  }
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

}  // namespace con
