#pragma once

#include "content/city/city_plan.h"

namespace vorrel::city {

constexpr float north = 0.0f;
constexpr float east = 90.0f;
constexpr float south = 180.0f;
constexpr float west = 270.0f;

/// A point on a surface, and the way that whatever stands there faces.
struct Place {
    Vec3 position;
    float heading = north;

    Quat Rotation() const { return Yaw(heading); }

    /// A place given in this one's own frame.
    Place Offset(const Vec3& local, float turn = 0.0f) const { return {position + Rotation() * local, heading + turn}; }
};

constexpr Place OnBlock(float x, float z, float heading = north, float above = 0.0f)
{
    return {{x, kerbHeight + above, z}, heading};
}

/// The fixed places of the city. Each is marked out and left free for the thing that it is named after.
namespace place {

constexpr float plinthHeight = 0.3f;

// Central square
constexpr Place start{{0, 0, 0}, north};
constexpr Place firstWeapon{{5, plinthHeight, 10}, south};
constexpr Place enemyEditor{{14, 0, 8}, east}; ///< Before the kiosk's counter, facing it.

// Streets
inline constexpr std::array enemySpawns{
    Place{{0, 0, 50}, south},  Place{{0, 0, 68}, south},   Place{{48, 0, 28}, west},   Place{{-48, 0, 28}, east},
    Place{{50, 0, -28}, west}, Place{{-50, 0, -28}, east}, Place{{28, 0, -54}, north}, Place{{-28, 0, -54}, north},
};
constexpr Place policeParadeStart{{0, 0, 120}, south}; ///< A clear stretch of the avenue for cut-scenes.
constexpr Place policeParadeEnd{{0, 0, 60}, south};

// Towers
constexpr Place climbingWall = OnBlock(39, 38.5f);      ///< Before the stepped tower's lowest ladder, facing it.
constexpr Place movingLedge = OnBlock(47.6f, 48, west); ///< Under the blank east wall of the same tower.
inline constexpr std::array showingRooms{
    OnBlock(15, 97, west), OnBlock(15, 105, west), OnBlock(15, 115, west),
    OnBlock(15, 123, west)}; ///< The middle of each floor, facing the open doorway.
constexpr Vec3 showingRoomInside{6.0f, 4.0f, 6.0f};
constexpr Vec2 showingRoomDoorway{4.0f, 3.4f};
constexpr Place showingRoomPanel = OnBlock(11, 110, west);

// High street
constexpr Place bread = OnBlock(34.6f, 13.5f, west); ///< On the mat outside the bakery, which faces the square.
constexpr Place tram{{66, 0, 28}, east};
constexpr Place specialBike = OnBlock(104.5f, 43, south);
constexpr Place policeCar = OnBlock(40, -39.5f);
constexpr Place policeStationDoor = OnBlock(45, -42);
constexpr Place fireEngine = OnBlock(66, -39.5f);
constexpr Vec2 parkingBaySize{4.0f, 7.0f};
inline constexpr std::array parkingBays{
    OnBlock(92, 3, south),    OnBlock(96, 3, south),    OnBlock(100, 3, south),   OnBlock(104, 3, south),
    OnBlock(108, 3, south),   OnBlock(112, 3, south),   OnBlock(116, 3, south),   OnBlock(120, 3, south),
    OnBlock(92, -16, south),  OnBlock(96, -16, south),  OnBlock(100, -16, south), OnBlock(112, -16, south),
    OnBlock(116, -16, south), OnBlock(120, -16, south),
};

// School
constexpr Place schoolGate = OnBlock(-64, -89);
constexpr Place schoolDoor = OnBlock(-64, -111);
inline constexpr std::array schoolDesks{
    OnBlock(-46, -96, east), OnBlock(-46, -99, east), OnBlock(-46, -102, east),
    OnBlock(-42, -96, east), OnBlock(-42, -99, east), OnBlock(-42, -102, east),
    OnBlock(-50, -96, east), OnBlock(-50, -99, east), OnBlock(-50, -102, east)}; ///< Behind each.
constexpr Place lunchSpot = OnBlock(-40, -116);
constexpr Place sumoRing = OnBlock(-42, -134, north, plinthHeight);
constexpr float sumoRingRadius = 3.5f;
constexpr Place chairGame = OnBlock(-84, -99);
constexpr Place ballPitch = OnBlock(-119, -116); ///< The centre spot, facing a goal.
constexpr Vec2 ballPitchSize{28.0f, 42.0f};

// Park and farm
constexpr Place pond = OnBlock(-112, 64);
constexpr float pondRadius = 10.0f;
constexpr Place playground = OnBlock(-78, 51);
constexpr Place nestedRhino = OnBlock(-134, 50, east);
constexpr Place parkAnimals = OnBlock(-132, 76, east);
constexpr Place boardGameDoor = OnBlock(-72, 79, south); ///< On the doorstep, facing away from the door.
constexpr Place cubePuzzleDoor = OnBlock(-86, 79, south);
constexpr Area cowPasture{{-142, 96}, {-106, 120}};
constexpr Area mountPaddock{{-94, 96}, {-70, 112}};
constexpr Place dogArmWall = OnBlock(-105, 44, west); ///< Beside the path from the north gate, punching at it.
constexpr Place buildingSite = OnBlock(-113, 84);
constexpr float buildingSiteRadius = 3.0f;
constexpr Place jetCow = OnBlock(-110, 101, west);

// Works and harbour
constexpr Place powerPlant = OnBlock(106, -63);
inline constexpr std::array powerSources{OnBlock(94, -43), OnBlock(106, -43), OnBlock(118, -43)};
constexpr Place timePortal = OnBlock(-4, -106); ///< On the ground in the middle of the frame.
constexpr float timePortalRadius = 4.0f;        ///< Of the opening, whose middle is 3 m up.
/// The deer's plate, before the portal, and the dog's, out on the arena's forecourt, where the beaten dog is carried
/// out of the gate. A cable along the streets joins the dog's plate to the portal.
inline constexpr std::array timePortalPlates{OnBlock(-11, -97), OnBlock(68, 90, west)};
constexpr Place robot = OnBlock(30, -106);
inline constexpr std::array robotPlates{OnBlock(21, -95), OnBlock(27, -94), OnBlock(33, -94), OnBlock(39, -95)};
constexpr Place airstrip = OnBlock(14, -133, east); ///< The threshold; the strip runs on to the quay.
constexpr Place helipad = OnBlock(52, -114);
constexpr Place pierEnd = OnBlock(174, -104, east);

// Arena
constexpr Place arenaDog = OnBlock(106, 90, west); ///< The middle of the floor.
constexpr float arenaRadius = 28.0f;               ///< Of the floor.
constexpr Place arenaGate = OnBlock(75, 90, west);
constexpr Vec2 arenaGateSize{8.0f, 7.0f};

} // namespace place
} // namespace vorrel::city
