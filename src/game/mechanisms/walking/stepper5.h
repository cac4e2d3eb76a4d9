#pragma once

#include "game/mechanisms/walking/motor_bean.h"
#include "game/mechanisms/walking/step2.h"

#include <memory>
#include <vector>

namespace vorrel::strida {

class StridaSkelBase;

/// The walking engine. Once a physics step it takes the wanted body pose and gives the acceleration and angular
/// acceleration that move the body there on its legs: it leans the body away from lifted legs, lowers it while legs
/// swing, turns the hip, picks the leg that steps next and hands every foot target to its limb. Forward is +X.
class Stepper5 {
public:
    Stepper5();
    virtual ~Stepper5() = default;

    // Settings
    int leadingLegRight = 0;
    int leadingLegLeft = 1;
    float phase = 0.5f; ///< Wanted phase offset between legs 0 and 1, as a share of a cycle.
    float lackOfSpeedCompensation = 0.1f;
    float rewardSelf = 2;
    float rewardOthers = 2;
    float rewardPare = 5;
    float runJumpTime = 0;
    bool forceBipedalEarlyStep = false;
    bool bipedalForbidPlacement = false;
    bool protectBodyFromFallthrough = true;
    float protectBodyFromFallthroughMaxHeight = 1.0f;
    float downOnStep = 0.7f;
    MotorBean horizontalMotor;
    MotorBean verticalMotor;
    MotorBean rotationMotor;
    float cogUpDown = 0;
    float cogAngle = 0.2f; ///< Radians of lean per swinging leg.
    float cogRotationMultiplier = 1.0f;
    float cogAccel = 10;
    float bodyLenHelp = 0;
    bool bodyLenHelpAtSpeedOnly = true;
    float bodyLenHelpMaxSpeed = 1.0f;
    float hipFlexibility = 0;
    Vec3 hipPosRel{0, -0.5f, 0};
    float emphasis = 0;
    bool collectSteppingHistory = false;
    bool showPhaseDials = false;
    Vec3 g{0, -9.81f, 0};
    Vec3 up{0, 1, 0};
    ISurfaceDetector* surfaceDetector;

    // Legs: entry i of both lists belongs to the same leg. Legs 0 and 1 are the phase-coupled pair.
    std::vector<StridaSkelBase*> legSkel;
    std::vector<Step2*> steps;

    // Inputs of the step
    Vec3 realBodyPos;
    Quat realBodyRot;
    Vec3 realSpeed;
    Vec3 realBodyAngularSpeed;
    Vec3 inputWantedPos;
    Quat inputWantedRot;
    bool doTickHip = false;
    Quat projectedRot;
    Vec3 projPos;

    Vec3 calculatedCOG;
    Vec3 calculatedCOGSpeed;

    Vec3 imCenter;
    Vec3 imCenterSpeed;
    Vec3 imBody;
    Vec3 imBodySpeed;
    Vec3 imActualCenterSpeed;
    Vec3 imCenterAngularSpeed;
    Vec3 speedLack;
    Vec3 virtualForLegs;
    Vec3 realWantedSpeed;
    float midLen = 0;

    Quat wantedHipRot;
    Quat slowLocalHipRot;
    Quat oldHipLenHelp;
    Vec3 hipPosAbs;
    Quat hipRotAbs;

    Vec3 resultAcceleration;
    Vec3 resultRotAcceleration;

    virtual void setWantedPos(float dt, const Vec3& wantedPos, const Quat& wantedRot);
    virtual void tick(float dt);
    virtual void tickSteps(float dt);
    virtual void reset(const Vec3& pos, const Quat& rot);
    /// The ground point under or over `input`.
    virtual Vec3 project(const Vec3& input);

    /// Installs a ground query for the engine and every leg; null goes back to flat ground.
    void setSurfaceDetector(ISurfaceDetector* detector);

    /// Whether the engine has the two legs that its coupling needs.
    bool hasEnoughLegs() const;

    static Vec3 torqueFromQuaternions(const MotorBean& motor, const Quat& currentRot, const Quat& wantedRot,
                                      const Vec3& currentAngularSpeed, float maxAccelMultiplier);
    static Vec3 rotDisp(const Quat& rot, const Vec3& vec) { return rot * vec - vec; }

private:
    void tickHip(float dt);
    void calcAbs(float dt);
    void calcHipLenHelp();
    void record(Step2& leg, const std::string& key, float value);

    Vec3 cogAcc;
    SurfaceDetectorStub stub;
};

} // namespace vorrel::strida
