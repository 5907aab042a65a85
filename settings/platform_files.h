// The few file-system services that differ between Windows and POSIX.
#pragma once

#include <cstdio>
#include <string>

namespace Dialog::platform {

// The folder that holds the running program, without a trailing separator
// (except at the root of a drive or file system).
std::string ProgramFolder();

// The separator of path components ("\" on Windows, "/" elsewhere).
char PathSeparator();

// Forces the written data of an open file to the device; false on failure.
bool SyncFile(std::FILE* f);

// Puts the file `from` in place of `to`, replacing it in one step.
bool ReplaceFile(const std::string& from, const std::string& to);

// A short German reason for the last failed file operation (from errno).
std::string LastFileErrorText();

}  // namespace Dialog::platform
