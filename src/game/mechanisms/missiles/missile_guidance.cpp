/*
 * Steers a missile in flight through state that its parts share on their KestroMissile. A search
 * stores the target twice: MainFollowTarget keeps the real target, while FollowTarget is what
 * steering reads and may become a route node when an obstacle blocks the view. The frame callbacks
 * refresh the follow delay, the sight flag, the random offset and the route, and the physics step
 * turns and moves the missile by whatever they last wrote. That step also records its movement,
 * which the height fuse, the sweep and the fall read.
 */
#include "game/mechanisms/missiles/missile_guidance.h"

#include "engine/math/ray.h"
#include "engine/physics/queries.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace vorrel::kestro {
namespace {

/// Beyond this angle at a candidate, between the obstacle's centre and the missile, the candidate lies on the
/// missile's side of the obstacle.
constexpr float farSideAngle = 150.0f;

/// Whether anything lies on the straight line between the two points.
std::optional<RaycastHit> Blocked(const Vec3& from, const Vec3& to)
{
    const float distance = Distance(from, to);
    // Coinciding points have no direction between them, and the division below would be by zero.
    if (distance <= 0.0f)
        return std::nullopt;
    return physics::Raycast(Ray{from, (to - from) / distance}, distance);
}

bool Sees(const Vec3& from, const Vec3& to)
{
    return !Blocked(from, to);
}

/// Draws from [a, b], both ends included.
float Uniform(float a, float b)
{
    return a + (b - a) * Random().Value();
}

float Sample(const Curve<float>& curve, float at)
{
    // An axis without a curve gets no random offset.
    return curve.IsEmpty() ? 0.0f : curve.At(at);
}

} // namespace

// One running best is kept across all tags or names, so the nearest candidate wins whatever its
// entry's place in the list. Candidates at 12, 8 and 8 metres leave the second one kept, since a
// later one must be strictly nearer.
void SearchTarget::Search()
{
    KestroMissile& missile = *parent;
    const Vec3 here = Object().Position();
    SceneObject* kept = nullptr;
    float keptDistance = 0;
    const auto consider = [&](SceneObject& candidate) {
        const float distance = Distance(candidate.Position(), here);
        if (!kept || distance < keptDistance) {
            kept = &candidate;
            keptDistance = distance;
        }
    };
    switch (missile.m_searchType) {
    case KestroMissile::SearchTypes::Tag:
        for (const std::string& tag : missile.m_targetTags) {
            ForEachActiveObject([&](SceneObject& object) {
                if (object.tag == tag)
                    consider(object);
            });
        }
        break;
    case KestroMissile::SearchTypes::Name:
        for (const std::string& name : missile.m_targetNames) {
            // A name gives at most one candidate, the one FindObject returns, while a tag gives
            // every active object that carries it.
            if (SceneObject* found = FindObject(name))
                consider(*found);
        }
        break;
    default:
        break;
    }
    // Finding nothing clears both targets. During a detour this also replaces the route node,
    // until the avoidance check picks a route again.
    missile.FollowTarget = kept;
    missile.MainFollowTarget = kept;
}

void SearchTarget::OnFirstFrame()
{
    if (parent && !parent->FollowTarget)
        Search();
}

void SearchTarget::OnFrame()
{
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    const float dt = Time().Delta();
    // Until the delay has passed, neither the repeated search nor the sight test below runs.
    if (!missile.IsFollowStart) {
        m_activeInterval += dt;
        if (m_activeInterval >= missile.m_activeFollowInterval)
            missile.IsFollowStart = true;
        if (!missile.IsFollowStart)
            return;
    }
    if (missile.m_canResearch) {
        // The counter is tested before it grows. With an interval of 1 and frames of 0.4 it reads
        // 0, 0.4, 0.8 and 1.2, so the fourth frame searches; an interval of 0 searches every
        // frame.
        if (m_nowSearchInterval >= missile.m_searchInterval) {
            m_nowSearchInterval = 0;
            Search();
        }
        m_nowSearchInterval += dt;
    }
    // Without a live target IsInSight keeps its last value, which is why Movement tests the target
    // for itself.
    if (const SceneObject* target = Live(missile.FollowTarget)) {
        const Vec3 d = target->Position() - Object().Position();
        const Vec3 forward = Object().Forward();
        // Each angle drops one axis of the direction. With forward (0, 0, 1) and d = (3, 4, 3),
        // horizontal is 45 and vertical about 53, so limits of 60 and 50 put the target out of
        // sight.
        const float horizontal = Angle(Vec3(d.x, 0, d.z), forward);
        const float vertical = Angle(Vec3(0, d.y, d.z), forward);
        missile.IsInSight = horizontal <= missile.m_sight.x && vertical <= missile.m_sight.y;
    }
}

