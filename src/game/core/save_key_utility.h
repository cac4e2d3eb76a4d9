#pragma once

namespace vorrel {

/// The keys of the save store. Saved games depend on these texts.
class SaveKeyUtility {
public:
    static constexpr const char* VersionKey = "VersionKey";
    static constexpr const char* SettingsKey = "SettingsKey";
    static constexpr const char* CurrentZoneType = "CurrentZoneType";
    static constexpr const char* TutorialDone = "TutorialDone";
    static constexpr const char* EnemyCountDictionary = "EnemyCountDictionary";
    static constexpr const char* ReachedLV_B = "ReachedLV_B";
    static constexpr const char* ReachedLV_B_Future = "ReachedLV_B_Future";
    static constexpr const char* ReachedLV_A = "ReachedLV_A";
    static constexpr const char* FirstPlay = "FirstPlay"; ///< Reads true until it is written.
    static constexpr const char* Robo = "Robo";
    static constexpr const char* TimeTravelOpened = "TimeTravelOpened";
    static constexpr const char* TimeTraveled = "TimeTraveled";
    static constexpr const char* RecordEasy = "RecordEasy"; ///< In milliseconds.
    static constexpr const char* RecordImpossible = "RecordImpossible";
    static constexpr const char* CharacterCustom = "CharacterCustom";
    static constexpr const char* LoadScene = "LoadScene"; ///< In the preferences, not the save store.
    static constexpr const char* SpaceLoseCount = "SpaceLoseCount";
    static constexpr const char* FutureDeerLoseCount = "FutureDeerLoseCount";
    static constexpr const char* TitleAfter = "TitleAfter";
    static constexpr const char* UnlockedItemIndex = "UnlockedItemIndex";
    static constexpr const char* EquipedItemIndex = "EquipedItemIndex";
    static constexpr const char* KeyCount = "KeyCount";
    static constexpr const char* KeyFlight = "KeyFlight";
    static constexpr const char* KeyBoots = "KeyBoots";
    static constexpr const char* KeyLA = "KeyLA";
    static constexpr const char* KeyFish = "KeyFish";
    static constexpr const char* GunTimelinePlayed = "GunTimelinePlayed";
    static constexpr const char* MenuOpened = "MenuOpened";
    static constexpr const char* CharacterCustom_IsFemale = "CharacterCustom_IsFemale";
    static constexpr const char* DoneCharaEdit = "DoneCharaEdit";
    static constexpr const char* ReachedSpace = "ReachedSpace";
    static constexpr const char* HintLeaveBreadSeen = "HintLeaveBreadSeen";
    static constexpr const char* HintClimbUpSeen = "HintClimbUpSeen";
    static constexpr const char* HintCarryDogSeen = "HintCarryDogSeen";

    /// The save format's, written under VersionKey.
    static constexpr int Version = 1;

    /// Fixed at start-up: false with --phone.
    static bool IsNotPhone();

    /// Forgets what lasts only from one visit of the title to the next.
    static void ResetWhenQuit();

    /// Empties the saved lists of worn and of unlocked items.
    static void ForgetEquipment();

    /// Kept apart for the present and the future; always false in the other eras.
    static bool IsReachedLV_B();
    static void SetIsReachedLV_B(bool isReached);
};

} // namespace vorrel
