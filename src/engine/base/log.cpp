/*
 * Sends each line to the innermost LogCapture or, without one, to standard error. One mutex guards
 * all the shared state. Captures form a chain through outer, so they must end in the reverse order
 * of their creation.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace vorrel {
namespace {

std::mutex logMutex;
LogLevel printedLevel = LogLevel::Info;
LogCapture* capture = nullptr;
std::string lastPrinted;

std::string_view Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void WriteLog(LogLevel level, std::string_view line)
{
    std::lock_guard lock(logMutex);
    if (capture) {
        capture->lines.emplace_back(line);
    } else if (level >= printedLevel && line != lastPrinted) {
        // Stored without its prefix, so the same text at another level still counts as a repeat.
        lastPrinted = line;
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
    }
}

void SetPrintedLogLevel(LogLevel lowest)
{
    std::lock_guard lock(logMutex);
    printedLevel = lowest;
}

LogCapture::LogCapture()
{
    std::lock_guard lock(logMutex);
    outer = capture;
    capture = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(logMutex);
    capture = outer;
}

int LogCapture::Count(std::string_view text) const
{
    // Other threads may be adding lines to this capture.
    std::lock_guard lock(logMutex);
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace vorrel
