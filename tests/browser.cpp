#include "browser.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace mwtest {

namespace {

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

std::string tool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string full = (dir.empty() ? "." : dir) + "/" + name;
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return "";
}

bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

shell_result chromium(const scratch_dir& dir, const std::string& file, const std::string& action) {
  const std::string& d = dir.path();
  const bool root = geteuid() == 0;
  // As root, Chromium's sandbox cannot start, and a network namespace of
  // its own can be had; the host resolver rule holds everywhere.
  std::string line =
      "net=; if [ \"$(id -u)\" = 0 ] && unshare -n true 2>/dev/null; then "
      "net='unshare -n'; fi; HOME=" +
      quoted(d) + " TMPDIR=" + quoted(d) + " XDG_CONFIG_HOME=" + quoted(d + "/.config") +
      " XDG_CACHE_HOME=" + quoted(d + "/.cache") + " $net " + quoted(tool("chromium")) +
      " --headless" + (root ? " --no-sandbox" : "") +
      " --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --disable-dev-shm-usage"
      " '--host-resolver-rules=MAP * ~NOTFOUND' --user-data-dir=" +
      quoted(d + "/profile") + " " + action + " " + quoted("file://" + d + "/" + file);
  return dir.sh(line);
}

std::vector<rgb> png_pixels(const scratch_dir& dir, const std::string& png,
                            const std::vector<std::pair<double, double>>& at) {
  std::string line = "python3 " +
                     quoted(std::string(MWPATH_TEST_SOURCE) + "/browser/png_pixels.py") + " " +
                     quoted(png);
  for (const auto& [x, y] : at)
    line += " " + std::to_string(static_cast<int>(std::floor(x))) + "," +
            std::to_string(static_cast<int>(std::floor(y)));
  const shell_result r = dir.sh(line);
  std::vector<rgb> out;
  std::stringstream in(r.out);
  rgb c{};
  while (in >> c.r >> c.g >> c.b) out.push_back(c);
  return out;
}

bool matches(rgb got, rgb want) {
  return std::abs(got.r - want.r) <= 40 && std::abs(got.g - want.g) <= 40 &&
         std::abs(got.b - want.b) <= 40;
}

}  // namespace mwtest
