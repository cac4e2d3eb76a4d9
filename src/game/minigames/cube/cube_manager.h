#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/audio/random_pitch_player.h"
#include "game/minigames/cube/cube_cell.h"
#include "game/minigames/cube/rotaion_to_shader.h"
#include "kits/tween/ease.h"

#include <string>
#include <vector>

namespace vorrel {

/// The animal cube: a 2 by 2 by 2 cube whose three rotators each turn one half of it. Mount shuffles it, the timer
/// runs from the end of the shuffle until the pieces show the whole animal again, and each mode keeps its best time.
/// The deer's turns are half turns; the dog's, quarter turns.
class CubeManager : public Component {
public:
    enum class CubeMode { Deer, Dog };

    Ref<RandomPitchPlayer> se; ///< The turn's sound.
    std::vector<Ref<CubeCell>> Cells;
    std::vector<Ref<RotaionToShader>> RotaionToShaders;
    std::vector<Ref<SceneObject>> Rotators; ///< Each turns about its own local z.
    std::vector<Ref<SceneObject>> Antlers;  ///< Shown in the deer's mode only.
    float duration = 0.5f;                  ///< Seconds of a player's turn.
    float shuffleDuration = 1.0f;           ///< The first shuffle turn takes 0.9 of it, each next one 0.9 of the last.
    float maxShuffleDuration = 0.01f;       ///< The shortest shuffle turn.
    Ease ease = Ease::OutQuad;
    Ease shuffleEase = Ease::OutQuad;
    int shuffleCount = 30; ///< One less turns are made.
    bool isRotating = false;
    bool isShuffling = false;
    bool isCompleted = false;
    Ref<Text> timer;
    Ref<Text> recordEasy;
    Ref<Text> recordImpossible;
    float startedTime = 0.0f; ///< Game time at which the last shuffle ended.
    bool hasStarted = false;
    Ref<SceneObject> TextShuffling;
    Ref<SceneObject> TextStart;
    Ref<SceneObject> TextRestart;
    std::vector<Ref<SceneObject>> RotateButtons;
    Ref<SceneObject> CompletedParticle;
    Ref<SceneObject> NewRecordText;
    Ref<SceneObject> completedAnim; ///< Swells in when the cube is solved.
    std::vector<Ref<MeshRenderer>> CowSkins;
    Color completedGlow = Color::White(); ///< What the cows' skins give off while the cube is solved.
    std::vector<Ref<Animator>> CowAnimators;
    AudioClipPtr BGM_Normal;
    AudioClipPtr BGM_Completed;
    CubeMode cubeMode = CubeMode::Deer;
    std::string lastRecord;

    /// A player's turn; refused while turning or shuffling, before the first shuffle and once solved.
    void Rotate(int index);
    void Shuffle();
    void ChangeMode(int index);
    void ChangeMode();
    void SetupMode();

    /// Every piece back in its own place and turned as it began.
    bool IsCompleted();

    /// 01:05:042 for 65,042 ms; hours, when there are any, as 01:00:05.
    static std::string TimeSpanToString(int milliseconds);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float Angle() const { return cubeMode == CubeMode::Deer ? 180.0f : 90.0f; }
    void SetParent(int index);
    void ResetParent();
    /// Turns the rotator's half by the mode's angle and calls back when it is done.
    bool Turn(int index, float seconds, Ease turnEase, std::function<void()> done);
    void ShuffleStart();
    void ShuffleLoop(int n, float d);
    void ShuffleEnd(float d);
    void Completed();
    void Completed(bool active);
    void RecordUpdateCheck();
    void SetupRecords();
    const char* RecordKey() const;
    void SetTextsForCubeState();

    std::vector<float> rotatorAngles; ///< Each rotator's own turn, kept apart from the angles read back.
};

} // namespace vorrel
