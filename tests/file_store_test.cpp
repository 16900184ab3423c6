// The real file store, in a folder of the test's own: what a look tells,
// and a write that goes on only while the name is what was looked at, with
// the bits and the owner it gives, and no temporary file left behind by a
// signal. Every name a test makes, and every link it points, is inside its
// scratch folder, so a write gone wrong can change nothing outside it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "meddled_files.h"
#include "shell_run.h"

namespace {

namespace fs = std::filesystem;
using con::file_look;
using con::write_result;

constexpr uid_t nobody = 65534;  // the unprivileged user and group of Debian and most others

class file_store : public ::testing::Test {
 protected:
  void SetUp() override { old_mask_ = umask(022); }
  void TearDown() override { umask(old_mask_); }

  std::string at(const std::string& name) const { return dir_.path() + "/" + name; }
  file_look look(const std::string& name) { return store_.look(at(name).c_str()); }
  write_result write(const std::string& name, const file_look& asked,
                     std::string_view text = "new design\n") {
    return store_.write(at(name).c_str(), asked, text);
  }
  // The write of an output that never goes through a link.
  write_result write_itself(const std::string& name, const file_look& asked) {
    return store_.write_itself(at(name).c_str(), asked, "new design\n");
  }
  void moved(const std::string& from, const std::string& to) const {
    ASSERT_EQ(std::rename(at(from).c_str(), at(to).c_str()), 0) << std::strerror(errno);
  }
  // A link that names a file of the folder by a relative name.
  void link(const std::string& target, const std::string& name) const {
    ASSERT_EQ(symlink(target.c_str(), at(name).c_str()), 0) << std::strerror(errno);
  }
  void pipe(const std::string& name) const {
    ASSERT_EQ(mkfifo(at(name).c_str(), 0600), 0) << std::strerror(errno);
  }
  mode_t mode(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(at(name).c_str(), &st), 0) << name;
    return st.st_mode & 07777;
  }
  // Empties the folder, which the test keeps writable and searchable.
  void clear() const {
    for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
  }

