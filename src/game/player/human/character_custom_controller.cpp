#include "game/player/human/character_custom_controller.h"

namespace vorrel::Vestiro {

void CharacterCustomController::OnFirstFrame()
{
    Setup();
}

void CharacterCustomController::Setup()
{
    ShowCurrent();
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
    CurrentCharacter().Setup();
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
