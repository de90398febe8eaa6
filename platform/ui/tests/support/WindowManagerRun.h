#pragma once

#include <QString>

// Window placement under a window manager that frames its windows: a test that needs one runs
// again, as a child of the test that starts a display of its own with openbox managing it.

// True in the child run.
bool UnderWindowManager();

// Runs the test Filter of this test program in a new 1280x800 Xvfb display managed by openbox,
// and expects it to pass.
void RunUnderWindowManager(const QString &Filter);
