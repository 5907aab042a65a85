#include "official/data_file_errors.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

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

std::uint64_t FileFingerprint(const std::string& path) {
  constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  std::uint64_t hash = kOffsetBasis;
  std::vector<char> buffer(1 << 16);
  while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
    const auto count = static_cast<std::size_t>(file.gcount());
    for (std::size_t i = 0; i < count; ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= kPrime;
    }
  }
  return hash;
}

void CheckShippedFile(const std::string& path, std::uintmax_t bytes, std::uint64_t fingerprint,
                      const std::string& what) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw DamagedShippedFile(path, what, "");
  if (size != bytes) {
    throw Error(ErrorKind::MissingData, "Die Datei " + path + " (" + what + ") ist beschädigt: " +
                                            std::to_string(size) + " Bytes statt " + std::to_string(bytes) + ". " +
                                            Reinstall());
  }
  if (FileFingerprint(path) != fingerprint) {
    throw Error(ErrorKind::MissingData, "Die Datei " + path + " (" + what +
                                            ") ist beschädigt oder nicht die mitgelieferte: ihre Prüfsumme "
                                            "stimmt nicht. " + Reinstall());
  }
}

}  // namespace Official
