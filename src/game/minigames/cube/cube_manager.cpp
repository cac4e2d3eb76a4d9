/*
 * Turns one half of the cube by hanging its pieces under a rotator, tweening that rotator, then
 * handing the pieces back to the cube with their rotations snapped. Player turns and shuffle turns
 * share Turn and differ in the callback: Rotate tests for a solve, while ShuffleLoop starts the
 * next turn. Pieces update their flags as a turn begins, so a turn has to finish before the next
 * one starts; isRotating and isShuffling keep that order. The clock runs from ShuffleEnd until the
 * solve, where RecordUpdateCheck compares the time with the best one under the mode's own key.
 */
#include "game/minigames/cube/cube_manager.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/audio/bgm_manager.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/ui/menus/menu_manager.h"
#include "kits/tween/tweens.h"

#include <fmt/format.h>

#include <cmath>

namespace vorrel {
namespace {

constexpr float solvedTolerance = 0.1f; ///< Degrees.

void SetShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

/// Turns that land on a quarter are snapped to it, so that rounding never builds up over a game.
Quat SnappedToQuarters(const Quat& rotation)
{
    // A rotation made of quarter turns has only -1, 0 and 1 in its matrix, so rounding removes
    // small drift: 0.9998 becomes 1 and 0.02 becomes 0. In mid turn the rounded matrix may be no
    // rotation at all, so this is for turns that have landed.
    glm::mat3 snapped(1.0f);
    const glm::mat3 turned = glm::mat3_cast(rotation);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            snapped[column][row] = std::round(turned[column][row]);
    return glm::normalize(glm::quat_cast(snapped));
}

float TurnFromRest(const Quat& rotation)
{
    // The w of a unit quaternion is the cosine of half the angle, so 0.7071 gives 90 degrees. A
    // quaternion and its negative are the same rotation, hence the abs; the min keeps acos from
    // returning NaN when rounding lifts w above 1.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(rotation.w))));
}

bool KeyWentDown(Key key)
{
    return Input().KeyState(key).wentDown;
}

} // namespace

void CubeManager::OnFirstFrame()
{
    rotatorAngles.assign(Rotators.size(), 0.0f);
    SetShown(TextStart, true);
    SetShown(TextRestart, false);
    SetShown(TextShuffling, false);
    for (const Ref<SceneObject>& button : RotateButtons)
        SetShown(button, false);
    SetShown(completedAnim, false);
    Completed(false);
    SetupMode();
    SetupRecords();
}

void CubeManager::OnFrame()
{
    // An open menu blocks the turning keys, but the timer text below is still refreshed. The
    // else-ifs allow one turn a frame.
    if (!MenuManagerWithoutUIManager::IsOpen()) {
        if (InputUtility::GetKeyDown(Key::Left) || KeyWentDown(Key::A))
            Rotate(0);
        else if (InputUtility::GetKeyDown(Key::Up) || KeyWentDown(Key::W))
            Rotate(1);
        else if (InputUtility::GetKeyDown(Key::Right) || KeyWentDown(Key::D))
            Rotate(2);
    }
    if (!timer)
        return;
    if (isCompleted)
        timer->text = lastRecord;
    else if (!hasStarted || isShuffling)
        timer->text = TimeSpanToString(0);
    else
        timer->text = TimeSpanToString(int((Time().Now() - startedTime) * 1000.0f));
}

void CubeManager::SetParent(int index)
{
    const bool isHalfTurn = cubeMode == CubeMode::Deer;
    for (const Ref<CubeCell>& cell : Cells) {
        if (!cell || !cell->XYZ[std::size_t(index)])
            continue;
        // The flags change before the tween moves anything. A turn about `index` leaves flag
        // `index` as it was, since the piece stays in the half that turned.
        isHalfTurn ? cell->Rotate180(index) : cell->Rotate90(index);
        cell->Object().SetParent(Rotators[std::size_t(index)].Get());
    }
}

void CubeManager::ResetParent()
{
    for (const Ref<CubeCell>& cell : Cells) {
        if (!cell)
            continue;
        SceneObject& piece = cell->Object();
        piece.SetParent(&Object());
        piece.SetLocalPose(piece.LocalPosition(), SnappedToQuarters(piece.LocalRotation()));
    }
    isRotating = false;
}

bool CubeManager::Turn(int index, float seconds, Ease turnEase, std::function<void()> done)
{
    if (index < 0 || index >= int(Rotators.size()) || !Rotators[std::size_t(index)] || Cells.empty())
        return false;
    if (rotatorAngles.size() != Rotators.size())
        rotatorAngles.assign(Rotators.size(), 0.0f);
    if (se)
        se->Play();
    SetParent(index);
    SceneObject& rotator = *Rotators[std::size_t(index)];
    // The tween's lambdas keep a reference into rotatorAngles, so the vector must not be resized
    // while a turn runs. The angle adds up from turn to turn, as 90, 180, 270, 360, and does not
    // wrap.
    float& angle = rotatorAngles[std::size_t(index)];
    const auto get = [&angle] { return angle; };
    const auto set = [&angle, &rotator](float value) {
        angle = value;
        rotator.SetLocalRotation(AngleAxis(value, axis::forward));
    };
    tween::To(rotator, get, set, angle + Angle(), seconds).SetEase(turnEase).OnComplete(std::move(done));
    return true;
}

void CubeManager::Rotate(int index)
{
    if (isRotating || isShuffling || !hasStarted || isCompleted) {
        Log("回転中または開始前または完成後");
        return;
    }
    isRotating = true;
    const bool turns = Turn(index, duration, ease, [this] {
        // IsCompleted does more than test: it calls ResetParent, which takes the pieces off the
        // rotator and clears isRotating. Without it the next turn would be refused.
        if (IsCompleted())
            Completed();
    });
    if (!turns)
        isRotating = false;
}

bool CubeManager::IsCompleted()
{
    ResetParent();
    // Rotation alone decides, measured after the pieces are back under the cube. An empty slot
    // counts as solved.
    return std::ranges::all_of(Cells, [](const Ref<CubeCell>& cell) {
        return !cell || TurnFromRest(cell->Object().LocalRotation()) <= solvedTolerance;
    });
}

void CubeManager::Shuffle()
{
    Completed(false);
    ShuffleStart();
}

void CubeManager::ShuffleStart()
{
    if (isRotating || isShuffling) {
        Log("回転中");
        return;
    }
    if (Cells.empty() || Rotators.empty())
        return;
    isShuffling = true;
    startedTime = 0.0f;
    SetShown(TextStart, false);
    SetShown(TextRestart, true);
    SetShown(TextShuffling, true);
    for (const Ref<SceneObject>& button : RotateButtons)
        SetShown(button, false);
    SetShown(completedAnim, false);
    SetShown(NewRecordText, false); // The last solve's news, which would otherwise stand over the whole next game.
    ShuffleLoop(shuffleCount, shuffleDuration);
}

void CubeManager::ShuffleLoop(int n, float d)
{
    if (n - 1 <= 0) {
        ShuffleEnd(d);
        return;
    }
    // Each turn is a tenth quicker, down to the floor: from 1 s the turns take 0.9, 0.81, 0.729
    // and so on, and the 29th of a count of 30 about 0.047 s.
    d = std::max(maxShuffleDuration, d * 0.9f);
    const int index = Random().Range(0, int(Rotators.size()));
    const bool turns = Turn(index, d, shuffleEase, [this, n, d] {
        ResetParent();
        ShuffleLoop(n - 1, d);
    });
    if (!turns)
        ShuffleEnd(d);
}

void CubeManager::ShuffleEnd(float d)
{
    // Random turns can cancel out, as two half turns of the same rotator do. Another round then
    // follows at the pace already reached, with isShuffling still set so that the player cannot
    // turn.
    if (IsCompleted()) {
        Log("完成してたのでもう一回");
        ShuffleLoop(shuffleCount, d);
        return;
    }
    Log("シャッフル終了");
    isShuffling = false;
    hasStarted = true;
    startedTime = Time().Now();
    SetShown(TextShuffling, false);
    for (const Ref<SceneObject>& button : RotateButtons)
        SetShown(button, true);
    ResetParent();
}

void CubeManager::Completed()
{
    Log("完成！！");
    Completed(true);
    for (const Ref<SceneObject>& button : RotateButtons)
        SetShown(button, false);
    RecordUpdateCheck();
    if (completedAnim) {
        completedAnim->SetActive(true);
        // A punch still running from an earlier solve would go on writing the scale, so it is
        // ended before the scale is reset.
        Tween::KillAllOf(*completedAnim);
        completedAnim->SetLocalScale(Vec3(1.0f));
        tween::PunchScale(*completedAnim, Vec3(0.4f), 0.8f, 4);
    }
}

void CubeManager::Completed(bool active)
{
    isCompleted = active;
    SetShown(CompletedParticle, active);
    for (const Ref<MeshRenderer>& skin : CowSkins) {
        if (!skin)
            continue;
        // Each cow has a material of its own, so that its glow is its alone.
        auto material = std::make_shared<Material>(skin->material ? *skin->material : Material{});
        material->emission = active ? completedGlow : Color::Black();
        skin->material = material;
    }
    for (const Ref<Animator>& cow : CowAnimators)
        if (cow)
            cow->SetBool("Completed", active);
    BGMManager::PlayBGM(active ? BGM_Completed : BGM_Normal);
}

const char* CubeManager::RecordKey() const
{
    return cubeMode == CubeMode::Deer ? SaveKeyUtility::RecordEasy : SaveKeyUtility::RecordImpossible;
}

void CubeManager::RecordUpdateCheck()
{
    const int t = int((Time().Now() - startedTime) * 1000.0f);
    const int stored = SaveStore().Load(RecordKey(), 0);
    // A stored 0 stands for no record yet; an equal time is not a new record.
    const bool isNewRecord = stored == 0 || t < stored;
    if (isNewRecord)
        SaveStore().Save(RecordKey(), t);
    Log("new record ; {}  {}", isNewRecord ? "True" : "False", t);
    SetShown(NewRecordText, isNewRecord);
    SetupRecords();
    lastRecord = TimeSpanToString(t);
}

void CubeManager::SetupRecords()
{
    if (recordEasy)
        recordEasy->text = TimeSpanToString(SaveStore().Load(SaveKeyUtility::RecordEasy, 0));
    if (recordImpossible)
        recordImpossible->text = TimeSpanToString(SaveStore().Load(SaveKeyUtility::RecordImpossible, 0));
}

std::string CubeManager::TimeSpanToString(int milliseconds)
{
    const int hours = milliseconds / 3'600'000;
    const int minutes = milliseconds / 60'000 % 60;
    const int seconds = milliseconds / 1000 % 60;
    // From one hour on the milliseconds are dropped and the fields shift, so 59:59:999 is followed
    // by 01:00:00.
    if (hours != 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}:{:03}", minutes, seconds, milliseconds % 1000);
}

void CubeManager::ChangeMode(int index)
{
    cubeMode = index != 0 ? CubeMode::Dog : CubeMode::Deer;
    SetupMode();
}

void CubeManager::ChangeMode()
{
    Log("ChangeMode");
    cubeMode = cubeMode == CubeMode::Deer ? CubeMode::Dog : CubeMode::Deer;
    SetupMode();
}

void CubeManager::SetupMode()
{
    // Only the looks are switched here. Angle and RecordKey read cubeMode when they are called, so
    // they follow the mode without any setup.
    for (const Ref<SceneObject>& antler : Antlers)
        SetShown(antler, cubeMode == CubeMode::Deer);
    for (const Ref<RotaionToShader>& piece : RotaionToShaders)
        if (piece)
            piece->SetupSkin(cubeMode == CubeMode::Deer);
}

} // namespace vorrel
