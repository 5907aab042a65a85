#include "cli/usage.h"

#include <algorithm>
#include <vector>

namespace Cli {
namespace {

// The characters of a UTF-8 text (a cut counts characters).
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An option as a usage line shows it: its first name and its value.
std::string ShownText(const Option& o) {
  std::string text(o.names[0]);
  if (!o.value.empty()) text += " " + std::string(o.value);
  return text;
}

// The items of a command's usage line: the options in the order of the
// table (alternatives of one group in one bracket), then the operands.
std::vector<std::string> UsageItems(Command c) {
  std::vector<std::string> items;
  const Option* previous = nullptr;
  for (const Option& o : OptionTable()) {
    if (!o.Takes(c) || o.shown == Shown::Hidden || o.shown == Shown::OwnLine) continue;
    const bool optional = o.shown == Shown::Optional;
    if (previous && o.group != 0 && o.group == previous->group) {
      std::string& last = items.back();
      last.insert(optional ? last.size() - 1 : last.size(), " | " + ShownText(o));
    } else {
      items.push_back(optional ? "[" + ShownText(o) + "]" : ShownText(o));
    }
    previous = &o;
  }
  const std::string_view operands = InfoOf(c).operands;
  if (!operands.empty()) items.emplace_back(operands);
  return items;
}

// The head of an entry padded to its column, then the text, each further
// line of it indented to the column.
std::string Entry(std::string_view head, std::string_view text, std::size_t indent, std::size_t column) {
  std::string out(indent, ' ');
  out += head;
  out.append(std::max(column, indent + Characters(head) + 2) - indent - Characters(head), ' ');
  for (std::size_t pos = 0;;) {
    const std::size_t nl = text.find('\n', pos);
    out += text.substr(pos, nl - pos);
    out += '\n';
    if (nl == std::string_view::npos) return out;
    out.append(column, ' ');
    pos = nl + 1;
  }
}

// The summaries of the commands, one entry each.
std::string CommandSummaries() {
  std::string text;
  for (const CommandInfo& info : CommandTable()) {
    if (!info.summary.empty()) text += Entry(info.name, info.summary, 0, 14);
  }
  return text;
}

constexpr std::string_view InputText =
    "Eingabe: ein Punkt als Argumente, sonst ein Punkt je Zeile aus den Dateien\n"
    "oder der Standardeingabe. Die erste Zeile mit einem Punkt legt für ihre Datei\n"
    "das Trennzeichen fest: \";\" (Dezimalkomma oder -punkt), TAB, \",\" (Dezimal-\n"
    "punkt) oder Leerzeichen; ein \";\" oder \",\" im Text dahinter zählt nicht.\n"
    "Felder in \"...\" werden wie in einer CSV-Datei gelesen. Leere Zeilen (auch\n"
    "\";;;\"), Zeilen mit \"#\" am Anfang und eine UTF-8-Markierung (BOM) am Anfang\n"
    "werden übernommen, eine Kopfzeile ohne Zahlen ebenso; benennt sie die Spalten\n"
    "des Punktes, stehen dort die Namen des Ziels (Rechtswert, Hochwert, Höhe;\n"
    "Breite, Länge, Höhe). Eine Zahl mit Tausendertrennzeichen (3.477.000,00) ist\n"
    "ein Fehler. Eine Datei, die kein UTF-8 ist, wird als Windows-1252 gelesen und\n"
    "geschrieben (siehe --encoding).\n"
    "  4417807.78 5968789.62 0                   Rechtswert Hochwert Höhe\n"
    "  P17 4417807.78 5968789.62 0 Kirchturm     Name davor, Text dahinter\n"
    "  P17;4417807,78;5968789,62;0;Stein; alt    Tabellenkalkulation\n"
    "  \"P17\",\"4417807.78\",\"5968789.62\",\"0\"       englisches CSV\n"
    "Ohne -c ist der Punkt die erste Folge von drei Zahlen. Beginnt die erste\n"
    "Punktzeile mit mehr als drei Zahlen, wird die Datei nicht umgerechnet\n"
    "(Rückgabewert 2, die anderen Dateien schon), bis -c die Spalten nennt; eine\n"
    "spätere solche Zeile ist eine Fehlerzeile.\n";

constexpr std::string_view AnglesAndOutputText =
    "Breite und Länge (wgs2gk) in Grad, Minuten und Sekunden, mit N/S und E/O/W\n"
    "(O für Ost) davor oder dahinter, Minuten und Sekunden unter 60:\n"
    "  53.838299  53,838299  N53.838299  53.838299N\n"
    "  53°50.29794'  53°50'17.876\"  53° 50' 17.876\"  53:50:17.876  S53°50'17.876\"\n"
    "  N53 50.29794 E010 44.96526 12.5           wie Empfänger sie zeigen\n"
    "Ausgabe: bei Leerzeichen und TAB die Texte der Fenster, durch TAB getrennt;\n"
    "bei \";\" und \",\" und bei TAB mit Dezimalkomma (ein Block aus der Tabellen-\n"
    "kalkulation) die Schreibweise der Eingabe (Trennzeichen, Dezimalzeichen,\n"
    "Anführungszeichen, ohne Füllzeichen), damit die Tabellenkalkulation Zahlen\n"
    "liest. Ein Wert, der nicht in die Stellen der Fenster passt, steht ganz da.\n";

constexpr std::string_view ReturnText =
    "Rückgabewert: 0 alles umgerechnet, 1 Fehler in Zeilen oder Dateien,\n"
    "2 falsche Optionen oder eine Eingabe, die nicht eindeutig ist.\n";

constexpr std::string_view ProfileText =
    "Parameterdatei \"GPS.ini\": neben dem Programm, wenn dessen Ordner beschreibbar\n"
    "ist; sonst $XDG_CONFIG_HOME/GK-Wandler/GPS.ini, ohne XDG_CONFIG_HOME\n"
    "~/.config/GK-Wandler/GPS.ini (Windows: %APPDATA%\\GK-Wandler\\GPS.ini).\n"
    "Solange es diese Datei nicht gibt, gelten die Werte einer \"GPS.ini\" neben\n"
    "dem Programm, sonst die eingebauten Werte.\n";

constexpr std::string_view TransformIntro =
    "Rechnet Punkte mit den amtlichen Transformationen um (über PROJ): BeTA2007\n"
    "für DHDN, in Hessen und im Saarland deren Landesgitter HeTA2010 und SeTa2016\n"
    "(BWTA2017 und NTv2_SN, wo installiert), EPSG:1775 für S42/83, zwischen\n"
    "Gauß-Krüger, ETRS89 und ETRS89/UTM; Höhen mit dem Quasigeoid GCG2016.\n"
    "DHDN gilt nur in Deutschland, S42/83 nur in den östlichen Bundesländern,\n"
    "RD/83 nur in Sachsen: das Land des Punktes entscheidet. Ein Punkt außerhalb\n"
    "ist ein Fehler, nie eine Näherung im Meterbereich.\n";

constexpr std::string_view TransformInput =
    "Eingabe: ein Punkt als Argumente, sonst ein Punkt je Zeile aus den Dateien\n"
    "oder der Standardeingabe, in der Schreibweise der Datei wie bei den anderen\n"
    "Umrechnungen (Trennzeichen, Dezimalkomma, Kopfzeile, Anführungszeichen).\n"
    "Die Werte in der Folge des Quellsystems: Rechtswert Hochwert (Ostwert\n"
    "Nordwert); bei etrs89 Breite Länge in Grad, auch in Grad und Minuten oder\n"
    "Sekunden (53°50.29794', N53 50.29794 E010 44.96526); bei EPSG:n in der Folge\n"
    "von PROJ (EPSG:4326: Breite, Länge). Dahinter wahlweise die Höhe.\n"
    "Die erste Punktzeile einer Datei legt fest, ob ihre Punkte eine Höhe haben:\n"
    "zwei Zahlen hintereinander ohne, drei mit Höhe; eine spätere Zeile mit\n"
    "anderer Zahl ist eine Fehlerzeile. Mehr als drei Zahlen hintereinander\n"
    "(etwa eine Punktnummer davor) sind nicht eindeutig: die Datei wird nicht\n"
    "umgerechnet (Rückgabewert 2, die anderen Dateien schon), bis -c die Spalten\n"
    "nennt.\n"
    "  4468565.275 5333880.512 520.3               Rechtswert Hochwert Höhe\n"
    "  P17;4468565,275;5333880,512;Kirche          Tabellenkalkulation, ohne Höhe\n"
    "Bei utmref eine Angabe statt zweier Zahlen, mit oder ohne Leerzeichen, die\n"
    "Höhe dahinter (-c und --separator gelten nicht; die erste Zeile legt das\n"
    "Trennzeichen fest, zwischen Leerzeichen nimmt das UTMREF das Quadrat und die\n"
    "Ziffern in einem Wort oder in zwei gleich langen Wörtern auf):\n"
    "  P1 32U NV 12345 67890 100 Brandstelle       UTMREF, Höhe, Text\n";

constexpr std::string_view TransformOutput =
    "Ausgabe: Meter mit 3, Grad mit 9 Nachkommastellen, ohne Füllzeichen; bei\n"
    "Leerzeichen und TAB durch TAB getrennt, bei \";\", \",\" und TAB mit Dezimalkomma\n"
    "in der Schreibweise der Eingabe. Die Höhe bleibt, wie sie geschrieben war,\n"
    "wenn ein System keine Höhenart nennt oder beide dieselbe; sonst wird sie\n"
    "umgerechnet (Meter mit 3 Nachkommastellen), außerhalb von GCG2016 ist das ein\n"
    "Fehler. --to utm schreibt den Ostwert mit der Zone des Punktes vorn, wie utm32z\n"
    "und utm33z (32691634.629, 33366664.491). Eine Kopfzeile, die die Spalten\n"
    "benennt, bekommt die Namen des Ziels (Ostwert UTM32, Nordwert UTM32). Auf der\n"
    "Standardfehlerausgabe je Datei eine Zeile je Weg der Punkte: Transformation\n"
    "mit Genauigkeit und Gitter, Land, Höhe; ein Punkt außerhalb ergibt an seiner\n"
    "Stelle \"# Fehler in Zeile N: ...\", mit einem Hinweis, wo eine andere Lesart\n"
    "seiner Zahlen ihn nach Deutschland legt (\"... – Rechts- und Hochwert\n"
    "vertauscht? Dann läge der Punkt in Hessen.\").\n"
    "Ein UTMREF als Ziel steht auf 1 m in einem Feld: 32U NV 12345 67890.\n";

constexpr std::string_view TransformReturn =
    "Rückgabewert: 0 alles umgerechnet, 1 Fehler in Punkten, Zeilen oder Dateien\n"
    "(auch Punkte außerhalb des Gebiets), 2 falsche Optionen, eine Eingabe, die\n"
    "nicht eindeutig ist, oder fehlende Daten von PROJ (proj.db, Gitter) oder des\n"
    "Programms (Ländergrenzen, GCG2016, HeTA2010, SeTa2016 in share/gk-wandler).\n";

constexpr std::string_view RouteIntro =
    "Schreibt die Routendateien in der genannten Reihenfolge als Routen in eine\n"
    "PCX5-Routendatei (Vorgabe: \"routen.rte\" im aktuellen Ordner) und daneben\n"
    "dieselben Routen als GPX 1.1 (gleicher Name mit der Endung \".gpx\").\n";

constexpr std::string_view RouteFormat =
    "Eine Routendatei ist ein Text, eine Route je Datei:\n"
    "  Zeile 1      der Routenname: was hinter dem ersten \"=\" steht (Name=Isartal),\n"
    "               ohne \"=\" die ganze Zeile; in der PCX5-Datei höchstens 20 Zeichen\n"
    "  Zeile 2 - 5  werden nicht gelesen (etwa Überschriften)\n"
    "  ab Zeile 6   ein Wegpunkt je Zeile, die Felder durch TAB getrennt, mindestens\n"
    "               acht (leere zählen mit):\n"
    "               Feld 3 die Beschreibung (PCX5: höchstens 40 Zeichen),\n"
    "               Feld 8 die Koordinaten XddmmssYddmmss: ein Buchstabe, die Länge\n"
    "               als ddmmss (Grad, Minuten, ganze Sekunden, je zwei Ziffern),\n"
    "               ein Buchstabe, die Breite als ddmmss; nur Nord und Ost.\n"
    "               Die anderen Felder werden nicht gelesen. Zeilen mit weniger\n"
    "               als acht Feldern oder leerem Feld 8 werden übergangen.\n"
    "  Beispiel (-> steht für ein TAB):\n"
    "    Name=Isartal\n"
    "    (Zeile 2 bis 5)\n"
    "    1->->Marienplatz->->->->->X113429Y480814     11°34'29\" O, 48°08'14\" N\n"
    "    2->->Flaucher->->->->->X113340Y480620\n"
    "\n";

constexpr std::string_view RouteNotes =
    "Routendateien in UTF-8 (wie unter Linux geschrieben) werden für die PCX5-Datei\n"
    "in Windows-1252 umgesetzt; Zeichen, die es dort nicht gibt, werden zu \"?\".\n"
    "Kann die GPX-Datei nicht geschrieben werden, wird die PCX5-Datei trotzdem\n"
    "geschrieben und der Fehler gemeldet. Ein Wegpunkt, dessen Koordinaten (Feld 8)\n"
    "nicht die Form XddmmssYddmmss haben, wird mit Datei und Zeile gemeldet und\n"
    "ausgelassen; die PCX5-Datei nimmt je Route die ersten 999 Wegpunkte auf, die\n"
    "GPX-Datei alle. Ergibt keine Routendatei eine Route, wird nichts geschrieben.\n"
    "\n"
    "Rückgabewert: 0 fertig; 1 ein Fehler (auch: eine Routendatei wurde\n"
    "übersprungen, Wegpunkte wurden ausgelassen oder fehlen in der PCX5-Datei, die\n"
    "GPX-Datei fehlt, nichts geschrieben); 2 falsche Angaben.\n";

}  // namespace

std::string UsageLines(Command c, std::string_view lead) {
  const std::string_view name = InfoOf(c).name;
  std::string head = std::string(lead) + "gkconv";
  if (!name.empty()) head += " " + std::string(name);
  const std::size_t indent = Characters(head) + 1;
  std::string text, line = head;
  bool first = true;
  for (const std::string& item : UsageItems(c)) {
    if (!first && Characters(line) + 1 + Characters(item) > UsageWidth) {
      text += line + "\n";
      line = std::string(indent, ' ') + item;
    } else {
      line += " " + item;
    }
    first = false;
  }
  text += line + "\n";
  for (const Option& o : OptionTable()) {
    if (o.Takes(c) && o.shown == Shown::OwnLine) text += head + " " + ShownText(o) + "\n";
  }
  return text;
}

std::string HelpEntries(Commands commands, std::initializer_list<std::string_view> names, std::size_t indent,
                        std::size_t column) {
  std::string text;
  for (const std::string_view name : names) {
    for (const Option& o : OptionTable()) {
      if ((o.commands & commands) == 0 || !o.Named(name) || o.help.empty()) continue;
      const std::string head = o.helpHead.empty() ? ShownText(o) : std::string(o.helpHead);
      text += Entry(head, o.help, indent, column);
      break;
    }
  }
  return text;
}

std::string Usage() {
  std::string text = "Aufruf:\n";
  for (const CommandInfo& info : CommandTable()) text += UsageLines(info.command);
  text += "\n" + CommandSummaries() + "\n";
  text += InputText;
  text += HelpEntries(Classic, {"-c", "--separator", "--encoding"});
  text += AnglesAndOutputText;
  text += HelpEntries(Classic, {"--angles", "--full", "--threads", "--version"});
  text += ReturnText;
  text += "\n";
  text += ProfileText;
  return text;
}

std::string TransformUsage() {
  const Commands transform = Of(Command::Transform);
  std::string text = "Aufruf:\n" + UsageLines(Command::Transform) + "\n";
  text += TransformIntro;
  text += HelpEntries(transform, {"--from", "--grid"});
  text += TransformInput;
  text += HelpEntries(transform, {"-c", "--separator", "--encoding"});
  text += TransformOutput;
  text += HelpEntries(transform, {"--full", "--angles", "--threads", "--list"});
  text += TransformReturn;
  return text;
}

std::string RouteUsage() {
  std::string text = UsageLines(Command::Route, "Aufruf: ") + "\n";
  text += RouteIntro;
  text += "\n" + HelpEntries(Of(Command::Route), {"--ident", "-o", "-h"}, 2, 23) + "\n";
  text += RouteFormat;
  text += RouteNotes;
  return text;
}

}  // namespace Cli
