#pragma once

#include <QString>

// Writes the topic pictures that are rendered from the models' own scenes (a page picture and
// its big picture each) into folder. Needs an OpenGL context, so a display (run under Xvfb);
// the results are committed to data/HTML/images. Throws std::runtime_error when no context can
// be made or a file cannot be written.
void WriteSceneRenders(const QString &folder);
