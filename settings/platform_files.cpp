#include "platform_files.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Dialog::platform {

std::string ProgramFolder() {
  std::filesystem::path exe;
#ifdef _WIN32
  wchar_t buffer[32768];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, 32768);
  exe = std::filesystem::path(std::wstring(buffer, n));
#else
  std::error_code ec;
  exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::current_path() / "gkwandler";
#endif
  return exe.parent_path().string();
}

char PathSeparator() {
#ifdef _WIN32
  return '\\';
#else
  return '/';
#endif
}

bool SyncFile(std::FILE* f) {
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

bool ReplaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

std::string LastFileErrorText() {
  switch (errno) {
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "schreibgeschützter Datenträger";
    case ENOENT: return "Ordner nicht gefunden";
    case EISDIR: return "Pfad ist ein Ordner";
    case EIO: return "Ein-/Ausgabefehler";
#ifdef EDQUOT
    case EDQUOT: return "Speicherkontingent erschöpft";
#endif
    default: return "Schreibfehler";
  }
}

}  // namespace Dialog::platform
