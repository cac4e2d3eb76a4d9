/*
 * Gives the scenes' names one shared spelling for the code that loads them or compares against
 * them.
 */
#pragma once

namespace vorrel {

struct SceneName {
    // The loading scene also falls back to this one when no name was left for it or the wanted
    // scene gives no load.
    static constexpr const char* Title = "Title";
    // The loading scene itself. SaveKeyUtility::LoadScene is something else: the preference key
    // that holds the target's name.
    static constexpr const char* LoadScene = "Load Scene";
    static constexpr const char* CharacterEdit = "Character Edit";
    static constexpr const char* City = "City";
    static constexpr const char* CityFuture = "City Future";
    static constexpr const char* WalkerLab = "Walker Lab"; ///< Opened only by a flag.
    static constexpr const char* Showcase = "Showcase";    ///< The model viewer; opened only by a flag.
    static constexpr const char* CityFutureBossDeer = "City Future BossDeer";
    static constexpr const char* CityFutureBossDeer2 = "City Future BossDeer 2";
    static constexpr const char* Hospital = "Hospital";
    static constexpr const char* Space = "Space";
    static constexpr const char* Credits = "Credits";
};

} // namespace vorrel
