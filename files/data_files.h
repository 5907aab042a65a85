// Where the programs find the data files they read (the state boundaries,
// later grids): a folder named by the user, beside an installed program, the
// installed data folder, or the project's data/ folder for a program run from
// the build tree.  Likewise the documents the windows show (the guide, the
// notice with the credits): in the installed documentation folder or in the
// project.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Files {

// The environment variable that names a data folder to search first.
inline constexpr const char* DataFolderVariable = "GKW_DATA_DIR";

// The data folder relative to the folder of an installed program (bin):
// <prefix>/bin/../share/gk-wandler.
inline constexpr const char* InstalledRelativeFolder = "../share/gk-wandler";

// The folders searched, in order:
// 1. the folder that GKW_DATA_DIR names, when it is set and not empty;
// 2. <programFolder>/../share/gk-wandler, for an installed or relocated
//    program (left out when programFolder is empty);
// 3. the installed data folder compiled in (CMAKE_INSTALL_FULL_DATADIR/gk-wandler);
// 4. the project's data/ folder compiled in, for a program run from the build tree.
std::vector<std::string> DataFolders(const std::string& programFolder);

// The first of the folders above that holds a regular file named fileName:
// its path, lexically normalised ("/usr/bin/../share" becomes "/usr/share");
// empty when no folder holds it.
std::string FindDataFile(std::string_view fileName, const std::string& programFolder);

// The documentation folder relative to the folder of an installed program:
// <prefix>/bin/../share/doc/gk-wandler.
inline constexpr const char* InstalledDocumentFolder = "../share/doc/gk-wandler";

// The places searched for a document that the project holds at
// `sourcePath` (relative to the project's root, "docs/anleitung.md") and
// the package installs by its file name into the documentation folder, in
// order:
// 1. <programFolder>/../share/doc/gk-wandler/<file name>, for an installed
//    or relocated program (left out when programFolder is empty);
// 2. the project's own file compiled in, for a program run from the build
//    tree;
// 3. the installed documentation folder compiled in
//    (CMAKE_INSTALL_FULL_DATADIR/doc/gk-wandler).
std::vector<std::string> DocumentPlaces(std::string_view sourcePath, const std::string& programFolder);

// The first of those places that is a regular file: its path, lexically
// normalised; empty when there is none.
std::string FindDocumentFile(std::string_view sourcePath, const std::string& programFolder);

}  // namespace Files
