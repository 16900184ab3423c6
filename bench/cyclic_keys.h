// A headless console whose keys never run out: after an opening script it
// hands out the same entries over and over, one entry per refill, and asks
// a callback before each whether to go on. The program under it cannot tell
// this from a user typing the entries forever.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "console/headless.h"

namespace mwbench {

class cyclic_keys : public con::headless {
 public:
  // Keys as in a key file: "\n" is Enter. Entries should end in "\n", not
  // "\r", so that no read-ahead pulls in the next entry early.
  cyclic_keys(std::string_view opening, std::vector<std::string_view> entries)
      : con::headless(opening), entries_(std::move(entries)) {}

  // Called before each entry is handed out; returning false ends the keys,
  // which ends the program's loop with con::input_closed.
  std::function<bool()> more;
  // Entries handed out so far.
  std::size_t served() const { return served_; }

 protected:
  std::size_t refill(char* buf, std::size_t size) override;

 private:
  std::vector<std::string_view> entries_;
  std::size_t next_ = 0;
  std::size_t served_ = 0;
};

// Runs the whole program (clear, start-up, command loop) over keys until
// they end. Returns true when it ended because the keys ran out.
bool run_program(con::headless& keys);

}  // namespace mwbench
