// The real file system with a hand in it: something done to the target
// between the write's own look at it and the temporary file taking its
// place, as another user could; and a system that cannot swap two names,
// rename without replacing, or make hard links. The tests that use it work
// in a scratch folder of their own, and so must what they hand it.
#pragma once

#include <cerrno>
#include <functional>

#include "console/files.h"

namespace mwtest {

class meddled_files : public con::real_files {
 public:
  std::function<void()> meddle;  // run once the target has been checked
  bool can_rename = true;        // false: renameat2's flags are not supported
  bool can_link = true;          // false: nor are hard links

 protected:
  void checked(const char*) override {
    if (meddle) meddle();
  }
  int rename_in(int dir, const char* from, const char* to, place how) override {
    return can_rename ? real_files::rename_in(dir, from, to, how) : EINVAL;
  }
  int link_in(int dir, const char* from, const char* to) override {
    return can_link ? real_files::link_in(dir, from, to) : EPERM;
  }
};

}  // namespace mwtest
