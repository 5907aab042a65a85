// A PROJ operation on one compressed, tiled GeoTIFF grid (HeTA2010, GCG2016),
// made ready for points in any order.
//
// PROJ reads such a grid block by block (256 by 256 nodes, one block per
// sample) and keeps the last twelve blocks it decompressed for each PJ.  A
// grid of more blocks than that, read at points from all over it, has
// PROJ decompress a block for nearly every point: HeTA2010 (2 x 4 x 5
// blocks) and GCG2016 (4 x 5) a hundred times slower than BeTA2007, which
// PROJ holds in memory whole.  So the operation is made once for each part
// of the grid of RegionBlocks x RegionBlocks blocks (with its neighbours at
// its edges at most eight blocks a sample), each with a cache of its own,
// and a point goes to the part it lies in.  Each part is made on its first
// point: a file of points around one town makes one.  The results are
// PROJ's, whichever part takes the point.
#pragma once

#include <string>
#include <vector>

#include "official/proj_context.h"

namespace Official {

class RegionalGrid {
 public:
  // The nodes of a block of PROJ-data's GeoTIFF grids, along each side.
  static constexpr int BlockNodes = 256;
  // The blocks of a part, along each side.
  static constexpr int RegionBlocks = 2;

  // definition: the operation as a PROJ string, longitude and latitude in
  // degrees; path: the grid file it reads.  Null operations when PROJ cannot
  // make it (Valid() false; LastMessage of the context says why).
  RegionalGrid(ProjContext& ctx, std::string definition, const std::string& path);

  // Whether PROJ made the operation.
  bool Valid() const { return first_ != nullptr; }

  // The operation for a point at longitude and latitude [degrees].
  PJ* For(double longitude, double latitude);

 private:
  ProjContext* ctx_;
  std::string definition_;
  double west_ = 0.0, north_ = 0.0;           // of the grid [degrees]
  double regionWidth_ = 0.0, regionHeight_ = 0.0;  // [degrees]; 0: one part only
  int columns_ = 1, rows_ = 1;                // parts
  PJ* first_ = nullptr;                       // the part made first, for points off the grid
  std::vector<PjPtr> parts_;                  // row by row; empty until made
};

}  // namespace Official