void Movement::OnCreated()
{
    KestroMissileBase::OnCreated();
    m_rb = Object().Get<Rigidbody>();
}

void Movement::OnFirstFrame()
{
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    // Translate writes the position itself. The lifetime part sets all of these axes to 1 when the
    // fall begins.
    if (missile.m_moveType == KestroMissile::MoveTypes::Translate && m_rb)
        m_rb->SetFreeAxes({0, 0, 0}, {1, 1, 1});
    m_speed = Uniform(missile.m_minSpeed, missile.m_maxSpeed);
    m_power = Uniform(missile.m_minPower, missile.m_maxPower);
    using D = KestroMissile::MoveDirections;
    switch (missile.m_direction) {
    case D::forward:
        m_forwardDirection = {0, 0, 1};
        break;
    case D::back:
        m_forwardDirection = {0, 0, -1};
        break;
    case D::right:
        m_forwardDirection = {1, 0, 0};
        break;
    case D::left:
        m_forwardDirection = {-1, 0, 0};
        break;
    case D::up:
        m_forwardDirection = {0, 1, 0};
        break;
    case D::down:
        m_forwardDirection = {0, -1, 0};
        break;
    default:
        // An unlisted direction gives no travel: neither translation nor force moves the missile.
        m_forwardDirection = {};
        break;
    }
    // Seeds the first physics step. Otherwise its movement would be measured from the field's
    // initial value instead of from the launch point.
    missile.AfterPosition = Object().Position();
}

void Movement::FixedUpdateMe()
{
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    SceneObject& own = Object();
    const float dt = Time().Delta();
    // The previous call's end becomes this step's start, so MoveVector covers whatever moved the
    // missile in between, not only the translation below.
    missile.BeforePosition = missile.AfterPosition;
    const Vec3 travel = own.Rotation() * m_forwardDirection;
    const SceneObject* target = Live(missile.FollowTarget);
    // A falling missile is no longer steered, yet the movement below still applies to it.
    if (!missile.IsFall && missile.IsInSight && missile.IsFollowStart && target) {
        const Vec3 aim = target->Position() + missile.m_offset + missile.RandomOffset - own.Position();
        switch (missile.m_rotType) {
        case KestroMissile::RotateTypes::Torque:
            // The cross product is zero when the nose points straight at the aim and grows with
            // the distance to it. Forward (0, 0, 1) at speed 2 with aim (3, 0, 4) gives (0, 6, 0),
            // before m_torquePower.
            if (m_rb)
                m_rb->AddTorque(Cross(own.Forward() * m_speed, aim) * missile.m_torquePower);
            break;
        case KestroMissile::RotateTypes::PerSecond: {
            const float angle = Angle(aim, travel);
            // The share of the turn allowed in this step: 90 degrees a second over 0.02 s is 1.8
            // degrees, so an angle of 45 gives t = 0.04. An angle of zero must not reach the
            // division.
            const float t = angle <= 0.0f ? 1.0f : std::clamp(missile.m_anglePerSecond * dt / angle, 0.0f, 1.0f);
            // The nose turns to the aim even when the missile travels along another of its axes.
            if (Length(aim) > 1e-5f)
                own.SetRotation(Slerp(own.Rotation(), LookRotation(aim), t));
            break;
        }
        default:
            break;
        }
    }
    if (missile.m_moveType == KestroMissile::MoveTypes::AddForce) {
        if (m_rb)
            m_rb->AddForce(travel * m_power, missile.m_forceMode);
    } else {
        // The rotation is read again here, so a turn made above already bends this step; the force
        // uses the direction from before the turn.
        own.SetPosition(own.Position() + own.Rotation() * (m_forwardDirection * m_speed));
    }
    missile.AfterPosition = own.Position();
    missile.MoveVector = missile.AfterPosition - missile.BeforePosition;
}

