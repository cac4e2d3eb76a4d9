#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorrel {
class AudioSource;
}

/// A homing missile put together from parts. A designer fills in a KestroMissile's settings on a missile template
/// (which also carries a BoxCollider and a Rigidbody); at creation it adds one part for every group that is switched
/// on. Times are seconds, distances metres, angles degrees, volumes 0..1.
namespace vorrel::kestro {

/// What a hit message may carry.
using MissileValue = std::variant<int, float, std::string, bool, Vec2, Vec3, Ref<SceneObject>, AudioClipPtr>;

/// A component that answers the named messages that a missile sends to what it hits.
class MissileMessageReceiver {
public:
    /// Says whether this receiver has a handler of that name. `value` is null for a message without a value.
    virtual bool OnMissileMessage(std::string_view name, const MissileValue* value) = 0;

protected:
    ~MissileMessageReceiver() = default;
};

class KestroMissile : public Component {
public:
    enum class FuseTypes { SuperQuick = 0, Time = 1, Proximity = 2, Height = 3 };
    enum class HeightTypes { Position = 0, Raycast = 1 };
    enum class RayColliders { None = 0, Line = 1, Capsule = 2 };
    enum class SearchTypes { Tag = 0, Name = 1 };
    enum class MoveTypes { Translate = 0, AddForce = 1 };
    enum class RotateTypes { NoRotate = 0, PerSecond = 1, Torque = 2 };
    enum class MoveDirections { forward = 0, back = 1, right = 2, left = 3, up = 4, down = 5 };
    enum class Values {
        None = 0,
        Int = 1,
        Float = 2,
        String = 3,
        Bool = 4,
        Vector2 = 5,
        Vector3 = 6,
        Object = 7,
        AudioClip = 8
    };

    // Lifetime and fall
    bool m_isActiveDestroyComp = false;
    float m_destroyTimeMin = -1; ///< -1 in either bound: no lifetime.
    float m_destroyTimeMax = -1;
    bool m_canFallFlag = false;
    float m_fallStartTime = 0;
    float m_drag = 0; ///< Of the body once it falls.

    // Fuse
    bool m_isActiveFuseComp = false;
    FuseTypes m_fuseType = FuseTypes::SuperQuick;
    float m_time = 0;           ///< Time fuse.
    float m_targetDistance = 0; ///< Proximity fuse, to the follow target (a route node counts).
    float m_height = 0;         ///< Height fuse: a world height, or the length of the ray down.
    HeightTypes m_heightType = HeightTypes::Position;
    LayerMask m_layerMask; ///< What the ray down can hit; none by default.

    // Collision
    bool m_isActiveCollisionComp = false;
    bool m_enableCollision = true;
    bool m_collideEachOther = true;
    float m_enableCollisionInterval = 0; ///< Before the box collider is armed.
    RayColliders m_rayCollider = RayColliders::None;
    float m_capsuleLinerRadius = 1;

    // Search
    bool m_isActiveSearchComp = false;
    SearchTypes m_searchType = SearchTypes::Tag;
    std::vector<std::string> m_targetTags{"Player"};
    std::vector<std::string> m_targetNames{"Player"};
    bool m_canResearch = false;
    float m_searchInterval = 0;
    Vec2 m_sight{360, 360}; ///< Horizontal and vertical limits.
    float m_activeFollowInterval = 0;

    // Avoidance
    bool m_isActiveAvoidComp = false;
    bool m_enableAvoid = false;
    float m_distanceBetweenObstacle = 10; ///< How far route nodes stand out from the obstacle's box.
    float m_createInterval = 0.5f;        ///< Between line-of-sight checks.
    bool m_canCreateUpRoute = false;
    bool m_canCreateDownRoute = false;

    // Offset
    bool m_isActiveOffsetComp = false;
    Vec3 m_offset; ///< Added to the target's position when steering, also without the Offset part.
    float m_randomAmplitude = 0;
    Curve<float> m_randomOffsetX;
    Curve<float> m_randomOffsetY;
    Curve<float> m_randomOffsetZ;
    float m_randomOffsetInterval = 0; ///< Rewritten at every re-roll.
    float m_randomOffsetIntervalMin = 0;
    float m_randomOffsetIntervalMax = 0;

    // Movement
    bool m_isActiveMovementComp = false;
    MoveTypes m_moveType = MoveTypes::Translate;
    RotateTypes m_rotType = RotateTypes::NoRotate;
    MoveDirections m_direction = MoveDirections::forward;
    ForceMode m_forceMode = ForceMode::Force;
    float m_minPower = 1;
    float m_maxPower = 1;
    float m_minSpeed = 1; ///< Metres a physics step with Translate; also scales the torque.
    float m_maxSpeed = 1;
    float m_anglePerSecond = 90;
    float m_torquePower = 1;

    // Audio
    bool m_isActiveAudioComp = false;
    AudioClipPtr m_shotSE;
    float m_shotSEVolume = 1;
    AudioClipPtr m_moveSE; ///< Looped while the missile flies.
    float m_moveSEVolume = 1;
    AudioClipPtr m_explosionSE;
    float m_explosionSEVolume = 1;

    // Effects
    bool m_isActiveEffectComp = false;
    Vec3 m_smokeOffset;
    bool m_keepChild = false; ///< True: the trail goes with the missile; false: it is left to fade.
    float m_smokeDestroyTime = 0;
    Template m_smokeEffect;
    Ref<SceneObject> m_smokeEffectObj; ///< The trail spawned from m_smokeEffect; only this is ever detached.
    Template m_explosionEffect;
    float m_explosionScale = 1;

    // Hit message
    bool m_isActiveEventComp = false;
    std::string m_callMethodName;
    Values m_eventValues = Values::None;
    int m_intValue = 0;
    float m_floatValue = 0;
    std::string m_stringValue;
    bool m_boolValue = false;
    Vec2 m_vector2Value;
    Vec3 m_vector3Value;
    Ref<SceneObject> m_objectValue;
    AudioClipPtr m_audioClipValue;
    std::vector<MissileValue> m_valueList; ///< Built at start unless it already holds entries.

    // Run-time state shared by the parts
    bool IsFall = false;
    Vec3 HitPosition; ///< A sweep's hit point; (0, 0, 0) means none.
    Ref<SceneObject> HitObject;
    Ref<SceneObject> FollowTarget; ///< The target or a route node.
    Ref<SceneObject> MainFollowTarget;
    bool IsInSight = false;
    bool IsFollowStart = false;
    Vec3 RandomOffset;
    Vec3 BeforePosition;
    Vec3 AfterPosition;
    Vec3 MoveVector;
    Ref<SceneObject> AudioSourceSEObj;
    Ref<AudioSource> AudioSourceSE;

protected:
    void OnCreated() override;
};

/// The object, unless it is gone or about to go at the end of the frame: a node removed at this check counts as absent.
inline SceneObject* Live(const Ref<SceneObject>& object)
{
    SceneObject* found = object.Get();
    return found && !found->IsDoomed() ? found : nullptr;
}

/// What every part of a missile derives from.
class KestroMissileBase : public UpdateFromEx {
public:
    Ref<KestroMissile> parent;

protected:
    void OnCreated() override;
};

} // namespace vorrel::kestro
