// The PROJ context of one transformer: its own search paths, never the
// network, PROJ's messages kept for the error texts instead of printed.
//
// The search paths are the program's data folders (files/data_files.h: the
// grids the program ships, GCG2016, HeTA2010, SeTa2016) in front of PROJ's
// own: PROJ_DATA when it is set, the user's folder ~/.local/share/proj (where
// a user puts further grids such as BWTA2017), PROJ's installed data
// /usr/share/proj.  A program that brings its own PROJ data names that folder
// instead of PROJ's own ones.
//
// A PROJ context and every object made in it may be used by one thread at a
// time; each transformer has its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "official/proj_objects.h"

namespace Official {

// The Debian packages that bring what PROJ reads.
inline constexpr const char* GridPackage = "proj-data";
inline constexpr const char* DatabasePackages = "libproj25 und proj-data";
// What brings the program's own data files.
inline constexpr const char* ProgramPackage = "gk-wandler";

class ProjContext {
 public:
  // dataFolders first, then projDataDirectory, or PROJ's own search paths
  // when it is empty.
  ProjContext(const std::vector<std::string>& dataFolders, const std::string& projDataDirectory);
  ProjContext(const ProjContext&) = delete;
  ProjContext& operator=(const ProjContext&) = delete;

  PJ_CONTEXT* get() const { return ctx_.get(); }

  // Throws Error(MissingDatabase) unless PROJ can open its database proj.db.
  void RequireDatabase();

  // The folders PROJ searches, in order.
  const std::vector<std::string>& SearchPaths() const { return searchPaths_; }
  // The same as one text, for the error texts.
  std::string SearchPathText() const;

  // The path of the file `name` in the first search folder that holds it as
  // a regular file; empty when none does.
  std::string FindFile(std::string_view name) const;

  // The last message PROJ gave since ClearMessage(), empty when none.
  const std::string& LastMessage() const { return lastMessage_; }
  void ClearMessage() { lastMessage_.clear(); }

 private:
  static void KeepMessage(void* self, int level, const char* message);

  ContextPtr ctx_;
  std::vector<std::string> searchPaths_;
  std::string lastMessage_;
  bool databaseFound_ = false;
};

}  // namespace Official