  // The folder as text, a line a name in order: a file with its text, a
  // link with what it names, or the kind. A temporary file shows here too.
  std::string folder() const {
    std::vector<std::string> lines;
    for (const auto& e : fs::directory_iterator(dir_.path())) {
      std::string name = e.path().filename();
      fs::file_status st = e.symlink_status();
      std::string what = "other";
      if (fs::is_symlink(st)) {
        what = "-> " + fs::read_symlink(e.path()).string();
      } else if (fs::is_regular_file(st)) {
        what = "\"" + dir_.read(name) + "\"";
      } else if (fs::is_fifo(st)) {
        what = "pipe";
      } else if (fs::is_directory(st)) {
        what = "folder";
      }
      lines.push_back(name + " " + what);
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

  mwtest::scratch_dir dir_;
  mwtest::meddled_files store_;
  mode_t old_mask_ = 0;
};

// ---- Looks ----

TEST_F(file_store, a_look_tells_what_a_name_is_and_which_file) {
  dir_.write("file", "text\n");
  fs::create_directory(at("folder"));
  pipe("pipe");
  link("file", "link");
  link("folder", "link-to-folder");
  link("nothing", "dangling");
  // A socket's name must fit in sun_path; a scratch folder's does.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string sock = at("socket");
  ASSERT_LT(sock.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sock.c_str(), sock.size() + 1);
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  close(s);

  const struct {
    const char* name;
    file_look::kind_t kind;
    int err;
  } cases[] = {
      {"file", file_look::regular, 0},      {"link", file_look::regular, 0},
      {"folder", file_look::folder, 0},     {"link-to-folder", file_look::folder, 0},
      {"pipe", file_look::pipe, 0},         {"socket", file_look::socket, 0},
      {"dangling", file_look::dangling, 0}, {"missing", file_look::missing, 0},
      {"missing/x", file_look::missing, 0}, {"file/x", file_look::error, ENOTDIR},
  };
  for (const auto& c : cases) {
    file_look l = look(c.name);
    EXPECT_EQ(l.kind, c.kind) << c.name;
    EXPECT_EQ(l.err, c.err) << c.name;
  }
  // A device, looked at only: a look is a stat, never an open.
  EXPECT_EQ(store_.look("/dev/null").kind, file_look::device);

  // Which file: a link's look is its target's, by device and inode.
  struct stat st {};
  ASSERT_EQ(stat(at("file").c_str(), &st), 0);
  file_look file = look("file");
  EXPECT_EQ(file.dev, static_cast<std::uint64_t>(st.st_dev));
  EXPECT_EQ(file.ino, static_cast<std::uint64_t>(st.st_ino));
  EXPECT_EQ(look("link").ino, file.ino);
  EXPECT_NE(look("folder").ino, file.ino);
}

// By lstat, the name itself: any link is a link, whatever it names.
TEST_F(file_store, a_look_at_the_name_itself_never_follows_a_link) {
  dir_.write("file", "text\n");
  fs::create_directory(at("folder"));
  pipe("pipe");
  link("file", "link");
  link("folder", "link-to-folder");
  link("nothing", "dangling");
  const struct {
    const char* name;
    file_look::kind_t kind;
    int err;
  } cases[] = {
      {"file", file_look::regular, 0},    {"link", file_look::link, 0},
      {"folder", file_look::folder, 0},   {"link-to-folder", file_look::link, 0},
      {"pipe", file_look::pipe, 0},       {"dangling", file_look::link, 0},
      {"missing", file_look::missing, 0}, {"file/x", file_look::error, ENOTDIR},
  };
  for (const auto& c : cases) {
    file_look l = store_.look_itself(at(c.name).c_str());
    EXPECT_EQ(l.kind, c.kind) << c.name;
    EXPECT_EQ(l.err, c.err) << c.name;
  }
  struct stat st {};
  ASSERT_EQ(stat(at("file").c_str(), &st), 0);
  EXPECT_EQ(store_.look_itself(at("file").c_str()).ino, static_cast<std::uint64_t>(st.st_ino));
}

// A write of the name itself replaces the regular file named directly, or
// makes a new one; a link under the name, even one that names the very
// file asked about, is neither followed nor replaced.
TEST_F(file_store, a_write_of_the_name_itself_never_goes_through_a_link) {
  dir_.write("old.keys", "old\n");
  EXPECT_EQ(write_itself("old.keys", look("old.keys")).kind, write_result::written);
  EXPECT_EQ(write_itself("new.keys", look("new.keys")).kind, write_result::written);
  EXPECT_EQ(folder(), "new.keys \"new design\n\"\nold.keys \"new design\n\"\n");
  clear();
  dir_.write("victim.keys", "victim\n");
  link("victim.keys", "link.keys");
  EXPECT_EQ(write_itself("link.keys", look("link.keys")).kind, write_result::changed);
  EXPECT_EQ(folder(), "link.keys -> victim.keys\nvictim.keys \"victim\n\"\n");
}

// ---- The file asked about, and only that ----

// Whatever another user does to the name once it has been looked at, before
// the write or between the write's own look and the temporary file taking
// its place, the write does nothing: the old file, the file a link now
// names and whatever is under the name stay as they were, and no temporary
// file is left. Both with the renames that swap or refuse to replace, and
// without them (a last look just before a plain rename over an old file, a
// hard link for a new one).
TEST_F(file_store, a_write_goes_on_only_while_the_name_is_what_was_asked) {
  const struct {
    const char* what;
    const char* name;  // swap.keys exists when asked; new.keys does not
    std::function<void()> change;
  } changes[] = {
      {"swapped for a link to another file", "swap.keys",
       [&] {
         moved("swap.keys", "aside.keys");
         link("victim.keys", "swap.keys");
       }},
      {"replaced by another file", "swap.keys",
       [&] {
         dir_.write("other.keys", "theirs\n");
         moved("other.keys", "swap.keys");
       }},
      {"swapped for a pipe", "swap.keys",
       [&] {
         moved("swap.keys", "aside.keys");
         pipe("swap.keys");
       }},
      {"swapped for a folder", "swap.keys",
       [&] {
         moved("swap.keys", "aside.keys");
         fs::create_directory(at("swap.keys"));
       }},
      {"removed", "swap.keys", [&] { fs::remove(at("swap.keys")); }},
      {"a file made under the new name", "new.keys", [&] { dir_.write("new.keys", "theirs\n"); }},
      {"a link made under the new name", "new.keys", [&] { link("victim.keys", "new.keys"); }},
      {"a dangling link made under the new name", "new.keys",
       [&] { link("nowhere.keys", "new.keys"); }},
      {"a pipe made under the new name", "new.keys", [&] { pipe("new.keys"); }},
  };
  for (bool itself : {false, true}) {
    for (bool can_rename : {true, false}) {
      for (bool at_the_write : {false, true}) {
        for (const auto& c : changes) {
          SCOPED_TRACE(std::string(c.what) + (at_the_write ? ", at the write" : ", before it") +
                       (can_rename ? "" : ", no renameat2") + (itself ? ", the name itself" : ""));
          clear();
          dir_.write("swap.keys", "old\n");
          dir_.write("victim.keys", "victim\n");
          store_.can_rename = can_rename;
          file_look asked = look(c.name);
          std::string after;
          int meddled = 0;
          if (at_the_write) {
            store_.meddle = [&] {
              ++meddled;
              c.change();
              after = folder();
            };
          } else {
            c.change();
            after = folder();
            store_.meddle = [&] { ++meddled; };
          }
          write_result r = itself ? write_itself(c.name, asked) : write(c.name, asked);
          EXPECT_EQ(r.kind, write_result::changed) << r.err;
          EXPECT_EQ(folder(), after);
          EXPECT_EQ(meddled, at_the_write ? 1 : 0);
        }
      }
    }
  }
  store_.meddle = nullptr;
}

// A link is written through: the file it named when asked is the file
// written, wherever the link points by the time the file is in place.
TEST_F(file_store, a_link_is_written_through_to_the_file_it_named_when_asked) {
  enum repointed { never, before_the_write, at_the_write };
  const struct {
    repointed when;
    write_result::kind_t result;
    const char* folder;
  } cases[] = {
      {never, write_result::written,
       "link.keys -> real.keys\nreal.keys \"new design\n\"\nvictim.keys \"victim\n\"\n"},
      {before_the_write, write_result::changed,
       "link.keys -> victim.keys\nreal.keys \"old\n\"\nvictim.keys \"victim\n\"\n"},
      {at_the_write, write_result::written,  // the write has found its file by then
       "link.keys -> victim.keys\nreal.keys \"new design\n\"\nvictim.keys \"victim\n\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    clear();
    dir_.write("real.keys", "old\n");
    dir_.write("victim.keys", "victim\n");
    link("real.keys", "link.keys");
    file_look asked = look("link.keys");
    auto repoint = [&] {
      fs::remove(at("link.keys"));
      link("victim.keys", "link.keys");
    };
    store_.meddle = nullptr;
    if (c.when == before_the_write) repoint();
    if (c.when == at_the_write) store_.meddle = repoint;
    EXPECT_EQ(write("link.keys", asked).kind, c.result);
    EXPECT_EQ(folder(), c.folder);
  }
  store_.meddle = nullptr;
}

// Without the renames that refuse to replace, a new file is linked into
// place; without hard links as well, it is not made at all, for a plain
// rename could replace a file made meanwhile. An old file is still replaced
// after a last look.
TEST_F(file_store, without_a_rename_that_cannot_replace_a_new_file_is_linked_or_refused) {
  store_.can_rename = false;
  EXPECT_EQ(write("new.keys", look("new.keys")).kind, write_result::written);
  EXPECT_EQ(folder(), "new.keys \"new design\n\"\n");
  struct stat st {};
  ASSERT_EQ(stat(at("new.keys").c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 1u);  // the temporary name is gone
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  store_.can_link = false;
  clear();
  EXPECT_EQ(write("new.keys", look("new.keys")).kind, write_result::unsafe);
  EXPECT_EQ(folder(), "");
  dir_.write("old.keys", "old\n");
  EXPECT_EQ(write("old.keys", look("old.keys")).kind, write_result::written);
  EXPECT_EQ(folder(), "old.keys \"new design\n\"\n");
}

// ---- The bits and the owner ----

// The old file's permission bits, less set-user-ID, set-group-ID and sticky
// (the masks are octal 4000, 2000 and 1000); the umask is not applied.
TEST_F(file_store, a_replaced_file_keeps_its_bits_less_the_special_ones) {
  const struct {
    mode_t before, after;
  } cases[] = {
      {04755, 0755}, {02750, 0750}, {01644, 0644}, {06777, 0777}, {0600, 0600}, {0444, 0444},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    clear();
    dir_.write("old.keys", "old\n");
    ASSERT_EQ(chmod(at("old.keys").c_str(), c.before), 0);
    EXPECT_EQ(write("old.keys", look("old.keys")).kind, write_result::written);
    EXPECT_EQ(mode("old.keys"), c.after);
    EXPECT_EQ(folder(), "old.keys \"new design\n\"\n");
  }
}

// Run as root, the file replaced keeps its owner and group, and a
// set-user-ID file of someone else's does not become root's own.
TEST_F(file_store, root_gives_a_replaced_file_its_old_owner) {
  if (geteuid() != 0)
    GTEST_SKIP() << "only root can give a file to another owner (CI runs as root)";
  dir_.write("old.keys", "old\n");
  ASSERT_EQ(chown(at("old.keys").c_str(), nobody, nobody), 0);
  ASSERT_EQ(chmod(at("old.keys").c_str(), 04755), 0);
  EXPECT_EQ(write("old.keys", look("old.keys")).kind, write_result::written);
  struct stat st {};
  ASSERT_EQ(stat(at("old.keys").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, nobody);
  EXPECT_EQ(st.st_gid, nobody);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// The old file is replaced, not written over: a hard link to it keeps the
// old text.
TEST_F(file_store, a_hard_link_to_the_old_file_keeps_the_old_text) {
  dir_.write("old.keys", "old\n");
  ASSERT_EQ(::link(at("old.keys").c_str(), at("hard.keys").c_str()), 0);
  EXPECT_EQ(write("old.keys", look("old.keys")).kind, write_result::written);
  EXPECT_EQ(folder(), "hard.keys \"old\n\"\nold.keys \"new design\n\"\n");
}

// A folder the user may not write: the write fails as the system says, and
// nothing changes. Root may write anywhere, so there the write is made in a
// child process run as nobody.
TEST_F(file_store, a_folder_that_cannot_be_written_fails_and_changes_nothing) {
  fs::create_directory(at("locked"));
  dir_.write("locked/old.keys", "old\n");
  ASSERT_EQ(chmod(at("locked").c_str(), 0555), 0);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);  // nobody may pass through
  const std::string name = at("locked/old.keys");
  auto attempt = [&] {
    con::real_files s;
    write_result r = s.write(name.c_str(), s.look(name.c_str()), "new design\n");
    return r.kind == write_result::failed && r.err == EACCES;
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(attempt());
  } else {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
      _exit(attempt() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) {
      chmod(at("locked").c_str(), 0755);
      GTEST_SKIP() << "cannot become nobody here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EACCES";
  }
  ASSERT_EQ(chmod(at("locked").c_str(), 0755), 0);
  EXPECT_EQ(folder(), "locked folder\n");
  EXPECT_EQ(dir_.read("locked/old.keys"), "old\n");
  std::vector<std::string> inside;
  for (const auto& e : fs::directory_iterator(at("locked"))) inside.push_back(e.path().filename());
  EXPECT_EQ(inside, std::vector<std::string>{"old.keys"});  // no temporary file
}

// ---- What reaches the disk ----

// A store that counts its syncs, and can fail the first one.
class synced_files : public con::real_files {
 public:
  int syncs = 0;
  int fail_with = 0;  // an errno for the file's sync, or 0

 protected:
  int sync(int fd) override {
    ++syncs;
    if (fail_with != 0) return fail_with;
    return real_files::sync(fd);
  }
};

// A design written with W is synced, the file before it takes its name and
// the folder after, so a power loss leaves the old design or the new one;
// a drawing or a study beside its key file can be made again, and is not.
TEST_F(file_store, a_design_is_synced_and_a_report_beside_its_key_file_is_not) {
  struct row {
    const char* what;
    bool itself;
    bool old_there;
    int syncs;
  };
  for (const row& r :
       {row{"W, a new name", false, false, 2}, row{"W, replacing", false, true, 2},
        row{"a report, a new name", true, false, 0}, row{"a report, replacing", true, true, 0}}) {
    SCOPED_TRACE(r.what);
    clear();
    if (r.old_there) dir_.write("f", "old\n");
    synced_files s;
    const std::string name = at("f");
    write_result w = r.itself ? s.write_itself(name.c_str(), s.look_itself(name.c_str()), "new\n")
                              : s.write(name.c_str(), s.look(name.c_str()), "new\n");
    EXPECT_EQ(w.kind, write_result::written);
    EXPECT_EQ(s.syncs, r.syncs);
    EXPECT_EQ(dir_.read("f"), "new\n");
  }
}

// A sync that fails is a write that fails: the old design stays as it was
// and no temporary file is left.
TEST_F(file_store, a_failed_sync_fails_the_write_and_changes_nothing) {
  dir_.write("old.keys", "old\n");
  synced_files s;
  s.fail_with = EIO;
  const std::string name = at("old.keys");
  write_result w = s.write(name.c_str(), s.look(name.c_str()), "new\n");
  EXPECT_EQ(w.kind, write_result::failed);
  EXPECT_EQ(w.err, EIO);
  EXPECT_EQ(folder(), "old.keys \"old\n\"\n");
}

// ---- Signals ----

// A write that stops part way until the test lets it go.
class stalled_files : public con::real_files {
 public:
  stalled_files(int ready, int go) : ready_(ready), go_(go) {}

 protected:
  long put(int fd, const char* bytes, unsigned long n) override {
    char c = 'r';
    ssize_t w = ::write(ready_, &c, 1);
    ssize_t r = ::read(go_, &c, 1);  // returns when the test closes its end
    (void)w, (void)r;
    return real_files::put(fd, bytes, n);
  }

 private:
  int ready_;
  int go_;
};

// A signal that ends the program while a write is under way leaves no
// temporary file: the write ends first, whole, and then the signal takes
// its course. The child runs as a key file's run does, the signals at their
// defaults, but for quit, whose default would write a core file outside
// the test's folder: that one ends the child by a handler instead.
TEST_F(file_store, a_signal_during_a_write_leaves_no_temporary_file) {
  for (bool itself : {false, true})
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
      SCOPED_TRACE(std::to_string(sig) + (itself ? ", the name itself" : ""));
      clear();
      dir_.write("old.keys", "old design\n");
      const std::string name = at("old.keys");
      int ready[2], go[2];
      ASSERT_EQ(::pipe(ready), 0);
      ASSERT_EQ(::pipe(go), 0);
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        close(ready[0]);
        close(go[1]);
        rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        if (sig == SIGQUIT) {
          signal(sig, [](int s) { _exit(128 + s); });
        } else {
          signal(sig, SIG_DFL);
        }
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        stalled_files s(ready[1], go[0]);
        if (itself) {
          s.write_itself(name.c_str(), s.look_itself(name.c_str()), "new design\n");
        } else {
          s.write(name.c_str(), s.look(name.c_str()), "new design\n");
        }
        _exit(0);
      }
      close(ready[1]);
      close(go[0]);
      char c = 0;
      EXPECT_EQ(read(ready[0], &c, 1), 1) << "the write never began";
      kill(pid, sig);
      close(go[1]);
      close(ready[0]);
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      bool ended = (WIFSIGNALED(status) && WTERMSIG(status) == sig) ||
                   (WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig);
      EXPECT_TRUE(ended) << "wait status " << status;
      EXPECT_EQ(folder(), "old.keys \"new design\n\"\n");
    }
}

}  // namespace
