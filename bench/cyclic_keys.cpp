#include "cyclic_keys.h"

#include <cstring>

#include "console/console.h"
#include "console/files.h"
#include "model/design.h"
#include "screens/session.h"
#include "shell/loop.h"

namespace mwbench {

std::size_t cyclic_keys::refill(char* buf, std::size_t size) {
  if (entries_.empty() || (more && !more())) return 0;
  std::string_view e = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  ++served_;
  std::size_t n = e.size() < size ? e.size() : size;
  std::memcpy(buf, e.data(), n);
  return n;
}

bool run_program(con::headless& keys) {
  con::reset();
  con::use_backend(keys);
  design d{};
  session s{d, con::no_files(), write_policy::full};
  try {
    return command_loop(s) == keys_ended;
  } catch (const con::input_closed&) {
    return true;
  }
}

}  // namespace mwbench
