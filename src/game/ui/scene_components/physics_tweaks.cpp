/*
 * Applies one-off or repeated adjustments to a rigid body or to the object's rotation. The
 * components that look up a body on their object do nothing if there is none.
 */
#include "game/ui/scene_components/physics_tweaks.h"

#include "engine/render/debug_lines.h"
#include "game/core/transform_extension.h"

namespace vorrel {

void CenterOfMass::OnFirstFrame()
{
    if (!rb)
        rb = Object().Get<Rigidbody>();
    if (rb)
        rb->SetCentreOfMass(center);
}

void CenterOfMass::UpdateMe()
{
    World::Get<DebugLines>().Add(Object().Position(), Object().TransformPoint(center), Color::Hex(0xFF0000));
}

void CenterOfMass::FixedUpdateMe()
{
    if (rb && forceUp != 0.0f)
        rb->AddForce(axis::up * forceUp);
}

void AddForceScript::OnFirstFrame()
{
    if (auto* body = Object().Get<Rigidbody>())
        body->AddForce(force);
}

void RigidbodySleep::UpdateMe()
{
    counter += Time().Delta();
    if (counter < remainTime)
        return;
    if (auto* body = Object().Get<Rigidbody>())
        body->Sleep();
    // Removing the component makes this happen once; otherwise the body would be sent back to
    // sleep every frame after something woke it.
    RemoveFromObject();
}

void RigidbodySleepStart::OnFirstFrame()
{
    if (auto* body = Object().Get<Rigidbody>())
        body->Sleep();
}

void BodyFix::LateUpdateMe()
{
    TransformExtension::SetLocalEulerAngleX(Object(), 0.0f);
}

} // namespace vorrel
