// Loading the GDAL module at run time.
#pragma once

#include <string>

#include "dem/gdal_module.h"

namespace dem {

// The module at path, loaded once and kept until unload_gdal() (in
// dem/elevations.h). nullptr, with a one-line reason in why, when path is
// empty (a build without GDAL), missing, or not a module of this program,
// or when GDAL has been shut down.
const mwpath_gdal* load_gdal_module(const std::string& path, std::string& why);

}  // namespace dem
