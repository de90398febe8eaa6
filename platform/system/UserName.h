#pragma once

#include <QString>

// The log-on name of the user running the program; empty when the system knows none.
QString LogonUserName();
