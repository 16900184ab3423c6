#include "dem/elevations.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "console/console.h"
#include "console/files.h"
#include "dem/bilinear.h"
#include "dem/hgt.h"
#include "gdal_loader.h"
#include "grid_of.h"

namespace dem {

namespace {

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool ends_with_hgt(const std::string& lower_name) {
  return lower_name.size() > 4 && lower_name.compare(lower_name.size() - 4, 4, ".hgt") == 0;
}

// An .hgt tile open for the life of the reader.
struct tile {
  int handle;
  int n;  // intervals: 3600 or 1200
  int source;
  std::string name;  // as the folder spells it
};

// The stretch of a tile read last. A point needs two samples from each of
// two rows; reading those 4 bytes twice a point costs two system calls,
// which were most of the time a profile took, so a read takes a stretch of
// the file ahead of the path instead (rows after the point for a path
// going south or east in the file, before it for one going north or west),
// and the next points find their samples there. 256 KiB (36 rows of a 1"
// tile, 109 of a 3") read fastest of 8 KiB to 1 MiB on a 100 km profile;
// bounded, so the memory a profile takes does not grow with the tiles.
// Most of what a stretch copies lies in columns the path never touches, but
// reading instead only a few columns of each row the path crosses (a read a
// row, 16 to 1024 columns) was no faster with the tiles cached, where a
// system call cost as much as copying a whole row, and took twice as long
// with them still on the disk, where each of those reads waits on the disk
// by itself.
inline constexpr long long segment_bytes = 256LL * 1024;
struct segment {
  int tile = -1;        // which tile it holds, -1 none
  long long start = 0;  // its bytes' offsets in the tile, [start, end)
  long long end = 0;
  long long last = -1;  // the offset the last point needed, for the path's direction
  std::vector<unsigned char> bytes = std::vector<unsigned char>(segment_bytes);
};

// Another DEM file, through the module: opened once to read where it lies
// (its bounds), then open again only while a few points need it.
struct other_file {
  std::string name;
  bool tried = false;   // opened once for its bounds
  bool usable = false;  // and read
  mwpath_gdal_bounds box{};
  double step_m = 0;
  mwpath_gdal_file* f = nullptr;  // open now, or nullptr
  long long used = 0;             // when it was last read, to close the longest idle first
  int source = -1;
};

// A folder may hold thousands of DEM files, more than the descriptors a
// process may have open: only a few stay open at a time.
inline constexpr int max_open_others = 8;
// Points, or other DEM files opened for their bounds, between two looks at
// whether the user asked D to stop.
inline constexpr long long points_between_looks = 256;
inline constexpr int files_between_looks = 16;

bool inside(const mwpath_gdal_bounds& b, double lat, double lon) {
  return b.everywhere != 0 || (lat >= b.south && lat <= b.north && lon >= b.west && lon <= b.east);
}

}  // namespace

struct elevations::state {
  explicit state(con::file_store& f) : files(f) {}
  std::string folder;       // as typed
  std::string gdal_module;  // its path, "" for none
  con::file_store& files;

  bool listed = false;
  int list_error = 0;
  std::map<std::string, std::string> hgt_names;  // lower case -> as spelled
  std::vector<other_file> others;                // by name

  std::map<std::pair<int, int>, int> tiles_at;  // (lat0, lon0) -> index in tiles, -1 missing
  std::vector<tile> tiles;
  std::pair<int, int> last_key{1000, 1000};  // the square found last, and its tile
  int last_tile = -1;
  segment seg;

  const mwpath_gdal* gdal = nullptr;
  bool gdal_tried = false;
  int gdal_folder = -1;  // the folder as the module holds it open
  bool indexed = false;  // every other file's bounds read
  int open_others = 0;
  long long reads = 0;  // points looked up, for stops and for idleness

  bool stoppable = false;

  std::string error;
  std::vector<std::string> sources;
  std::vector<double> steps;
  std::vector<grid_lines> grids;
  std::vector<std::string> notes;

  ~state() {
    for (const tile& t : tiles) files.close_in(t.handle);
    for (const other_file& o : others)
      if (o.f != nullptr) gdal->close(o.f);
    if (gdal != nullptr) gdal->close_folder(gdal_folder);
  }

  std::string path_of(const std::string& name) const {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
  }

