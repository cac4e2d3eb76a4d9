/*
 * Drives a male and a female figure, of which IsFemale picks the one shown and edited. The buttons
 * act on that current figure alone, so the other keeps its look until the next switch.
 */
#include "game/player/human/character_custom_controller.h"

namespace vorrel::Vestiro {

void CharacterCustomController::OnFirstFrame()
{
    Setup();
}

void CharacterCustomController::Setup()
{
    ShowCurrent();
    // The flag is raised on the first call, so calling Setup again only shows the figure and does
    // not roll another random look.
    if (std::exchange(setUpFin, true))
        return;
    if (isRandomStart)
        CurrentCharacter().Randomize(IsFemale);
}

void CharacterCustomController::ShowCurrent()
{
    if (male)
        male->Object().SetActive(!IsFemale);
    if (female)
        female->Object().SetActive(IsFemale);
}

void CharacterCustomController::ChangeGender()
{
    IsFemale = !IsFemale;
    ShowCurrent();
    // The set-up starts the figure afresh, which would strip it; it keeps the clothes it wore before the switch.
    CharacterCustomization& character = CurrentCharacter();
    // Must be read before Setup, which ends in a full reset. A figure without its own material
    // copy gives nothing here and stays plain.
    const std::optional<CharacterCustomizationSetup> worn = character.GetSetup();
    character.Setup();
    if (worn)
        character.SetCharacterSetup(*worn);
}

void CharacterCustomController::SaveToFile()
{
    CurrentCharacter().SaveToFile();
}

void CharacterCustomController::HitSun()
{
    CurrentCharacter().SetMouthOpen(100.0f);
    CurrentCharacter().SetFaceShape(FaceShapeType::Eye_Close, 80.0f);
}

void CharacterCustomController::SetMouthOpen(float weight)
{
    CurrentCharacter().SetMouthOpen(weight);
}

void CharacterCustomController::Randomize()
{
    CurrentCharacter().Randomize(IsFemale);
}

void CharacterCustomController::Clear()
{
    CurrentCharacter().ClearFromFile();
    CurrentCharacter().ResetAll();
}

} // namespace vorrel::Vestiro
