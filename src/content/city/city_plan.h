#pragma once

#include "engine/math/rotation.h"

#include <array>
#include <vector>

/// The streets and blocks of the island, in both eras. North is +Z and east is +X; a Vec2 on the map is (x, z).
/// What stands where is in city_places.h.
namespace vorrel::city {

constexpr float islandHalfWidth = 148.0f; ///< To the sea wall. Beaches lie beyond it, except along the east quay.
constexpr float seaLevel = -1.5f;
constexpr float kerbHeight = 0.15f; ///< Streets and the square lie at 0, every other block this much higher.
constexpr float pavementWidth = 3.0f;
constexpr float streetWidth = 10.0f; ///< Of all but the high street and the avenue.

struct Area {
    Vec2 min;
    Vec2 max;

    static Area Around(const Vec2& centre, const Vec2& size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Area Inset(float margin) const { return {min + margin, max - margin}; }
    bool Contains(const Vec2& point) const { return glm::clamp(point, min, max) == point; }

    /// Areas that only touch do not overlap.
    bool Overlaps(const Area& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

inline Vec2 OnMap(const Vec3& point)
{
    return {point.x, point.z};
}

inline Vec3 AtHeight(const Vec2& point, float height)
{
    return {point.x, height, point.y};
}

/// A straight street with one lane each way. Both its ends lie on the centre line of another.
struct Street {
    Vec2 from; ///< The west or the south end of the centre line.
    Vec2 to;
    float width = streetWidth; ///< From kerb to kerb.
    float laneOffset = 2.5f;   ///< Traffic keeps this far to the right of the centre line.

    Vec2 Direction() const { return Normalized(to - from); }

    /// Its asphalt, with the junctions at its ends.
    Area Roadway() const
    {
        const Vec2 reach = 0.5f * (from.x == to.x ? Vec2(width, streetWidth) : Vec2(streetWidth, width));
        return {from - reach, to + reach};
    }
};

constexpr Street highStreet{{-132, 28}, {132, 28}, 14.0f, 4.2f}; ///< The tram's rails run down its middle.
constexpr Street avenue{{0, 28}, {0, 136}, 14.0f, 3.5f};         ///< From the square, north between the towers.

inline constexpr std::array streets{
    highStreet,
    avenue,
    Street{{-132, -80}, {132, -80}},
    Street{{-132, -28}, {132, -28}},
    Street{{-56, 84}, {56, 84}},
    Street{{-56, 136}, {56, 136}},
    Street{{-132, -80}, {-132, 28}},
    Street{{-80, -80}, {-80, 28}},
    Street{{-28, -80}, {-28, 28}},
    Street{{28, -80}, {28, 28}},
    Street{{80, -80}, {80, 28}},
    Street{{132, -80}, {132, 28}},
    Street{{-56, 28}, {-56, 136}},
    Street{{56, 28}, {56, 136}},
};

enum class District { Square, Towers, HighStreet, SchoolAndHomes, ParkAndFarm, WorksAndHarbour, Arena, Seafront };

/// The land between streets, from kerb to kerb. Its outer `pavementWidth` is pavement.
struct Block {
    Area area;
    District district;
    bool isGreen = false; ///< Grass inside the pavement, instead of stone.

    float Height() const { return district == District::Square ? 0.0f : kerbHeight; }
    Area Plot() const { return area.Inset(pavementWidth); }
};

namespace block {
constexpr Block square{{{-23, -23}, {23, 21}}, District::Square};
constexpr Block towersSouthWest{{{-51, 35}, {-7, 79}}, District::Towers};
constexpr Block towersSouthEast{{{7, 35}, {51, 79}}, District::Towers};
constexpr Block towersNorthWest{{{-51, 89}, {-7, 131}}, District::Towers};
constexpr Block towersNorthEast{{{7, 89}, {51, 131}}, District::Towers};
constexpr Block townHall{{{-75, -23}, {-33, 21}}, District::HighStreet};
constexpr Block bakery{{{33, -23}, {75, 21}}, District::HighStreet};
constexpr Block carPark{{{85, -23}, {127, 21}}, District::HighStreet};
constexpr Block market{{{-23, -75}, {23, -33}}, District::HighStreet};
constexpr Block stations{{{33, -75}, {75, -33}}, District::HighStreet};
constexpr Block eastParade{{{61, 35}, {148, 51}}, District::HighStreet};
constexpr Block homesNorth{{{-127, -23}, {-85, 21}}, District::SchoolAndHomes, true};
constexpr Block homesWest{{{-127, -75}, {-85, -33}}, District::SchoolAndHomes, true};
constexpr Block homesEast{{{-75, -75}, {-33, -33}}, District::SchoolAndHomes, true};
constexpr Block school{{{-148, -148}, {-28, -85}}, District::SchoolAndHomes, true};
constexpr Block park{{{-148, 35}, {-61, 90}}, District::ParkAndFarm, true};
constexpr Block farm{{{-148, 90}, {-61, 148}}, District::ParkAndFarm, true};
constexpr Block powerPlant{{{85, -75}, {127, -33}}, District::WorksAndHarbour};
constexpr Block harbour{{{-28, -148}, {148, -85}}, District::WorksAndHarbour};
constexpr Block arena{{{61, 51}, {148, 148}}, District::Arena, true};
constexpr Block westPromenade{{{-148, -85}, {-137, 35}}, District::Seafront, true};
constexpr Block eastPromenade{{{137, -85}, {148, 35}}, District::Seafront};
constexpr Block northPromenade{{{-61, 141}, {61, 148}}, District::Seafront};
} // namespace block

/// With the streets, these cover the island.
inline constexpr std::array blocks{
    block::square,
    block::towersSouthWest,
    block::towersSouthEast,
    block::towersNorthWest,
    block::towersNorthEast,
    block::townHall,
    block::bakery,
    block::carPark,
    block::market,
    block::stations,
    block::eastParade,
    block::homesNorth,
    block::homesWest,
    block::homesEast,
    block::school,
    block::park,
    block::farm,
    block::powerPlant,
    block::harbour,
    block::arena,
    block::westPromenade,
    block::eastPromenade,
    block::northPromenade,
};

/// The height of the street or block at a point, without what is built on it.
float GroundHeight(const Vec2& point);

bool IsOnStreet(const Vec2& point);

/// Where other streets meet this one, in order from its start, with both its ends.
struct Junction {
    Vec2 centre;
    float crossingWidth; ///< Of the other street.
};
std::vector<Junction> JunctionsOf(const Street& street);

} // namespace vorrel::city
