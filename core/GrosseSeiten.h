#pragma once
// Large jobs make the program touch hundreds of megabytes it has never used
// before: ten thousand contours with their tool paths and some nine million
// machine positions. With the usual 4 KB pages every first touch of a page is
// a fault into the kernel, and on a virtual machine those faults cost more
// time than the computation itself. Backed by the kernel's transparent huge
// pages the same memory takes a few hundred faults instead of a hundred
// thousand.
//
// The program's heap is mimalloc where the program is linked with it (the
// program, its benchmarks and the threaded test suites are): its option for
// large pages asks the kernel for huge pages for the heap's segments, set
// from here while the program runs, so the program starts once, as itself.
// Nothing happens where the kernel gives huge pages to all memory anyway or
// to none, where the user has chosen mimalloc's setting in the environment,
// or where the heap is the C library's.
namespace GrosseSeiten {

// Call first in main(), before the large allocations begin.
void Einschalten();

// Whether this process's heap asks for huge pages, as Einschalten makes it:
// for the benchmarks' reports.
bool Eingeschaltet();

}
