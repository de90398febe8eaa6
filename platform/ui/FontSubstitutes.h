#pragma once

// Maps the font names that pages and settings use to fonts a Linux desktop has. "Comic Sans MS"
// has no metric twin, and fontconfig may give a chancery script for it, so it becomes
// "Comic Neue", or a plain sans where that is not installed. Called once by each program before
// its first window.
void SubstituteFonts();
