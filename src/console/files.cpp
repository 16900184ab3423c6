#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace con {

namespace {

class refusing_files : public file_store {
 public:
  file_look look(const char*) override { return {file_look::error, EROFS}; }
  int write(const char*, std::string_view) override { return EROFS; }
};

refusing_files refusing;
file_store* store = &refusing;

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

void use_file_store(file_store& s) {
  store = &s;
}

file_store& files() {
  return *store;
}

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
