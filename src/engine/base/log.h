#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorrel {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, unless it repeats the line before it. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

/// Lines below this level are not printed. They still reach a LogCapture.
void SetPrintedLogLevel(LogLevel lowest);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the log, in place of printing it, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines held the text.
    int Count(std::string_view text) const;

private:
    friend void WriteLog(LogLevel level, std::string_view line);

    std::vector<std::string> lines;
    LogCapture* outer;
};

} // namespace vorrel
