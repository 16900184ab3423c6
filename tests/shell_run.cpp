#include "shell_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace mwtest {

namespace {

std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Quoted for sh: inside single quotes, a single quote as '\''.
std::string sh_quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

scratch_dir::scratch_dir() {
  std::string base = ::testing::TempDir() + "mwpath_XXXXXX";
  char* made = mkdtemp(base.data());
  path_ = made != nullptr ? made : base;
}

scratch_dir::~scratch_dir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void scratch_dir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

std::string scratch_dir::read(const std::string& name) const {
  return slurp(path_ + "/" + name);
}

shell_result scratch_dir::sh(const std::string& line) const {
  std::string out = path_ + "/.stdout", err = path_ + "/.stderr";
  std::string cmd = "cd " + sh_quoted(path_) + " && MWPATH=" + sh_quoted(MWPATH_BINARY) +
                    " sh -c " + sh_quoted(line) + " >" + sh_quoted(out) + " 2>" + sh_quoted(err) +
                    " </dev/null";
  int st = std::system(cmd.c_str());
  shell_result r;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

}  // namespace mwtest
