/*
 * Turns the command line into options, picks the first scene and runs the game. The options start
 * with their defaults, and the flags are bound to their fields by reference, so they hold the
 * final values only once parsing is done.
 */
#include "content/game_content.h"
#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "game/core/scene_name.h"
#include "program_flags.h"

#include <random>

using namespace vorrel;

int main(int argc, char** argv)
{
    ApplicationOptions options{
        .window = {.title = "Vorrel"},
        .dataFolder = UserData::DefaultFolder(),
        .seed = std::random_device()(),
    };

    CLI::App flags("Vorrel: a deer swings through a city on its stretching neck, and wrecks it.", "vorrel");
    flags.set_version_flag("--version", "vorrel " VORREL_VERSION, "Print the version and exit");
    flags.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    bool walkerLab = false;
    flags.add_flag("--walker-lab", walkerLab, "Open the walker lab instead of the title");
    bool showcase = false;
    flags.add_flag("--showcase", showcase, "Open the model viewer instead of the title; Esc there quits")
        ->excludes("--walker-lab");
    AddProgramFlags(flags, options);
    // Help, version and bad flags leave here, before the application is created.
    if (const std::optional<int> exitCode = ParseProgramFlags(flags, argc, argv))
        return *exitCode;

    // The application is built inside the block, so a fatal error during its start is logged too
    // and gives a failing exit code.
    try {
        Application application(options);
        RegisterGameContent(Resources());
        // At most one of the two can be set, as the flags exclude each other.
        Scenes().Load(walkerLab ? SceneName::WalkerLab : showcase ? SceneName::Showcase : SceneName::Title);
        application.Run();
    } catch (const FatalError& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
