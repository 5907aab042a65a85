// The pictures of the windows' buttons and the window icons, drawn as SVG
// and kept in the program's resources.
#pragma once

#include <QIcon>
#include <QString>

namespace Ui::Pictures {

// Resource paths.
inline const QString Start = QStringLiteral(":/pictures/start.svg");    // START sign, hands
inline const QString Exit = QStringLiteral(":/pictures/exit.svg");      // open door, arrow
inline const QString Params = QStringLiteral(":/pictures/params.svg");  // window pane, sparkles
inline const QString Accept = QStringLiteral(":/pictures/accept.svg");  // take values over
inline const QString Cancel = QStringLiteral(":/pictures/cancel.svg");  // keep old values
inline const QString AppIcon = QStringLiteral(":/pictures/gkwandler.svg");

// Makes the resources available; every window calls it before it uses a
// picture (the resources live in a static library).
void Load();

}  // namespace Ui::Pictures
