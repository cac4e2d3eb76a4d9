#pragma once

#include "engine/math/rotation.h"
#include "game/mechanisms/walking/holders.h"
#include "game/mechanisms/walking/ordered_tick.h"
#include "game/mechanisms/walking/surface_detector.h"

#include <memory>
#include <string>
#include <vector>

namespace vorrel::strida {

/// How one leg's state urges another leg to step: add + mul · the owner's value.
template <class T>
struct StepNeuro {
    T* leg = nullptr;
    float add = 0;
    float mul = 0;
    std::string desc;
};

/// One leg's planner. Docked, it measures how far its foot has drifted from comfort; chosen by the engine, it pauses,
/// lifts, flies towards a target that moves with the body and lands on the ground near it.
class Step2 {
public:
    Step2();
    virtual ~Step2() = default;

    // Settings
    bool handleSteepSlopes = true;
    bool limitMaxStepHeight = false;
    float maxStepHeight = 0.5f;
    bool detachedComfortPosRel = false;
    Vec3 comfortPosRel{0, -1, 0}; ///< In body space.
    float stepSpeedMin = 4.0f;
    float stepSpeedBodySpeedMul = 1.2f;
    float stepSpeedBodyRotSpeedMul = 4.0f;
    float maxAcceleration = 5.0f;
    float undockPause = 0;
    Vec3 terrainNormal{0, 1, 0};
    float pursueBodySpeed = 1.0f;
    float comfortRadiusRatio = 1.0f;
    int footOrientationSpeed = 5;
    float targetDockR = 0.3f;
    float undockInitialStrength = 3.0f;
    float undockTime = 0.3f;
    bool isExample = false;
    bool showTrajectory = false;
    bool emergencyDown = false;

    // Set by the engine every physics step
    SceneObject* thisTransform = nullptr;
    ISurfaceDetector* surfaceDetector = nullptr;
    float maxLen = 1;
    Vec3 g{0, -9.81f, 0};
    Vec3 basisAbs;
    Vec3 bodyPos;
    Quat bodyRot;
    Quat projectedRot;
    Vec3 bodySpeed;
    float bodySpeedLength = 0;
    float bodySpeedMax = 0;
    float legSpeed = 4;
    float beFaster = 0;
    float fromAbove = 0;
    float undockHDif = 0;
    bool canGoAir = false;
    bool forbidHalf = false;
    Vec3 forbidHalfPos;
    Vec3 forbidHalfDir;
    Vec3 additionalDisplacement;
    float comfortFromSkel = 0;
    bool collectSteppingHistory = false;
    Vec3 basisPosRel;
    Quat basisRotRel;

    // Couplings owned by this leg, naming the legs that it influences
    std::vector<StepNeuro<Step2>> affectedByProgress;
    std::vector<StepNeuro<Step2>> affectedByDeviation;
    std::vector<StepNeuro<Step2>> affectedByDir;

    // State
    bool dockedState = false;
    bool wasTooLong = false;
    bool stepStarted = false;
    bool switchToBottom = false;
    bool wasUnderground = false;
    Vec3 posAbs;
    Vec3 oldPosAbs;
    Vec3 speedAbs;
    Vec3 acceleration;
    Vec3 wantedSpeed;
    Vec3 bestTargetConservativeUnprojAbs2;
    Vec3 bestTargetConservativeUnprojAbs;
    Vec3 bestTargetConservativeAbs;
    Vec3 bestTargetProgressiveAbs;
    float comfortRadius = 0;
    float deviation = 0;
    float deviationUnclamped = 0;
    Vec3 targetTo;
    Vec3 curTarget;
    Vec3 airTarget;
    Vec3 calcTarget;
    float airParam = 0;
    float speedSlow = 1;
    float undockPauseCur = 0;
    float undockCurTime = 0;
    float undockProgress = 0;
    float undockUpLength = 0;
    Vec3 undockVec;
    Vec3 lastDockedAtLocal;
    Vec3 lastUndockedAtLocal;
    float lastStepLen = 0;
    float landTime = 0;
    float airTime = 0;
    float progress = 0;
    float timedProgress = 0;
    float legAlt = 0;
    Quat possibleFootOrientation;
    Quat footOrientation;
    Vec3 bodyForward{1, 0, 0};
    Vec3 bodyUp{0, 1, 0};
    CounterStacksCollection paramHistory{20};
    int internalId;
    P<Vec3> tmp;

    static inline int nextId = 0;

    /// `futurePos` is where the body will be; `futureRot` is not used.
    virtual void calcAbs(float dt, const Vec3& futurePos, const Quat& futureRot);
    virtual void tick(float dt);
    virtual void tickFoot(float dt);
    virtual void checkTooLong();
    virtual void beginStep(float undockStrength);
    virtual void reset(const Vec3& pos, const Quat& rot);
    virtual void targetFill(P<Vec3>& pvec);
    virtual void undockTick(float dt);

private:
    void tickProgress();
    void history();
    void record(const std::string& key, float value);
};

/// Builds the gait couplings between legs.
struct AssetsGo2SSkeletonsV {
    /// Two or three legs: a swinging leg holds every other one back.
    static void fillNeuroSimple(const std::vector<Step2*>& steps, float affectSelf, float rewardOthers);
    /// Four or more legs in two halves: a swinging leg invites its own half and holds the other half back.
    static void fillNeuroNPares2(const std::vector<Step2*>& steps, float affectPare);
    /// Exactly two legs, each holding the other back; unused by the game.
    static void fillNeuro2(const std::vector<Step2*>& steps);
    /// Neighbouring legs as pairs; unused by the game.
    static void fillNeuroNPares(const std::vector<Step2*>& steps, float affectPare);
    static void cleanupNeuro(const std::vector<Step2*>& steps);
};

/// Carries one leg's planner in the scene. The engine ticks it.
class StridaStep2 : public Component {
public:
    Step2 step;
    static inline bool showInstrumentalInfo = false;

    /// After settings were edited: the leg goes back under its parent.
    void OnValidate();
};

} // namespace vorrel::strida
