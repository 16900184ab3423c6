// Runs shell command lines for the tests of the real program: in a folder
// of their own, with "$MWPATH" the program, standard output and standard
// error kept apart.
#pragma once

#include <string>

namespace mwtest {

struct shell_result {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// A fresh empty folder for one test, under the test temp folder.
class scratch_dir {
 public:
  scratch_dir();
  ~scratch_dir();
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file of the folder, byte for byte.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  // Runs line with sh in the folder; MWPATH names the program.
  shell_result sh(const std::string& line) const;

 private:
  std::string path_;
};

}  // namespace mwtest
