#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

/// Present only under the address sanitizer, whose allocator keeps its own count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace vorrel {

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

/// What this process holds in memory now.
inline double ResidentMegabytes()
{
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / bytesPerMegabyte;
}

/// What the program has allocated and not yet freed. Unlike the resident size it does not move with what the
/// allocator keeps for later, which the address sanitizer makes large, so a leak shows in it at once.
inline double HeapMegabytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return double(__sanitizer_get_current_allocated_bytes()) / bytesPerMegabyte;
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}

/// The most that this process has held in memory at any time.
inline double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // In kilobytes on Linux.
}

} // namespace vorrel