void Offset::OnFirstFrame()
{
    m_timeCount = 0;
    SetNewRandomOffset();
}

void Offset::OnFrame()
{
    if (!parent)
        return;
    m_timeCount += Time().Delta();
    // With an interval of 0 this rolls on every frame in which time advances.
    if (m_timeCount > parent->m_randomOffsetInterval) {
        m_timeCount = 0;
        SetNewRandomOffset();
    }
}

void Offset::SetNewRandomOffset()
{
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    // Without a live target the old offset stays and only the next interval is drawn.
    if (const SceneObject* target = Live(missile.FollowTarget)) {
        const float distance = Distance(target->Position(), Object().Position());
        m_initDistance = distance;
        // The reference is taken at every roll, so the curves are always read at 1.
        const float at = m_initDistance > 0.0f ? distance / m_initDistance : 1.0f;
        const float a = missile.m_randomAmplitude;
        // The curve value scales the amplitude: 0.5 with an amplitude of 4 gives 2, so x falls
        // between -2 and 2.
        const float kx = Sample(missile.m_randomOffsetX, at) * a;
        const float ky = Sample(missile.m_randomOffsetY, at) * a;
        const float kz = Sample(missile.m_randomOffsetZ, at) * a;
        const float x = Uniform(-kx, kx);
        const float y = Uniform(-ky, ky);
        const float z = Uniform(-kz, kz);
        missile.RandomOffset = {x, y, z};
    }
    missile.m_randomOffsetInterval = Uniform(missile.m_randomOffsetIntervalMin, missile.m_randomOffsetIntervalMax);
}

void CreateAvoidanceNode::OnCreated()
{
    KestroMissileBase::OnCreated();
    SceneObject* holder = FindObject(holderName);
    // The first missile to need the holder makes it and later ones find it by name. Nodes placed
    // there do not travel with the missile.
    m_parentNode = holder ? holder : &NewObject(holderName);
}

void CreateAvoidanceNode::OnFrame()
{
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    SceneObject* target = Live(missile.MainFollowTarget);
    if (!missile.m_enableAvoid || !target)
        return;
    m_interval += Time().Delta();
    if (!(m_interval > missile.m_createInterval))
        return;
    m_interval = 0;

    const std::optional<RaycastHit> hit = Blocked(Object().Position(), target->Position());
    // The sight is clear, so the detour ends and the missile goes back to the real target.
    if (!hit || !hit->collider) {
        m_isCreate = false;
        m_nodePoints.clear();
        DestroyNodes();
        missile.FollowTarget = target;
        return;
    }
    // The ray ended on the target's own collider, which also counts as a clear view. With its
    // nodes gone, ChooseRoute finds none and leaves FollowTarget as set here.
    if (&hit->collider->Object() == target) {
        m_isCreate = false;
        Initialize();
        missile.FollowTarget = target;
    } else if (m_isCreate) {
        // While the sight stays blocked, every second check only re-routes among the nodes already laid.
        m_isCreate = false;
    } else {
        // Old nodes must go first, because CreateNodes only appends to m_nodes.
        Initialize();
        CreateNodes(*hit->collider);
        m_isCreate = true;
    }
    ChooseRoute();
}

