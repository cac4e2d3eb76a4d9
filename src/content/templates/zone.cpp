#include "content/templates/zone.h"

#include "engine/physics/collider.h"
#include "game/world/zones/event_zone.h"

namespace vorrel {
namespace {

void MarkAsZone(SceneObject& object, ZoneType type, Collider& volume)
{
    object.SetLayer(Layer::Zone);
    volume.SetTrigger(true);
    object.Add<EventZone>().zoneType = type;
}

} // namespace

void MakeZone(SceneObject& object, ZoneType type, float radius)
{
    auto& volume = object.Add<SphereCollider>();
    volume.centre = axis::up;
    volume.radius = radius;
    MarkAsZone(object, type, volume);
}

void MakePadZone(SceneObject& object, ZoneType type, float padRadius)
{
    // A deer stands on a pad with any hoof on it, whichever way it faces: the zone reaches past the rim by what a
    // deer's hooves reach past the middle of its hit box, as wide at the hooves as higher up, and up to a jump.
    constexpr float hoofReach = 0.5f;
    constexpr float height = 3.0f;
    auto& volume = object.Add<CapsuleCollider>();
    volume.radius = padRadius + hoofReach;
    volume.height = height + 2.0f * volume.radius;
    volume.centre = axis::up * (height / 2.0f);
    MarkAsZone(object, type, volume);
}

} // namespace vorrel
