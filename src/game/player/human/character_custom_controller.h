#pragma once

#include "game/player/human/character_customization.h"

namespace vorrel::Vestiro {

/// The edit screen: a man and a woman, one of them shown, and the buttons that change, save and clear the look.
class CharacterCustomController : public UpdateFromEx {
public:
    bool IsFemale = false;
    Ref<CharacterCustomization> male, female;
    bool isRandomStart = false;

    CharacterCustomization& CurrentCharacter() const { return IsFemale ? *female : *male; }

    void Setup();
    void ChangeGender();
    void SaveToFile();
    /// Named by the design; nothing in the game calls it yet.
    void HitSun();
    void SetMouthOpen(float weight);

    /// The buttons beside these: a new random look, and the stored one forgotten with the look back to plain.
    void Randomize();
    void Clear();

protected:
    void OnFirstFrame() override;

private:
    void ShowCurrent();

    bool setUpFin = false;
};

} // namespace vorrel::Vestiro