void CreateAvoidanceNode::CreateNodes(const Collider& obstacle)
{
    KestroMissile& missile = *parent;
    const Bounds box = obstacle.WorldBounds();
    const Vec3 c = box.Centre();
    const Vec3 e = box.Size() * 0.5f;
    const Vec3 here = Object().Position();
    // Halfway between the height of the box centre and that of the missile: 10 and 20 give 15.
    const float h0 = c.y + (here.y - c.y) * 0.5f;
    m_nodePoints = {
        {c.x + e.x, h0, c.z + e.z}, {c.x + e.x, h0, c.z - e.z}, {c.x - e.x, h0, c.z + e.z}, {c.x - e.x, h0, c.z - e.z}};
    // Adds the middles of the four sides at a given height. With h0 = 15 and a box 6 high, the
    // upper ring lies at 18 and the lower at 12.
    const auto addMiddles = [&](float h) {
        for (const Vec3& p :
             {Vec3(c.x + e.x, h, c.z), Vec3(c.x - e.x, h, c.z), Vec3(c.x, h, c.z + e.z), Vec3(c.x, h, c.z - e.z)})
            m_nodePoints.push_back(p);
    };
    if (missile.m_canCreateUpRoute)
        addMiddles(h0 + e.y);
    if (missile.m_canCreateDownRoute)
        addMiddles(h0 - e.y);

    const Vec3 middle{c.x, h0, c.z};
    for (const Vec3& p : m_nodePoints) {
        // Pushes the point straight away from the middle. A corner at (4, 0, 3) from it, pushed by
        // 10, ends at (12, 0, 9).
        const Vec3 out = p + Normalized(p - middle) * missile.m_distanceBetweenObstacle;
        // With the middle at the origin and the missile at (0, 0, -40), a point at (0, 0, -15)
        // measures 180 degrees and is dropped, while (12, 0, -9) measures about 106 and stays if
        // the missile can see it.
        if (Angle(middle - out, here - out) >= farSideAngle || !Sees(here, out))
            continue;
        SceneObject& node = m_parentNode ? m_parentNode->AddChild("Node") : NewObject("Node");
        node.name = fmt::format("Node_{}", node.Id());
        node.SetPosition(out);
        m_nodes.emplace_back(&node);
    }
}

void CreateAvoidanceNode::ChooseRoute()
{
    KestroMissile& missile = *parent;
    m_routeList.clear();
    // Not null here, because OnFrame returns early when there is no live main target.
    const SceneObject* target = Live(missile.MainFollowTarget);
    const Vec3 here = Object().Position();
    SceneObject* n1 = nullptr;
    for (const Ref<SceneObject>& node : m_nodes) {
        if (SceneObject* candidate = Live(node)) {
            if (!n1 ||
                Distance(candidate->Position(), target->Position()) <= Distance(n1->Position(), target->Position()))
                n1 = candidate;
        }
    }
    if (!n1)
        return;
    // The node nearest the target was visible when laid, but the missile may have moved since. The
    // route then goes first through the node nearest the missile that can see it.
    if (!Sees(here, n1->Position())) {
        SceneObject* n0 = nullptr;
        for (const Ref<SceneObject>& node : m_nodes) {
            SceneObject* candidate = Live(node);
            if (!candidate || candidate == n1 || !Sees(candidate->Position(), n1->Position()))
                continue;
            if (!n0 || Distance(candidate->Position(), here) <= Distance(n0->Position(), here))
                n0 = candidate;
        }
        m_routeList.emplace_back(n0);
    }
    m_routeList.emplace_back(n1);
    // Only the first stop is followed; the next check chooses afresh.
    missile.FollowTarget = m_routeList.front();
}

void CreateAvoidanceNode::Initialize()
{
    m_nodePoints.clear();
    DestroyNodes();
    m_interval = 0;
}

void CreateAvoidanceNode::DestroyNodes()
{
    for (const Ref<SceneObject>& node : m_nodes) {
        // The object lasts until the end of the frame, and Live already treats it as absent, so
        // steering does not follow a removed node.
        if (SceneObject* object = node.Get())
            object->DestroyLater();
    }
    m_nodes.clear();
}

void CreateAvoidanceNode::OnDestroyed()
{
    // The nodes hang under the shared holder, so they would not go with the missile by themselves.
    Initialize();
}

} // namespace vorrel::kestro
