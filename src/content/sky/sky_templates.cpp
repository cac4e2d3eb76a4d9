#include "content/sky/sky_templates.h"

#include "kits/sky/day_night_cycle.h"

namespace vorrel {
namespace {

constexpr SkyKey Key(float hour, std::uint32_t sun, std::uint32_t sky, std::uint32_t ground, std::uint32_t zenith,
                     std::uint32_t horizon, float night)
{
    return {hour, Color::Hex(sun), Color::Hex(sky), Color::Hex(ground), Color::Hex(zenith), Color::Hex(horizon), night};
}

constexpr std::array clearDay{
    // hour, sunlight, skylight, groundlight, zenith, horizon, night
    Key(4.0f, 0x7488C4, 0x4E5C9E, 0x42466E, 0x0C1440, 0x2C3C7C, 1.0f),
    Key(5.0f, 0xC79AA8, 0x8482BA, 0x7A6A86, 0x34468F, 0xE0A0A0, 0.5f),
    Key(6.0f, 0xFFD0A0, 0xA0A4D6, 0xAE968E, 0x4F86D6, 0xFFD9B8, 0.0f),
    Key(8.0f, 0xFFEED0, 0xA2B6E4, 0xB9A892, 0x3F8FE8, 0xD4EBF8, 0.0f),
    Key(12.0f, 0xFFF4DE, 0xA2BAE6, 0xBDAE98, 0x3488EA, 0xCDE9FA, 0.0f),
    Key(16.0f, 0xFFEAC4, 0xA2B2E0, 0xBDA68E, 0x3F8AE0, 0xDCE9EE, 0.0f),
    Key(17.7f, 0xFFCF8C, 0xA0A0D2, 0xBA9480, 0x4E7ED0, 0xFFD8A0, 0.0f),
    Key(18.7f, 0xFFA870, 0x9488C0, 0xA27C7C, 0x4A58AE, 0xFFA878, 0.15f),
    Key(19.5f, 0xC08498, 0x7670B0, 0x6C5C80, 0x283078, 0xB87098, 0.5f),
    Key(20.5f, 0x7488C4, 0x4E5C9E, 0x42466E, 0x0C1440, 0x2C3C7C, 1.0f),
};

} // namespace

Template SkyCycleManagerTemplate()
{
    return {"Sky Cycle Manager", [](SceneObject& root) { root.Add<SkyCycleManager>(); }};
}

Template DayNightCycleTemplate()
{
    return {"Day Night Cycle",
            [](SceneObject& root) { root.Add<DayNightCycle>().keys.assign(clearDay.begin(), clearDay.end()); }};
}

} // namespace vorrel
