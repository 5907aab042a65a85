#include "official/data_file_errors.h"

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

}  // namespace Official
