#pragma once

#include "engine/scene/world.h"
#include "engine/storage/key_value_file.h"

namespace vorrel {

/// What is kept from one run to the next.
struct UserData : Service {
    /// Without a folder nothing reaches the disk.
    explicit UserData(const std::filesystem::path& dataFolder = {});

    /// $XDG_DATA_HOME/vorrel, or ~/.local/share/vorrel.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path folder;
    /// False when the folder cannot be made or written: the game goes on, but nothing it saves outlasts the run.
    const bool isWritable;
    bool hasSaidNotWritable = false; ///< The player is told once a run, not at every return to the title.
    KeyValueFile saves;
    KeyValueFile preferences;
};

/// Progress and settings.
inline KeyValueFile& SaveStore()
{
    return World::Get<UserData>().saves;
}

/// Small notes that are no part of a saved game, and survive its erasing.
inline KeyValueFile& Preferences()
{
    return World::Get<UserData>().preferences;
}

} // namespace vorrel
