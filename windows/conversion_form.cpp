#include "windows/conversion_form.h"

#include "windows/pictures.h"

namespace Windows {
namespace {

using K = ControlKind;

// The tooltips of the picture buttons are the same in every window: the
// window that converts and the one that opens the parameter window read
// "Abbruch (alte Werte)", the door that closes the window "neue Werte
// übernehmen".
constexpr const char* OldValues = "Abbruch (alte Werte)";
constexpr const char* NewValues = "neue Werte übernehmen";

constexpr ControlRow Krass2GKControls[] = {
    {K::TextBox, "Text1", 0, "4417807.78", nullptr, {1320, 90, 1485, 285}},
    {K::TextBox, "Text1", 1, "5968789.62", nullptr, {1320, 420, 1485, 285}},
    {K::TextBox, "Text1", 2, "0", nullptr, {1320, 750, 1485, 285}},
    {K::Caption, "Label2", 5, "Y-GK (m)", nullptr, {570, 120, 825, 315}},
    {K::Caption, "Label2", 4, "X-GK (m)", nullptr, {570, 480, 795, 255}},
    {K::Caption, "Label2", 3, "Z       (m)", nullptr, {570, 795, 765, 255}},
    {K::CheckBox, "Check1", -1, "Ziel=3.Streifen", nullptr, {2970, 780, 1455, 315}},
    {K::Result, "Lb", 0, "", nullptr, {2250, 1260, 1845, 285}},
    {K::Result, "Lb", 1, "", nullptr, {2250, 1590, 1845, 285}},
    {K::Result, "Lb", 2, "", nullptr, {2250, 1920, 1845, 285}},
    {K::Caption, "Label2", 0, "Y-GK (m)", nullptr, {1470, 1290, 675, 315}},
    {K::Caption, "Label2", 1, "X-GK (m)", nullptr, {1470, 1657, 675, 255}},
    {K::Caption, "Label2", 2, "Z       (m)", nullptr, {1470, 1965, 675, 255}},
    {K::Difference, "Label1", 0, "", nullptr, {210, 1200, 1035, 315}},
    {K::Difference, "Label1", 1, "", nullptr, {210, 1530, 1035, 315}},
    {K::Difference, "Label1", 2, "", nullptr, {210, 1830, 1035, 315}},
    {K::Button, "Cmd", ConvertButton, Pictures::Start, OldValues, {4500, 450, 705, 765}},
    {K::Button, "Cmd", CloseButton, Pictures::Exit, NewValues, {4500, 1470, 705, 765}},
    {K::HiddenButton, "Cmd", ParametersButton, Pictures::Params, OldValues, {4200, -210, 705, 735}},
};

constexpr ControlRow GK2GPSControls[] = {
    {K::Caption, "Label2", 0, "Y-GK (m)", nullptr, {825, 180, 675, 315}},
    {K::TextBox, "Text1", 0, "4417782.688", nullptr, {1740, 120, 1335, 285}},
    {K::Caption, "Label2", 1, "X-GK (m)", nullptr, {825, 480, 675, 255}},
    {K::TextBox, "Text1", 1, "5968198.906", nullptr, {1755, 450, 1335, 285}},
    {K::Caption, "Label2", 2, "Z-GK (m)", nullptr, {825, 810, 675, 255}},
    {K::TextBox, "Text1", 2, "0", nullptr, {1755, 780, 1335, 285}},
    {K::Caption, "Label1", 0, "Breite (grad)", nullptr, {645, 1170, 1065, 195}},
    {K::Result, "Lb", 0, "", nullptr, {1785, 1125, 1845, 285}},
    {K::Caption, "Label1", 1, "Länge (grad)", nullptr, {645, 1500, 1035, 195}},
    {K::Result, "Lb", 1, "", nullptr, {1785, 1455, 1845, 285}},
    {K::Caption, "Label1", 2, "Höhe (m)", nullptr, {645, 1845, 795, 195}},
    {K::Result, "Lb", 2, "", nullptr, {1785, 1785, 1845, 285}},
    {K::Button, "Cmd", ParametersButton, Pictures::Params, OldValues, {3765, 195, 705, 735}},
    {K::Button, "Cmd", ConvertButton, Pictures::Start, OldValues, {4530, 180, 705, 765}},
    {K::Button, "Cmd", CloseButton, Pictures::Exit, NewValues, {4575, 1215, 705, 765}},
};

constexpr ControlRow GPS2GKControls[] = {
    {K::Caption, "Label1", 0, "Breite (grad)", nullptr, {1140, 240, 1065, 195}},
    {K::TextBox, "Text1", 0, "53.838273", nullptr, {2250, 180, 1335, 285}},
    {K::Caption, "Label1", 1, "Länge (grad)", nullptr, {1140, 570, 1035, 195}},
    {K::TextBox, "Text1", 1, "10.749587", nullptr, {2250, 510, 1335, 285}},
    {K::Caption, "Label1", 2, "Höhe (m)", nullptr, {1140, 900, 795, 195}},
    {K::TextBox, "Text1", 2, "0", nullptr, {2250, 840, 1335, 285}},
    {K::Caption, "Label2", 0, "Y-GK (m)", nullptr, {1470, 1290, 675, 315}},
    {K::Result, "Lb", 0, "", nullptr, {2250, 1260, 1845, 285}},
    {K::Caption, "Label2", 1, "X-GK (m)", nullptr, {1470, 1657, 675, 255}},
    {K::Result, "Lb", 1, "", nullptr, {2250, 1590, 1845, 285}},
    {K::Caption, "Label2", 2, "Z       (m)", nullptr, {1470, 1965, 675, 255}},
    {K::Result, "Lb", 2, "", nullptr, {2250, 1920, 1845, 285}},
    {K::Button, "Cmd", ParametersButton, Pictures::Params, OldValues, {3765, 195, 705, 735}},
    {K::Button, "Cmd", ConvertButton, Pictures::Start, OldValues, {4545, 195, 705, 765}},
    {K::Button, "Cmd", CloseButton, Pictures::Exit, NewValues, {4575, 1215, 705, 765}},
};

}  // namespace

// Krass2GK reads easting, northing, height; GK2GPS and GPS2GK read height,
// northing (longitude), easting (latitude).
const ConversionForm Krass2GKForm{"Krass2GK", "Krassovsky->Bessel", 5385, 2370, &Geodesy::Krass2BesselKind,
                                  {0, 1, 2}, Krass2GKControls, true, Pictures::Krass2GKBackground};
const ConversionForm GK2GPSForm{"GK2GPS", "GK2GPS", 5445, 2145, &Geodesy::GK2WGS84Kind, {2, 1, 0},
                                GK2GPSControls, false, Pictures::GK2GPSBackground};
const ConversionForm GPS2GKForm{"GPS2GK", "GPS2GK", 5385, 2265, &Geodesy::WGS2GKKind, {2, 1, 0},
                                GPS2GKControls, true, Pictures::GPS2GKBackground};

}  // namespace Windows
