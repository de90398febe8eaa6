#pragma once

#include <QString>

#include <functional>

// Where an exception's message goes when it escapes a handler.
using TErrorReport = std::function<void(const QString &Message)>;

// Runs a handler where Qt calls the program: an exception that escapes it is handed to Report as
// its message, for Qt's signal and event dispatch must never see it. The command runner of
// platform/ui runs its commands through this, and reports in the error box.
void RunGuarded(const TErrorReport &Report, const std::function<void()> &Handler);
// Logs Message as a warning: the reporter of a handler with no error box within reach, and of a
// paint handler, whose box would come back at every repaint.
void WarnOfError(const QString &Message);
