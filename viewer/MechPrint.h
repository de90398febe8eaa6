#pragma once

#include <QImage>

#include <functional>

class QAction;
class QWidget;
class THtmlPane;
class TPrompts;
struct TPrintUser;

// The viewer screen's print commands, for its File menu and HTML toolbar. Their messages and
// dialogs go through Prompts.

// "Print mechanism": asks for User's name when none is known yet (nothing is printed while it
// stays empty), takes the picture from Snapshot, shows it in the print preview and, when
// confirmed there, prints it fitted to the page with the name.
void PrintMechanismPicture(QWidget *Form, TPrompts &Prompts, TPrintUser &User, const std::function<QImage()> &Snapshot);
// "Print information text": the print preview of the pane's page, over Form less 50 pixels on
// every side; with no printer, "Unable to find an installed printer".
void PreviewInfoText(QWidget *Form, TPrompts &Prompts, THtmlPane *Pane);
// On opening the "File" menu: both print commands are enabled when a printer is installed;
// otherwise they are disabled and the user is told.
void MechFile1Click(TPrompts &Prompts, QAction *PrintInfoText, QAction *PrintMechanism);
// "Print setup..": the printer, its paper and orientation.
void PrintSetup1Click(QWidget *Form, TPrompts &Prompts);