  int add_source(const std::string& name, double step, const grid_lines& grid) {
    sources.push_back(name);
    steps.push_back(step);
    grids.push_back(grid);
    return static_cast<int>(sources.size()) - 1;
  }

  void note(std::string text) {
    if (std::find(notes.begin(), notes.end(), text) == notes.end())
      notes.push_back(std::move(text));
  }

  // The folder's names, read once: the .hgt tiles by their lower-case
  // names, the other files in order of name. Hidden files are left out.
  bool list() {
    if (listed) return list_error == 0;
    listed = true;
    std::vector<std::string> names;
    list_error = files.list(folder.c_str(), names);
    if (list_error != 0) return false;
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
      if (n.empty() || n[0] == '.') continue;
      std::string l = lower(n);
      if (ends_with_hgt(l))
        hgt_names.emplace(l, n);
      else
        others.push_back({n});
    }
    return true;
  }

  // The tile of the square (lat0, lon0): its index, -1 when the folder has
  // none, -2 when it cannot be used (error says why).
  int find_tile(int lat0, int lon0) {
    auto key = std::make_pair(lat0, lon0);
    if (key == last_key) return last_tile;  // most points lie in the tile before them
    if (auto it = tiles_at.find(key); it != tiles_at.end()) {
      last_key = key;
      last_tile = it->second;
      return last_tile;
    }
    auto named = hgt_names.find(lower(tile_name(lat0, lon0)));
    if (named == hgt_names.end()) {
      tiles_at[key] = -1;
      return -1;
    }
    const std::string& name = named->second;
    con::file_in in = files.open_in(path_of(name).c_str());
    if (in.handle < 0) {
      // The store refuses a pipe or a device (which could block) as EINVAL.
      error = "cannot read " + name + ": " +
              (in.err == EINVAL ? "not a regular file" : std::strerror(in.err));
      return -2;
    }
    int n = hgt_intervals(in.size);
    if (n == 0) {
      files.close_in(in.handle);
      error = name + " is " + std::to_string(in.size) + " bytes, not a 1\" or 3\" tile (" +
              std::to_string(hgt_1s_bytes) + " or " + std::to_string(hgt_3s_bytes) + ")";
      return -2;
    }
    tiles.push_back({in.handle, n, add_source(name, hgt_step_m(n), hgt_grid(lat0, lon0, n)), name});
    int index = static_cast<int>(tiles.size()) - 1;
    tiles_at[key] = index;
    return index;
  }

  // The bytes of tile ti from a to b (a row pair's samples), from the
  // segment, read anew when they are not there; nullptr when the read fails.
  // A new segment reaches a row behind the point too, so that a path along
  // a row, either way, stays in it.
  const unsigned char* tile_bytes(int ti, long long a, long long b) {
    const tile& t = tiles[static_cast<std::size_t>(ti)];
    bool forward = seg.last < 0 || a >= seg.last;
    seg.last = a;
    if (seg.tile != ti || a < seg.start || b > seg.end) {
      long long row = static_cast<long long>(t.n + 1) * 2;
      long long size = row * (t.n + 1);
      long long start = forward ? std::max(0LL, a - row) : std::max(0LL, b + row - segment_bytes);
      long long end = std::min(size, start + segment_bytes);
      seg.tile = -1;
      long got =
          files.read_at(t.handle, start, seg.bytes.data(), static_cast<unsigned long>(end - start));
      if (got != end - start) {
        error = "cannot read " + t.name + ": " +
                (got < 0 ? std::strerror(static_cast<int>(-got)) : "file is short");
        return nullptr;
      }
      seg.tile = ti;
      seg.start = start;
      seg.end = end;
    }
    return seg.bytes.data() + (a - seg.start);
  }

