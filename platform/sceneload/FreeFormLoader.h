#pragma once

#include "platform/scene/FreeForm.h"

#include <QString>

// Replaces the model of node with the .3ds file at path: the meshes' points where the file
// places them (no axis change, centring or scaling), unit normals from the file's smoothing
// groups and texture coordinates as stored (t upwards). A missing file, or one that is not a readable
// .3ds file, leaves the node empty and returns false, without a message.
bool LoadFreeFormFromFile(TGLFreeForm &node, const QString &path);

// The meshes of the .3ds file at path, read as LoadFreeFormFromFile reads them and shared by every
// caller until the file's bytes change; null where that leaves a node empty.
TSharedMeshes LoadModelMeshes(const QString &path);
