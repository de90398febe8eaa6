#pragma once

// Makes a compatibility-profile context with a depth buffer the default, as immediate mode and
// display lists need; call it before the application object is made.
void UseCompatibilityGLFormat();