  // The ground at row r and column c of tile ti.
  height read_tile(int ti, double r, double c) {
    const tile& t = tiles[static_cast<std::size_t>(ti)];
    cell_at at = locate(r, c, t.n, t.n);
    cell k{};
    k.fr = at.fr;
    k.fc = at.fc;
    long long row_bytes = static_cast<long long>(t.n + 1) * 2;
    long long first = (static_cast<long long>(at.r0) * (t.n + 1) + at.c0) * 2;
    const unsigned char* b = tile_bytes(ti, first, first + row_bytes + 4);
    if (b == nullptr) return {height::failed, 0, -1};
    for (std::size_t i = 0; i < 4; ++i) {
      // (r0, c0), (r0, c0 + 1), then the same a row on.
      const unsigned char* at_i = b + (i < 2 ? 0 : row_bytes) + 2 * (i % 2);
      auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(at_i[0] << 8 | at_i[1]));
      k.h_m[i] = v;  // big-endian
      k.valid[i] = v != hgt_void;
    }
    double h = 0;
    if (!bilinear(k, h)) return {height::void_point, 0, t.source};
    return {height::valid, h, t.source};
  }

  // From the .hgt tiles: the tile floor(lat), floor(lon), else on its edges
  // the neighbours across them. found false when no tile has the point.
  height from_tiles(double lat, double lon, bool& found) {
    found = false;
    int lat0 = std::min(static_cast<int>(std::floor(lat)), 89);  // 90 lies on N89's north edge
    int lon0 = static_cast<int>(std::floor(lon));
    struct candidate {
      int lat0, lon0;
      double lon;  // the longitude as that tile counts it
    };
    candidate c[4];
    int count = 0;
    c[count++] = {lat0, lon0, lon};
    bool on_lat_edge = lat == lat0 && lat0 > -90;
    bool on_lon_edge = lon == lon0;
    // West of W180 lies E179, where this longitude is lon + 360.
    candidate west =
        lon0 == -180 ? candidate{lat0, 179, lon + 360} : candidate{lat0, lon0 - 1, lon};
    if (on_lat_edge) c[count++] = {lat0 - 1, lon0, lon};
    if (on_lon_edge) c[count++] = west;
    if (on_lat_edge && on_lon_edge) c[count++] = {lat0 - 1, west.lon0, west.lon};
    for (int i = 0; i < count; ++i) {
      int t = find_tile(c[i].lat0, c[i].lon0);
      if (t == -2) {
        found = true;
        return {height::failed, 0, -1};
      }
      if (t < 0) continue;
      found = true;
      int n = tiles[static_cast<std::size_t>(t)].n;
      return read_tile(t, (c[i].lat0 + 1 - lat) * n, (c[i].lon - c[i].lon0) * n);
    }
    return {height::failed, 0, -1};
  }

  // Whether the user asked D to stop: looked at now and then, never when
  // the reader runs where no one can ask (a report, a test).
  bool stop_asked(long long count, long long every) {
    if (!stoppable || count % every != 0 || !con::stop_asked()) return false;
    error = con::stopped_by_esc;
    return true;
  }

  // Why a call failed for want of a resource (too many open files), which
  // is said as itself: D fails rather than pass over a file that covers.
  bool resource_failed(const std::string& name, int err) {
    if (err == 0) return false;
    error = "cannot read " + name + ": " + std::strerror(err);
    return true;
  }

  // Opens o through the module, closing the longest idle file first when
  // enough are open. False with error set when it cannot be opened now.
  bool reopen(other_file& o) {
    if (o.f != nullptr) return true;
    if (open_others >= max_open_others) {
      other_file* idle = nullptr;
      for (other_file& c : others)
        if (c.f != nullptr && (idle == nullptr || c.used < idle->used)) idle = &c;
      gdal->close(idle->f);
      idle->f = nullptr;
      --open_others;
    }
    char why[512];
    int err = 0;
    o.f = gdal->open(gdal_folder, o.name.c_str(), why, sizeof why, &err);
    if (o.f == nullptr) {
      if (!resource_failed(o.name, err)) error = "cannot read " + o.name + ": " + why;
      return false;
    }
    ++open_others;
    return true;
  }

  // The module loaded, and every other file opened once for its bounds and
  // its step; a file refused is noted once. False with error set when the
  // folder cannot be read to the end (too many open files, or a stop).
  bool index() {
    if (indexed) return true;
    if (!gdal_tried) {
      gdal_tried = true;
      std::string why;
      gdal = load_gdal_module(gdal_module, why);
      if (gdal == nullptr) {
        note(why);
      } else {
        int err = 0;
        gdal_folder = gdal->open_folder(folder.c_str(), &err);
        if (gdal_folder < 0) {
          error = "cannot read " + folder + ": " + std::strerror(err);
          return false;
        }
      }
    }
    if (gdal == nullptr) return true;
    char why[512];
    for (std::size_t i = 0; i < others.size(); ++i) {
      other_file& o = others[i];
      if (o.tried) continue;
      if (i > 0 && stop_asked(static_cast<long long>(i), files_between_looks)) return false;
      int err = 0;
      mwpath_gdal_file* f = gdal->open(gdal_folder, o.name.c_str(), why, sizeof why, &err);
      if (f == nullptr) {
        if (resource_failed(o.name, err)) return false;
        o.tried = true;  // passed over from now on
        if (why[0] != 0) note(o.name + ": " + why);
        continue;
      }
      o.tried = o.usable = true;
      gdal->bounds(f, &o.box);
      o.step_m = gdal->step_m(f);
      if (open_others < max_open_others) {
        o.f = f;
        ++open_others;
      } else {
        gdal->close(f);
      }
    }
    indexed = true;
    return true;
  }

  // From the other DEM files, the first by name that covers the point:
  // those whose bounds hold it are read, and no other.
  height from_others(double lat, double lon, bool& found) {
    found = false;
    if (!index()) {
      found = true;
      return {height::failed, 0, -1};
    }
    if (gdal == nullptr) return {height::failed, 0, -1};
    char why[512];
    for (other_file& o : others) {
      if (!o.usable || !inside(o.box, lat, lon)) continue;
      if (!reopen(o)) {
        found = true;
        return {height::failed, 0, -1};
      }
      o.used = reads;
      mwpath_gdal_cell g{};
      why[0] = 0;
      int covered = gdal->cell(o.f, lat, lon, &g, why, sizeof why);
      if (covered == 0) continue;
      found = true;
      if (covered < 0) {
        error = "cannot read " + o.name + ": " + why;
        return {height::failed, 0, -1};
      }
      if (o.source < 0) o.source = add_source(o.name, o.step_m, raster_grid(gdal, o.f));
      cell k{};
      for (int i = 0; i < 4; ++i) {
        k.h_m[i] = g.h_m[i];
        k.valid[i] = g.valid[i] != 0;
      }
      k.fr = g.fr;
      k.fc = g.fc;
      double h = 0;
      if (!bilinear(k, h)) return {height::void_point, 0, o.source};
      return {height::valid, h, o.source};
    }
    return {height::failed, 0, -1};
  }
};

