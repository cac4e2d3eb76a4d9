#include "kits/locomotion/water_volume.h"

namespace vorrel {
namespace {

/// Few pools are open at once, so a walk over them all is cheaper than a search of the scene.
std::vector<Ref<WaterVolume>>& Pools()
{
    static std::vector<Ref<WaterVolume>> pools;
    return pools;
}

} // namespace

bool WaterVolume::Holds(const Vec3& point) const
{
    const Vec3 centre = Object().Position();
    return point.y <= centre.y && point.y >= centre.y - depth && Length(Horizontal(point - centre)) <= radius;
}

const WaterVolume* WaterVolume::At(const Vec3& point)
{
    for (const Ref<WaterVolume>& pool : Pools()) {
        if (pool && pool->Holds(point))
            return pool.Get();
    }
    return nullptr;
}

void WaterVolume::OnEnabled()
{
    std::erase_if(Pools(), [](const Ref<WaterVolume>& pool) { return !pool; });
    Pools().emplace_back(*this);
}

void WaterVolume::OnDisabled()
{
    std::erase_if(Pools(), [this](const Ref<WaterVolume>& pool) { return !pool || pool.Get() == this; });
}

} // namespace vorrel
