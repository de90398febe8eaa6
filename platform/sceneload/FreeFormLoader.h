#pragma once

#include <QString>

class TGLFreeForm;

// Replaces the model of node with the .3ds file at path: the meshes' points where the file
// places them (no axis change, centring or scaling), unit normals from the file's smoothing
// groups and texture coordinates as stored (t upwards). A missing file, or one that is not a readable
// .3ds file, leaves the node empty and returns false, without a message.
bool LoadFreeFormFromFile(TGLFreeForm &node, const QString &path);
