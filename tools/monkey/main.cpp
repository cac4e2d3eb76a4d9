/*
 * Reads the flags, starts the game at the title with a prepared save, lets the monkey play it and
 * turns the result into an exit code. Flags that end the program early return their own code
 * before any game is made. A fault found in play and an exception both end in failure, so a script
 * needs only the exit code.
 */
#include "game/core/save_key_utility.h"
#include "monkey/monkey.h"
#include "program_flags.h"

#include <iostream>

using namespace vorrel;

int main(int argc, char** argv)
{
    MonkeyOptions monkey;
    ApplicationOptions shared;
    CLI::App flags("Plays Vorrel at random through its real input and fails on a crash, a NaN, a state that cannot be "
                   "left or growth from one city load to the next.",
                   "vorrel-monkey");
    flags.add_option("--seed", monkey.seed, "Seeds the monkey and the game")->type_name("N");
    flags.add_option("--minutes", monkey.minutes, "Minutes of the game's clock to play")
        ->type_name("M")
        ->check(CLI::Range(0.0, 10000.0));
    AddProgramFlags(flags, shared);
    if (const std::optional<int> exitCode = ParseProgramFlags(flags, argc, argv))
        return *exitCode;
    // The shared flags hold the profile, so it is copied after parsing and before the game and the
    // monkey are made.
    monkey.isPhone = shared.isPhone;
    SetPrintedLogLevel(LogLevel::Warning);

    try {
        // The portal and the arena's dog wait for the havoc of level A, which a run's many reloads cut short: the
        // save says that level A was reached and the portal opened.
        GameFixture game({.scene = SceneName::Title,
                          .saved = {{SaveKeyUtility::TimeTravelOpened, "true"}, {SaveKeyUtility::ReachedLV_A, "true"}},
                          .dataFolder = shared.dataFolder,
                          .seed = monkey.seed,
                          .size = shared.window.size,
                          .isNewcomer = true,
                          .isPhone = monkey.isPhone});
        // Keeps a reference to the game, so it is declared after it and destroyed first.
        Monkey player(game, monkey, std::cout);
        const bool isSound = player.Play();
        player.PrintSummary();
        return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
