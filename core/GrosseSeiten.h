#pragma once
// Large jobs make the program touch hundreds of megabytes it has never used
// before: ten thousand contours with their tool paths and some nine million
// machine positions. With the usual 4 KB pages every first touch of a page is
// a fault into the kernel, and on a virtual machine those faults cost more
// time than the computation itself. Backed by the kernel's transparent huge
// pages the same memory takes a few hundred faults instead of a hundred
// thousand.
//
// The C library decides how its heap is backed only when a process starts,
// from the environment. So the program, first thing in main(), starts itself
// once more with that setting added, and the second start puts the
// environment back as the user had it (programs it runs see no change).
// Nothing happens where the kernel gives huge pages to all memory anyway or to
// none, where the user has chosen the setting either way, or when the new
// start fails.
namespace GrosseSeiten {

// Call first in main(), before anything else runs: either returns at once
// or replaces the process with itself (same arguments) and never returns.
void Einschalten(char** argv);

// Whether this process's heap is backed by huge pages, as Einschalten makes
// it: for the benchmarks' reports.
bool Eingeschaltet();

}
