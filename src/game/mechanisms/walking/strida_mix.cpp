/*
 * Blends two local poses of each collected part. A helper added to the same object stores the
 * early pose, the walking parts then write theirs, and the mixer, ordered at 100, writes the blend
 * over it. With `restore1StateInUpdate` set, the frame update puts the stored pose back.
 */
#include "game/mechanisms/walking/strida_mix.h"

#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/extension_methods.h"

namespace vorrel::strida {
namespace {

constexpr int mixOrder = 100;

} // namespace

StridaMix::StridaMix()
{
    executionOrder = mixOrder;
}

void StridaMix::collectParts()
{
    collected = true;
    auto& helper = Object().Add<ProceduralMixHelper>();
    helper.mixer = this;
    // Read once, at collection: a later change of `state1Order` does not reach the helper.
    helper.executionOrder = state1Order;
    for (Rigidbody* body : Object().GetAllInChildren<Rigidbody>(Inactive::Include)) {
        SceneObject& part = body->Object();
        if (skipSelf && &part == &Object())
            continue;
        // This pose serves as state 1 until the helper's first tick replaces it.
        bodyParts.push_back({&part, part.LocalPosition(), part.LocalRotation()});
    }
}

void StridaMix::storeState1()
{
    for (BeanPosition& part : bodyParts) {
        if (part.transform) {
            part.storedPosition = part.transform->LocalPosition();
            part.storedRotation = part.transform->LocalRotation();
        }
    }
}

void StridaMix::tick(float)
{
    if (!collected)
        collectParts();
    if (progress == 1)
        return;
    for (std::size_t i = 0; i < bodyParts.size(); ++i) {
        BeanPosition& part = bodyParts[i];
        if (!part.transform)
            continue;
        // The offset enters the blend but not the store, so it cannot pile up from pass to pass.
        // At progress 0.25 an offset of 4 m shows as 3 m.
        const Vec3 from = part.storedPosition + (i == 0 ? displaceState1 : Vec3());
        part.transform->SetLocalPose(ExtensionMethods::mix(from, part.transform->LocalPosition(), progress),
                                     Slerp(part.storedRotation, part.transform->LocalRotation(), progress));
    }
}

void StridaMix::UpdateMe()
{
    OrderedComponent::UpdateMe();
    if (!restore1StateInUpdate)
        return;
    for (BeanPosition& part : bodyParts) {
        if (part.transform)
            part.transform->SetLocalPose(part.storedPosition, part.storedRotation);
    }
}

void ProceduralMixHelper::tick(float)
{
    if (mixer)
        mixer->storeState1();
}

} // namespace vorrel::strida
