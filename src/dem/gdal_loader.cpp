#include "gdal_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "dem/elevations.h"

namespace dem {

namespace {

// The modules loaded. Never unloaded by a destructor: at exit that runs
// after the thread-local data GDAL reaches has gone.
struct loaded {
  std::string path;
  void* handle;
  const mwpath_gdal* api;
};
std::vector<loaded> modules;
bool unloaded = false;

bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

const char* const not_read = "DEM files other than .hgt are not read";

}  // namespace

std::string gdal_module_path() {
#ifdef MWPATH_GDAL_MODULE_NAME
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return MWPATH_GDAL_MODULE_NAME;
  std::string dir(exe, static_cast<std::size_t>(n));
  dir.erase(dir.rfind('/') + 1);
  // Installed: bin/mwpath and lib/mwpath/mwpath-gdal.so; built: side by side.
  std::string installed = dir + MWPATH_GDAL_MODULE_REL;
  std::string built = dir + MWPATH_GDAL_MODULE_NAME;
  if (!exists(installed) && exists(built)) return built;
  return installed;
#else
  return {};
#endif
}

const mwpath_gdal* load_gdal_module(const std::string& path, std::string& why) {
  if (path.empty()) {
    why = std::string("built without GDAL: ") + not_read;
    return nullptr;
  }
  if (unloaded) {
    why = std::string("GDAL shut down: ") + not_read;
    return nullptr;
  }
  for (const loaded& m : modules)
    if (m.path == path) return m.api;
  if (!exists(path)) {
    why = "GDAL module " + path + " not found: " + not_read;
    return nullptr;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* e = dlerror();
    why = "GDAL module " + path + " does not load (" + (e != nullptr ? e : "?") + "): " + not_read;
    return nullptr;
  }
  auto entry = reinterpret_cast<mwpath_gdal_module_fn>(dlsym(handle, "mwpath_gdal_module"));
  const mwpath_gdal* api = entry != nullptr ? entry() : nullptr;
  if (api == nullptr || api->abi != MWPATH_GDAL_ABI) {
    dlclose(handle);
    why = "GDAL module " + path + " is not of this mwpath: " + not_read;
    return nullptr;
  }
  modules.push_back({path, handle, api});
  return api;
}

void unload_gdal() {
  unloaded = true;
  for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
    it->api->unload();
    dlclose(it->handle);
  }
  modules.clear();
}

}  // namespace dem
