// What a window's load tells the user of "GPS.ini": the values that are not
// one number (a decimal comma, a word, an empty value, a number beyond the
// range of a double) are named once, with the file, their keys and texts;
// their keys hold the built-in values, and the program goes on.  Storing
// the parameters in the parameter window writes the whole set and so
// repairs the file.
#pragma once

#include <QString>

#include "settings/shift_settings.h"
#include "windows/ui.h"

namespace Windows {

// The message for the problems of a load of the file at path.
QString ShiftProblemsMessage(const std::string& path, const std::vector<Settings::ShiftValueProblem>& problems);

// Call after a window's load of `settings`: shows the message in the
// user's message box when the load found problems that the user has not
// been told of yet, and marks them told.
void ReportShiftProblems(Ui& ui, Settings::ShiftSettings& settings);

}  // namespace Windows
