#include "official/use_note.h"

#include "official/point_overview.h"

namespace Official {

std::string FallbackText(const Result& result) {
  if (!result.stateGrid) return {};
  const std::string grid = std::string("das Landesgitter ") + result.stateGrid->name;
  switch (result.fallback) {
    case GridFallback::Forced: return grid + " nicht verwendet, wie verlangt (bundesweit)";
    case GridFallback::NotInstalled:
      return grid + " (" + result.stateGrid->file +
             ") ist nicht installiert: im eigenen PROJ-Ordner ~/.local/share/proj abgelegt, wird es verwendet";
    case GridFallback::NotOffered: return grid + " gilt nicht zwischen diesen beiden Datums";
    case GridFallback::MissesPoint: return "der Punkt liegt außerhalb des Landesgitters " +
                                           std::string(result.stateGrid->name) + ": bundesweit umgerechnet";
    case GridFallback::None: break;
  }
  return {};
}

std::string UseNote(Transformer& transformer, const Result& result, const std::string& fromName,
                    const std::string& toName) {
  std::string note = result.operation ? OperationSummary(*result.operation) : std::string("?");
  if (result.state != NoState) note += "; Land: " + transformer.PlaceText(result);
  if (const std::string fallback = FallbackText(result); !fallback.empty()) note += "; " + fallback;
  if (result.height) note += "; " + result.height->Describe(fromName, toName);
  return note;
}

}  // namespace Official
