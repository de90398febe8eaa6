#pragma once

#include <QImage>

#include <functional>

class QAction;
class QWidget;
class THtmlPane;

// The viewer screen's print commands, for its File menu and HTML toolbar.

// "Print mechanism": asks for the name to print when none is known yet (nothing is printed
// while it stays empty), takes the picture from Snapshot, shows it in the print preview and,
// when confirmed there, prints it fitted to the page with the name.
void PrintMechanismPicture(QWidget *Form, const std::function<QImage()> &Snapshot);
// "Print information text": the print preview of the pane's page, over Form less 50 pixels on
// every side; with no printer, "Unable to find an installed printer".
void PreviewInfoText(QWidget *Form, THtmlPane *Pane);
// On opening the "File" menu: both print commands are enabled when a printer is installed;
// otherwise they are disabled and the user is told.
void MechFile1Click(QWidget *Form, QAction *PrintInfoText, QAction *PrintMechanism);
// "Print setup..": the printer, its paper and orientation.
void PrintSetup1Click(QWidget *Form);
