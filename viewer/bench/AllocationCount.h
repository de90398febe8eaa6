#pragma once

// Counts every heap allocation of the process, on every thread: linked into a program, it takes
// over malloc and operator new.

// Allocations so far.
long AllocationsSoFar();

// Whose code asked for the allocations made while a share count runs: the first caller outside
// the C and C++ runtimes decides, found by walking the stack, which is too slow for timed frames.
struct TAllocationShares {
  long Own = 0;    // the program's own code
  long Qt = 0;     // Qt's libraries
  long Other = 0;  // everything else: the GL driver, X and the system's libraries
};

void StartAllocationShares();
TAllocationShares StopAllocationShares();
