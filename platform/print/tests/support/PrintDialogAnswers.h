#pragma once

#include <QPageSize>
#include <QString>

class QDialog;

// Answers to Qt's print dialog as the user gives them, for TScriptedPrompts::Modal: the dialog is
// shown modally and answered as it opens.

// OK, with nothing changed.
int AcceptAsItOpens(QDialog &Dialog);
// Properties, the paper Paper there and OK, then OK in the print dialog.
int AcceptWithPaper(QDialog &Dialog, QPageSize::PageSizeId Paper);
// The paper the print dialog's properties show as they open; the properties are then cancelled
// and so is the print dialog.
QString PaperShownInProperties(QDialog &Dialog);
