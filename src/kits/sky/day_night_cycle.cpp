#include "kits/sky/day_night_cycle.h"

#include "engine/scene/find.h"

namespace vorrel {
namespace {

constexpr float hoursInDay = 24.0f;

// In degrees. Light from lower would leave the streets in shade; from higher, the walls.
constexpr float lowestElevation = 11.0f;
constexpr float highestElevation = 56.0f;
constexpr float risingHeading = 80.0f;
constexpr float settingHeading = 272.0f;

/// The part of a passage, at either end, over which direct light and its shadows fade.
constexpr float fadingPart = 0.03f;

} // namespace

void DayNightCycle::OnPresent()
{
    if (!manager)
        manager = FindFirst<SkyCycleManager>();
    if (!manager || keys.empty())
        return;
    if (!environment)
        environment = Environment::Current() ? Environment::Current() : &Object().Add<Environment>();

    const SkyKey colors = ColorsAt(manager->Hour());
    const float part = PartOfPassage(manager->Hour());
    const float elevation = Lerp(lowestElevation, highestElevation, std::sin(part * pi));
    environment->towardsSun = Euler(-elevation, Lerp(risingHeading, settingHeading, part), 0.0f) * axis::forward;
    environment->sunStrength = SmoothStep(0.0f, fadingPart, std::min(part, 1.0f - part));
    environment->sunlight = colors.sunlight;
    environment->skylight = colors.skylight;
    environment->groundlight = colors.groundlight;
    environment->zenith = colors.zenith;
    environment->horizon = colors.horizon;
    environment->night = colors.night;
}

SkyKey DayNightCycle::ColorsAt(float hour) const
{
    const auto next = std::ranges::upper_bound(keys, hour, {}, &SkyKey::hour);
    const SkyKey& from = next == keys.begin() ? keys.back() : next[-1];
    const SkyKey& to = next == keys.end() ? keys.front() : *next;
    const float t = InverseLerp(0.0f, Repeat(to.hour - from.hour, hoursInDay), Repeat(hour - from.hour, hoursInDay));
    return {hour,
            Lerp(from.sunlight, to.sunlight, t),
            Lerp(from.skylight, to.skylight, t),
            Lerp(from.groundlight, to.groundlight, t),
            Lerp(from.zenith, to.zenith, t),
            Lerp(from.horizon, to.horizon, t),
            Lerp(from.night, to.night, t)};
}

/// How far the sun, or else the moon, has got across the sky.
float DayNightCycle::PartOfPassage(float hour) const
{
    if (hour >= sunrise && hour < sunset)
        return InverseLerp(sunrise, sunset, hour);
    return InverseLerp(0.0f, hoursInDay - (sunset - sunrise), Repeat(hour - sunset, hoursInDay));
}

} // namespace vorrel
