#include "official/data_file_errors.h"

#include <filesystem>
#include <system_error>

namespace Official {

namespace {

std::string Reinstall() {
  return std::string("Bitte das Paket ") + ProgramPackage +
         " neu installieren, das die Datei mitbringt (in share/gk-wandler); ein anderes Gitter wird nicht "
         "verwendet.";
}

}  // namespace

Error MissingShippedFile(const ProjContext& ctx, std::string_view file, const std::string& what) {
  return Error(ErrorKind::MissingData, "Die Datei " + std::string(file) + " (" + what +
                                           ") fehlt: in keinem der Ordner (" + ctx.SearchPathText() + "). " +
                                           Reinstall());
}

Error DamagedShippedFile(const std::string& path, const std::string& what, const std::string& projMessage) {
  return Error(ErrorKind::MissingData, "Die Datei " + path + " (" + what + ") ist leer oder beschädigt" +
                                           (projMessage.empty() ? "" : " (PROJ: " + projMessage + ")") + ". " +
                                           Reinstall());
}

void CheckShippedSize(const std::string& path, std::uintmax_t bytes, const std::string& what) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw DamagedShippedFile(path, what, "");
  if (size != bytes) {
    throw Error(ErrorKind::MissingData, "Die Datei " + path + " (" + what + ") ist beschädigt: " +
                                            std::to_string(size) + " Bytes statt " + std::to_string(bytes) + ". " +
                                            Reinstall());
  }
}

}  // namespace Official
