#include "content/templates/zone.h"

#include "engine/physics/collider.h"
#include "game/world/zones/event_zone.h"

namespace vorrel {

void MakeZone(SceneObject& object, ZoneType type, float radius)
{
    object.SetLayer(Layer::Zone);
    auto& volume = object.Add<SphereCollider>();
    volume.centre = axis::up;
    volume.radius = radius;
    volume.SetTrigger(true);
    object.Add<EventZone>().zoneType = type;
}

} // namespace vorrel
