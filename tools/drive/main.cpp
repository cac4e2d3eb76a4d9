/*
 * Parses the flags, starts one GameFixture and answers commands from standard input until the
 * input ends or the game asks to quit. Flags fill the options directly, or go through the shared
 * ones and are copied over once parsing is done, before the fixture takes them. An exception that
 * reaches main is logged and ends the program with a failure code.
 */
#include "drive/command.h"
#include "program_flags.h"

#include <iostream>

using namespace vorrel;

int main(int argc, char** argv)
{
    FixtureOptions options{.scene = SceneName::Title, .isNewcomer = true};
    ApplicationOptions shared;
    const auto addSaved = [&](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            // Splits at the first equals sign, so the JSON may hold more of them: note="a=b" gives
            // the key note and the value "a=b".
            const std::size_t equals = assignment.find('=');
            if (equals == assignment.npos)
                throw CLI::ValidationError("--set", "expected KEY=JSON");
            options.saved.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        }
    };

    CLI::App flags("Runs Vorrel on a stepped clock: one command a line in, one line of JSON out.", "vorrel-drive");
    flags.add_option("--scene", options.scene, "The scene to open")->type_name("NAME");
    flags.add_option("--seed", options.seed, "Seeds the game's random numbers")->type_name("N");
    flags.add_option_function<std::vector<std::string>>("--set", addSaved, "Writes a save key first")
        ->type_name("KEY=JSON");
    flags.add_flag("--draw", options.drawsEveryFrame, "Draw every frame, not only screenshots");
    flags.add_flag("--fit-resolution", options.fitsResolution,
                   "With --draw, late frames lower the resolution as in play, unless the settings fix it");
    bool playsSound = false;
    flags.add_flag("--sound", playsSound, "Play the sound on the machine's speakers; silent otherwise");
    AddProgramFlags(flags, shared);
    if (const std::optional<int> exitCode = ParseProgramFlags(flags, argc, argv))
        return *exitCode;
    options.dataFolder = shared.dataFolder;
    options.size = shared.window.size;
    options.isPhone = shared.isPhone;
    options.audio = playsSound ? AudioDevice::Speakers : AudioDevice::None;
    // Without --draw only pictures asked for are drawn, so they can be fine.
    options.quality = options.drawsEveryFrame ? DrawQuality::Automatic : DrawQuality::Fine;

    try {
        GameFixture game(options);
        // The quit test comes first, so that after a quitting command the loop ends without
        // waiting for another line.
        for (std::string line; !World::Current().IsQuitRequested() && std::getline(std::cin, line);) {
            // A blank line gets no answer. Invalid UTF-8 is replaced instead of throwing, and endl
            // flushes, so that a program waiting on the pipe sees the answer at once.
            if (!Arguments(line).AtEnd())
                std::cout << RunCommand(game, line).dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
        }
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
