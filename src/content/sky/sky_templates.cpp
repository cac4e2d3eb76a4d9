/*
 * Supplies the templates for the sky objects, two of which carry a table of colours by hour. The
 * clear day is a constant table written in hex colours, while the future's day is mixed from the
 * palette whenever its template is built. Either table ends up in the `keys` of a DayNightCycle
 * that the template has just added to its root.
 */
#include "content/sky/sky_templates.h"

#include "content/models/palette.h"
#include "kits/sky/day_night_cycle.h"

namespace vorrel {
namespace {

// Lets the table below be written as hex numbers. The arguments follow the order of SkyKey's
// fields, and five of them share one type, so a swapped pair would still compile.
constexpr SkyKey Key(float hour, std::uint32_t sun, std::uint32_t sky, std::uint32_t ground, std::uint32_t zenith,
                     std::uint32_t horizon, float night)
{
    return {hour, Color::Hex(sun), Color::Hex(sky), Color::Hex(ground), Color::Hex(zenith), Color::Hex(horizon), night};
}

// Rows go up by hour. The first and last hold the same colours and a night of 1, so the stretch
// from 20.5 round midnight to 4.0 has the same sky at both ends. Night is 0 from 5.7 to 17.5 and
// climbs through 0.2 at 18.7 and 0.5 at 19.5.
constexpr std::array clearDay{
    // hour, sunlight, skylight, groundlight, zenith, horizon, night
    Key(4.0f, 0x8A9EDC, 0x6070BC, 0x84688C, 0x0C1440, 0x2C3C7C, 1.0f),
    Key(5.0f, 0xE0B0B4, 0x9492D0, 0x8E7E9C, 0x34468F, 0xE8A8A4, 0.5f),
    Key(5.7f, 0xFFD4A8, 0xA6AADE, 0xB8A09A, 0x4F86D6, 0xFFD9B8, 0.0f),
    Key(8.0f, 0xFFF1D8, 0xB4C4EC, 0xD8C4A8, 0x3F8FE8, 0xD4EBF8, 0.0f),
    Key(12.0f, 0xFFF6E4, 0xB0C4EC, 0xD6C4AA, 0x3488EA, 0xCDE9FA, 0.0f),
    Key(16.3f, 0xFFEDCC, 0xB2BEEA, 0xD6BEA2, 0x3A88E4, 0xD6EAF6, 0.0f),
    Key(17.5f, 0xFFD898, 0xAAAEE0, 0xC8A690, 0x4884DA, 0xFFE0AC, 0.0f),
    Key(18.7f, 0xFFB878, 0xA49CD6, 0xB89490, 0x4A5EB8, 0xFFAC7C, 0.2f),
    Key(19.5f, 0xE09CA4, 0x8A88CE, 0x887AA4, 0x283484, 0xD880A0, 0.5f),
    Key(20.5f, 0x8A9EDC, 0x6070BC, 0x84688C, 0x0C1440, 0x2C3C7C, 1.0f),
};

/// Indigo all day long, with a magenta glow along the horizon and cyan in the lamps: the future never quite lights up.
std::vector<SkyKey> FutureDay()
{
    using namespace palette;
    // These three mixes serve the rows at 4.0 and 20.0, which must stay alike so that the night
    // begins and ends on the same colours.
    const Color deep = indigo.Shaded(0.35f);
    const Color dusk = Lerp(indigo, magenta, 0.45f);
    const Color shade = Lerp(indigo, cyan, 0.3f);
    // Only the noon row has a night of 0; the rows at 6.0 and 18.5 still hold 0.5 and 0.3.
    return {
        // hour, sunlight, skylight, groundlight, zenith, horizon, night
        {4.0f, Lerp(shade, white, 0.4f), Lerp(indigo, white, 0.35f), Lerp(indigo, magenta, 0.3f), deep, dusk, 1.0f},
        {6.0f, Lerp(magenta, white, 0.5f), Lerp(indigo, white, 0.5f), Lerp(indigo, magenta, 0.4f), indigo,
         Lerp(magenta, white, 0.3f), 0.5f},
        {12.0f, Lerp(cyan, white, 0.7f), Lerp(indigo, white, 0.6f), Lerp(indigo, magenta, 0.5f),
         Lerp(indigo, cyan, 0.4f), Lerp(magenta, white, 0.55f), 0.0f},
        {18.5f, Lerp(magenta, white, 0.45f), Lerp(indigo, white, 0.45f), Lerp(indigo, magenta, 0.4f), indigo,
         Lerp(magenta, white, 0.25f), 0.3f},
        {20.0f, Lerp(shade, white, 0.4f), Lerp(indigo, white, 0.35f), Lerp(indigo, magenta, 0.3f), deep, dusk, 1.0f},
    };
}

} // namespace

Template SkyCycleManagerTemplate()
{
    return {"Sky Cycle Manager", [](SceneObject& root) { root.Add<SkyCycleManager>(); }};
}

Template DayNightCycleTemplate()
{
    // The cycle gets its own copy of the rows, so changing its keys leaves the shared table alone.
    return {"Day Night Cycle",
            [](SceneObject& root) { root.Add<DayNightCycle>().keys.assign(clearDay.begin(), clearDay.end()); }};
}

Template FutureDayNightCycleTemplate()
{
    return {"Future Day Night Cycle", [](SceneObject& root) { root.Add<DayNightCycle>().keys = FutureDay(); }};
}

} // namespace vorrel
