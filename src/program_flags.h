#pragma once

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"

#include <CLI/CLI.hpp>

namespace vorrel {

/// The flags that the game and its tools share.
inline void AddProgramFlags(CLI::App& flags, ApplicationOptions& options)
{
    const auto setSize = [&options](const std::string& text) {
        const std::optional<glm::ivec2> size = ParseWindowSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 1280x720");
        options.window.size = *size;
    };
    flags.add_flag("--phone", options.isPhone, "Play as on a phone; the mouse is a finger");
    flags.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    // A folder that cannot hold the save is refused here, before anything is played and then lost.
    const auto checkDataFolder = [](const std::string& text) -> std::string {
        const std::optional<std::string> problem = WhyFolderIsNotWritable(text);
        return problem ? fmt::format("cannot keep the save in \"{}\": {}", text, *problem) : "";
    };
    flags.add_option("--data-dir", options.dataFolder, "Where the save and the preferences are kept")
        ->type_name("DIR")
        ->check(checkDataFolder);
}

/// Gives an exit code when the program should end here: after its help or version, or after one line on a bad flag.
inline std::optional<int> ParseProgramFlags(CLI::App& flags, int argc, char** argv)
{
    constexpr int usageExitCode = 2;
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return flags.exit(done);
    } catch (const CLI::ParseError& error) {
        LogError("{} (see --help)", error.what());
        return usageExitCode;
    }
    return std::nullopt;
}

} // namespace vorrel
