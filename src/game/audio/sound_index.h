#pragma once

namespace vorrel {

/// The slots of the effect data's sound list. Animation events name a slot by its number, so the order is fixed.
enum class SoundIndex {
    MenuSelect,      ///< 0: a menu button is selected or confirmed.
    PlayerDeath,     ///< 1
    BecomeHuman,     ///< 2
    Jump,            ///< 3: of the human form or of a vehicle; also greeting a stranger.
    Swing,           ///< 4: the deer's foot attack starts, or a grabbed thing is let go.
    TutorialStep,    ///< 5
    Gesture,         ///< 6: the left-arrow choice with a civilian.
    Fanfare,         ///< 7: the tutorial or the bread cut-scene is over.
    Unequip,         ///< 8: also when the bread form ends or a friend is dismissed.
    Equip,           ///< 9
    Grab,            ///< 10
    Respawn,         ///< 11: the player is put back at the start.
    KatanaGrab,      ///< 12
    Impulse,         ///< 13: the rhino or the dog boss shakes the ground.
    Launch,          ///< 14: the dog boss's spine shoots out, or a sheep missile sets off.
    SpineReturn,     ///< 15
    BossFoot,        ///< 16
    SwitchDown,      ///< 17
    SwitchPressed,   ///< 18
    BossArmSwitch,   ///< 19
    BossPartBroken,  ///< 20
    LightsaberGrab,  ///< 21
    LightsaberSwing, ///< 22
    RhinoOpen,       ///< 23
    TimeTravel,      ///< 24
    LockOn,          ///< 25: the rocket pods add a target.
    Fragment,        ///< 26: something breaks into pieces.
    HamsterWheel,    ///< 27
    SheepSummon,     ///< 28
    Whistle,         ///< 29: this and the next five are for clips and cut-scenes to use.
    Siren,           ///< 30
    Stomp,           ///< 31
    Bite,            ///< 32
    Splash,          ///< 33
    Alarm,           ///< 34
    HumanAttack,     ///< 35
    KeyGet,          ///< 36
    Unlock,          ///< 37: a lock opens, or a new weapon is dropped.
};

constexpr int soundIndexCount = int(SoundIndex::Unlock) + 1;

} // namespace vorrel
