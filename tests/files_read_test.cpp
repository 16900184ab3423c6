// Reading through the file store: a folder's names, and a file's bytes at
// offsets, in a scratch folder of the test's own; the refusing store reads
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "console/files.h"
#include "shell_run.h"

namespace {

TEST(files_read, a_file_at_offsets) {
  mwtest::scratch_dir dir;
  dir.write("tile.hgt", "0123456789");
  con::real_files real;
  con::file_in in = real.open_in((dir.path() + "/tile.hgt").c_str());
  ASSERT_GE(in.handle, 0);
  EXPECT_EQ(in.err, 0);
  EXPECT_EQ(in.size, 10);
  char b[4] = {};
  EXPECT_EQ(real.read_at(in.handle, 3, b, 4), 4);
  EXPECT_EQ(std::string(b, 4), "3456");
  EXPECT_EQ(real.read_at(in.handle, 8, b, 4), 2);  // short at the end
  EXPECT_EQ(std::string(b, 2), "89");
  EXPECT_EQ(real.read_at(in.handle, 10, b, 4), 0);
  real.close_in(in.handle);
}

// Only a regular file opens: never a folder, and a pipe neither blocks the
// open nor opens.
TEST(files_read, only_a_regular_file_opens) {
  mwtest::scratch_dir dir;
  std::filesystem::create_directory(dir.path() + "/folder");
  ASSERT_EQ(mkfifo((dir.path() + "/pipe").c_str(), 0600), 0);
  con::real_files real;
  struct {
    const char* name;
    int err;
  } const cases[] = {{"folder", EISDIR}, {"pipe", EINVAL}, {"missing", ENOENT}};
  for (const auto& c : cases) {
    con::file_in in = real.open_in((dir.path() + "/" + c.name).c_str());
    EXPECT_EQ(in.handle, -1) << c.name;
    EXPECT_EQ(in.err, c.err) << c.name;
  }
}

TEST(files_read, a_folders_names) {
  mwtest::scratch_dir dir;
  dir.write("N34W119.hgt", "");
  dir.write(".hidden", "");
  std::filesystem::create_directory(dir.path() + "/sub");
  con::real_files real;
  std::vector<std::string> names;
  EXPECT_EQ(real.list(dir.path().c_str(), names), 0);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "N34W119.hgt", "sub"}));
  names.clear();
  EXPECT_EQ(real.list((dir.path() + "/none").c_str(), names), ENOENT);
  EXPECT_TRUE(names.empty());
}

TEST(files_read, the_refusing_store_reads_nothing) {
  mwtest::scratch_dir dir;
  dir.write("tile.hgt", "0123456789");
  con::file_store& none = con::no_files();
  con::file_in in = none.open_in((dir.path() + "/tile.hgt").c_str());
  EXPECT_EQ(in.handle, -1);
  EXPECT_EQ(in.err, EROFS);
  char b[4];
  EXPECT_EQ(none.read_at(0, 0, b, 4), -EROFS);
  std::vector<std::string> names;
  EXPECT_EQ(none.list(dir.path().c_str(), names), EROFS);
  EXPECT_TRUE(names.empty());
}

}  // namespace
