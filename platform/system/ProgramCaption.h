#pragma once

#include <QString>

// The caption of the program's message boxes. Window titles stay exactly as each window sets
// them, so the program keeps its caption here rather than as Qt's display name, which Qt would
// add to every title. The program's name until a caption is set.
QString ProgramCaption();
void SetProgramCaption(const QString &Caption);
