#pragma once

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

} // namespace vorrel