elevations::elevations(con::file_store& files, std::string folder, std::string gdal_module,
                       bool stoppable)
    : s_(std::make_unique<state>(files)) {
  s_->folder = std::move(folder);
  s_->gdal_module = std::move(gdal_module);
  s_->stoppable = stoppable;
}

elevations::~elevations() = default;

height elevations::at(double lat_deg, double lon_deg) {
  state& s = *s_;
  s.error.clear();
  if (!s.list()) {
    s.error = "cannot read " + s.folder + ": " + std::strerror(s.list_error);
    return {height::failed, 0, -1};
  }
  if (s.stop_asked(++s.reads, points_between_looks)) return {height::failed, 0, -1};
  if (lon_deg == 180) lon_deg = -180;
  bool found = false;
  height h = s.from_tiles(lat_deg, lon_deg, found);
  if (found) return h;
  std::string missing = "no elevation tile " +
                        tile_name(std::min(static_cast<int>(std::floor(lat_deg)), 89),
                                  static_cast<int>(std::floor(lon_deg))) +
                        " in " + s.folder;
  if (s.others.empty()) {
    s.error = missing;
    return h;
  }
  h = s.from_others(lat_deg, lon_deg, found);
  if (found) return h;
  if (s.gdal == nullptr) {
    s.error = missing;
  } else {
    char where[64];
    std::snprintf(where, sizeof where, "%.6f, %.6f", lat_deg, lon_deg);
    s.error = std::string("no DEM covers ") + where;
  }
  return {height::failed, 0, -1};
}

const std::string& elevations::error() const {
  return s_->error;
}

const std::vector<std::string>& elevations::sources() const {
  return s_->sources;
}

double elevations::step_m(int source) const {
  return s_->steps[static_cast<std::size_t>(source)];
}

const grid_lines& elevations::grid(int source) const {
  return s_->grids[static_cast<std::size_t>(source)];
}

const std::vector<std::string>& elevations::notes() const {
  return s_->notes;
}

}  // namespace dem
