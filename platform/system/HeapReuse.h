#pragma once

// Keeps the memory of large blocks in the process's heap for the next ones; called first thing in
// main, before other threads exist. A switch of scene frees and asks again for blocks of a
// megabyte and more (pictures, the GL driver's textures, lists and buffers). By default each is
// mapped from the system when asked for and returned when freed, and on a virtual machine taking
// fresh pages and handing them back can cost more than the work done in them.
void KeepLargeBlocksInHeap();
