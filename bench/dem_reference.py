#!/usr/bin/env python3
"""The reference for the elevation-tile figure: samples the points that
mwpath_dem_bench wrote (one "lat lon ground_m" a line) from the same .hgt
tiles through GDAL's Python bindings, with the same rule: the tile
floor(lat), floor(lon), pixel centres from the geotransform, the 2 x 2
window around the point, bilinear with voids left out. Prints, as JSON,
the best and median time from the first tile opened to the last height,
and the largest difference from mwpath's heights.

    dem_reference.py TILES_DIR POINTS_FILE REPS
"""

import json
import math
import os
import struct
import sys
import time

from osgeo import gdal

gdal.UseExceptions()


def tile_name(lat0, lon0):
    return "%s%02d%s%03d.hgt" % ("S" if lat0 < 0 else "N", abs(lat0),
                                 "W" if lon0 < 0 else "E", abs(lon0))


def sample(tiles_dir, points):
    opened = {}
    heights = []
    for lat, lon in points:
        key = (math.floor(lat), math.floor(lon))
        t = opened.get(key)
        if t is None:
            ds = gdal.Open(os.path.join(tiles_dir, tile_name(*key)))
            band = ds.GetRasterBand(1)
            t = (ds, band, ds.GetGeoTransform(), band.GetNoDataValue(),
                 ds.RasterXSize, ds.RasterYSize)
            opened[key] = t
        ds, band, gt, nodata, w, h = t
        c = (lon - gt[0]) / gt[1] - 0.5
        r = (lat - gt[3]) / gt[5] - 0.5
        c0 = min(max(math.floor(c), 0), w - 2)
        r0 = min(max(math.floor(r), 0), h - 2)
        fc, fr = c - c0, r - r0
        v = struct.unpack("4d", band.ReadRaster(c0, r0, 2, 2, buf_type=gdal.GDT_Float64))
        wts = ((1 - fr) * (1 - fc), (1 - fr) * fc, fr * (1 - fc), fr * fc)
        s = sum(wt for x, wt in zip(v, wts) if x != nodata)
        heights.append(None if s == 0 else
                       sum(x * wt for x, wt in zip(v, wts) if x != nodata) / s)
    return heights


def main():
    tiles_dir, points_file, reps = sys.argv[1], sys.argv[2], int(sys.argv[3])
    points, theirs = [], []
    with open(points_file) as f:
        for line in f:
            lat, lon, h = map(float, line.split())
            points.append((lat, lon))
            theirs.append(h)
    times = []
    for _ in range(reps):
        t0 = time.perf_counter()
        heights = sample(tiles_dir, points)
        times.append((time.perf_counter() - t0) * 1000)
    diff = max(abs(a - b) for a, b in zip(heights, theirs) if a is not None)
    times.sort()
    print(json.dumps(dict(points=len(points), best_ms=times[0], median_ms=times[len(times) // 2],
                          max_diff_m=diff, voids=sum(h is None for h in heights))))


if __name__ == "__main__":
    main()
