#pragma once

#include "drive/game_fixture.h"
#include "game/world/disaster_level.h"
#include "monkey/hands.h"
#include "monkey/load_ledger.h"

#include <deque>
#include <iosfwd>

namespace vorrel {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    double minutes = 1.0; ///< Of the game's clock, at 60 frames a second.
    bool isPhone = false;
};

/// Plays the game as a careless stranger would: it presses buttons at random, but weighted so that it walks, swings,
/// fights, turns human, rides, pauses, changes settings, dies, retries and goes through the title and the editor.
/// Between its actions it checks that the world is sound; now and then it lets go and takes the way out, and the game
/// must give it back a playable city. Each city load goes into the ledger, which fails on growth.
class Monkey {
public:
    Monkey(GameFixture& game, const MonkeyOptions& options, std::ostream& out);

    /// Plays for the options' minutes, printing each action; false at the first fault, with what led to it.
    bool Play();

    void PrintSummary() const;

private:
    friend class MonkeyActions;
    friend class WayOut;

    /// Runs frames with the hands as they are, watching scene loads and the player; false once a fault is found.
    bool Run(int frames);
    bool RunSeconds(float seconds) { return Run(std::max(1, int(seconds * 60.0f))); }

    /// A button down for two frames and up for two; false if the profile cannot press it now.
    bool Tap(const std::string& button);
    void Click(const Vec2& pixel);
    /// Opens the city's pause menu with Menu, or on a phone with the pause button on the screen.
    bool OpenMenu();
    /// Clicks the text of that phrase where it shows; false if it does not.
    bool ClickPhrase(std::string_view key);

    /// Records what it is about to do: the kind, which the summary counts, and what it varies.
    void Note(std::string_view kind, std::string_view detail = {});
    void Fail(std::string fault);

    /// Lets go of everything and takes the way out until the game is in a playable city.
    bool GetBackToPlay();

    void Watch();

    GameFixture& game;
    MonkeyOptions options;
    std::ostream& out;
    RandomSource random;
    Hands hands;
    LoadLedger ledger;
    long frame = 0;
    std::shared_ptr<std::string> loadedScene; ///< Set by the scene manager, taken once the loading is over.
    int settleFrames = 0;
    std::optional<std::string> fault;
    std::deque<std::string> recent;
    std::map<std::string, int> counts; ///< Of actions and of what happened.
    std::string lastState;
    float longestWayBack = 0.0f;
    DisasterLevel highestLevel = DisasterLevel::E; ///< In this load of the city.
};

/// Whether the player could play on now: in a city, in control, with nothing paused, loading or playing over it.
bool IsPlayableCity();

} // namespace vorrel
