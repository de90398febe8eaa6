#pragma once

#include <QString>

// The picture file that an image address of a question page ("/Images/cogs.png") stands for: the
// name in the question editor's images folder ("Questions/Images"), where the editor copies the
// pictures it adds, else in the images folder under serverRoot, else in the topic pages'
// ("HTML/Images"). So a question shows the picture its author chose in the editor, its preview
// and print, and the topic test alike. Empty when none of them holds it.
QString FindQuestionImage(const QString &serverRoot, const QString &src);
// A picture the program ships for its own pages (the answer buttons, the test's result faces):
// always from the topic pages' images folder ("HTML/Images"), so that no file a teacher puts
// beside the questions takes its place. Empty when that folder does not hold it.
QString FindProgramImage(const QString &src);
