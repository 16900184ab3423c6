// The fuzz invariants over the seed sessions and a seeded stream of random
// key sequences, so they are checked on every build, libFuzzer or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "fuzz/invariants.h"

namespace {

TEST(fuzz_invariants, hold_for_every_seed_session) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MWPATH_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string keys((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(mwtest::check_keys(keys), "") << entry.path();
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

// Keys a user might press, weighted towards what the entries understand, plus
// any byte at all and keys without a character, known and unknown, and now
// and then a whole entry, so that W has whole designs to write.
std::string random_keys(std::mt19937& rng) {
  static const std::string common =
      "FPTRCLHVAWOfptrclhvawoKMkmDWUSAEdwusaeTCRPSMHVDYyNxdf/0123456789.-+e \r\n\b\x1b\x1b";
  std::uniform_int_distribution<int> len(1, 120), pick(0, 99), byte(0, 255);
  std::string keys;
  for (int n = len(rng); n > 0; --n) {
    int p = pick(rng);
    if (p < 75) {
      keys += common[static_cast<std::size_t>(byte(rng)) % common.size()];
    } else if (p < 88) {
      keys += '\0';
      keys += static_cast<char>(byte(rng));
    } else if (p < 95) {
      keys += static_cast<char>(byte(rng));
    } else if (p < 98) {
      static const char* const entries[] = {
          "F2.4\n",         "PK30\n",          "PM0.5\n",   "TA30\n",    "TL2.5\n",
          "TPW5\n",         "TPD-3\n",         "TEM80\n",   "TEF0\n",    "RA28\n",
          "RL0\n",          "RSU2\n",          "RSD0\n",    "REF400\n",  "LLink\n",
          "ATMCH\x1b",      "AR42\nPH\x1b",    "Wd.keys\n", "Wold.x\nY", "Wold.x\nN",
          "AO99.999\n\x1b", "AO95\nR95\n\x1b", "RSD45\n",   "Od.r\n",    "OY\x1b",
          "Onone\n",
      };
      keys += entries[static_cast<std::size_t>(byte(rng)) % std::size(entries)];
    } else {
      keys += 'Q';  // sometimes the session ends early
    }
  }
  return keys;
}

TEST(fuzz_invariants, hold_for_random_key_streams) {
  std::mt19937 rng(20261231);
  for (int i = 0; i < 3000; ++i) {
    std::string keys = random_keys(rng);
    std::string broken = mwtest::check_keys(keys);
    ASSERT_EQ(broken, "") << "after keys: " << ::testing::PrintToString(keys);
  }
}

}  // namespace
