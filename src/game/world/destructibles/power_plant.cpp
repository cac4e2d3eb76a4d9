/*
 * Counts down the running power sources and switches the city between lit and dark. Glow,
 * reflections and Saru change together in SetLit, whichever way the light is switched.
 */
#include "game/world/destructibles/power_plant.h"

#include "engine/render/environment.h"

namespace vorrel {

void PowerPlant::OFF(const std::vector<Ref<MeshRenderer>>& renderers)
{
    for (const Ref<MeshRenderer>& cable : renderers) {
        if (cable)
            cable->material = CableOFF;
    }
    // Compares with exactly zero: from 3, the third call darkens the city, and a fourth would
    // reach -1 and change nothing more.
    if (--powerCount == 0)
        LightDown();
}

void PowerPlant::SetLit(bool isLit)
{
    if (Building)
        Building->glowStrength = isLit ? 1.0f : 0.0f;
    if (Environment* environment = Environment::Current())
        environment->reflectionIntensity = isLit ? 1.0f : 0.0f;
    if (Saru)
        Saru->SetActive(!isLit);
}

} // namespace vorrel
