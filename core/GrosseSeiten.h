#pragma once
// Large jobs make the program touch hundreds of megabytes it has never used
// before: ten thousand contours with their tool paths and some nine million
// machine positions. With the usual 4 KB pages every first touch of a page is
// a fault into the kernel, and on a virtual machine those faults cost more
// time than the computation itself. Backed by the kernel's transparent huge
// pages the same memory takes a few hundred faults instead of a hundred
// thousand.
//
// The heap is the C library's, whose blocks are as large as asked for. It
// reads its own huge-page setting only from the environment at start, so
// the program asks for the pages itself, while it runs, for the heaps of the
// threads that do the large computations (core/ModParallel.h): each such
// heap is marked for huge pages as a thread begins, and every heap grows by
// enough at a time that its new memory fills whole huge pages. Nothing
// happens where the kernel gives huge pages to all memory anyway or to none,
// or where the user has chosen the C library's setting in the environment
// (GLIBC_TUNABLES with glibc.malloc.hugetlb).
namespace GrosseSeiten {

// Call first in main(), before the large allocations begin.
void Einschalten();

// Whether the heaps ask for huge pages, as Einschalten makes them: for the
// benchmarks' reports.
bool Eingeschaltet();

// Called by a thread that is about to do part of a large computation: marks
// the heap its allocations come from for huge pages. Nothing before
// Einschalten, after it declined, or on the main thread, whose heap grows
// where it cannot be marked ahead.
void FadenBeginnt();

}
