#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace vorrel {

/// What this process holds in memory now.
inline double ResidentMegabytes()
{
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The most that this process has held in memory at any time.
inline double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // In kilobytes on Linux.
}

/// What the program's own allocations hold now. Unlike the resident size, it falls when memory is freed, so it shows a
/// leak that the allocator's spare pages would hide.
inline double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

} // namespace vorrel
