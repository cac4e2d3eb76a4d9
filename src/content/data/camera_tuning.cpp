/*
 * Loads the camera's numbers from tables/camera.json and refuses those outside their limits. Each
 * larger section has a reader that passes its fields through range checks, and compares two
 * related fields once both are read. A failed check rejects the very field it concerns, so that
 * the error points there. Camera does the loading on its first call and shares the result.
 */
#include "content/data/camera_tuning.h"

#include "content/data/table_checks.h"

#include <fmt/format.h>

namespace vorrel::data {
namespace {

/// Degrees short of a right angle, as a tilt or a field of view must be.
float Angle(const DataNode& field, float below)
{
    // Positive guards the lower end and the test below adds an upper limit that is itself
    // excluded: with 90, a value of 89.9 passes and 90 is rejected. Callers pass 90 for tilts,
    // rolls and head room, and 180 for fields of view.
    const float value = Positive(field);
    if (value >= below)
        field.Reject(fmt::format("must be less than {}", below));
    return value;
}

// SightBesideDeer and FirstTilt skip the Positive check because their sign has a meaning: a
// negative value puts the sight to the left, or tilts the first view up.
CameraTuning::Shape ReadRig(const DataNode& rig)
{
    return {
        .sightAboveDeer = Positive(rig["SightAboveDeer"]),
        .sightBesideDeer = rig["SightBesideDeer"].AsFloat(),
        .firstTilt = rig["FirstTilt"].AsFloat(),
        .boomLength = Positive(rig["BoomLength"]),
        .distance = Positive(rig["Distance"]),
    };
}

CameraTuning::Following ReadFollow(const DataNode& follow)
{
    const CameraTuning::Following read{
        .moveSpeed = Positive(follow["MoveSpeed"]),
        .longestLag = Positive(follow["LongestLag"]),
        .lagInAFall = Positive(follow["LagInAFall"]),
        .turnSmoothing = follow["TurnSmoothing"].AsFloat(), // 0 or less turns at once.
        .tiltDown = Angle(follow["TiltDown"], 90.0f),
        .tiltUp = Angle(follow["TiltUp"], 90.0f),
        .swingBehind = Positive(follow["SwingBehind"]),
    };
    // The value is a fraction: with LongestLag 2 and LagInAFall 0.5 the rig may trail 1 metre
    // above the deer. Exactly 1 is allowed and gives the full lag.
    if (read.lagInAFall > 1.0f)
        follow["LagInAFall"].Reject("is a part of LongestLag: at most 1");
    return read;
}

CameraTuning::Fields ReadFieldOfView(const DataNode& lens)
{
    // A perspective view depends on the tangent of half its angle, which has no finite value at
    // 180 degrees, hence the limit for each of the four fields.
    return {
        .normal = Angle(lens["Normal"], 180.0f),
        .human = Angle(lens["Human"], 180.0f),
        .ride = Angle(lens["Ride"], 180.0f),
        .ragdoll = Angle(lens["Ragdoll"], 180.0f),
        .changeSeconds = Positive(lens["ChangeSeconds"]),
    };
}

CameraTuning::WheelDistance ReadWheel(const DataNode& wheel)
{
    const CameraTuning::WheelDistance read{
        .nearest = wheel["Nearest"].AsFloat(),
        .farthest = wheel["Farthest"].AsFloat(),
        .notch = Positive(wheel["Notch"]),
        .returnSpeed = Positive(wheel["ReturnSpeed"]),
        .indicatorSeconds = Positive(wheel["IndicatorSeconds"]),
    };
    // Negative distances are allowed, so only the order counts: -1 to 3 passes, 2 to 2 doesn't.
    // Testing for "not less" also turns away a NaN, which `>=` would let through.
    if (!(read.nearest < read.farthest))
        wheel["Farthest"].Reject("must be more than Nearest");
    return read;
}

GiantFraming::Tuning ReadFraming(const DataNode& framing)
{
    return {
        .reach = Positive(framing["Reach"]),
        .tallerThan = Positive(framing["TallerThan"]),
        .headRoom = Angle(framing["HeadRoom"], 90.0f),
        .longestPull = Positive(framing["LongestPull"]),
        .risePerPull = Positive(framing["RisePerPull"]),
        .easing = Positive(framing["Easing"]),
    };
}

BossInView::Tuning ReadBosses(const DataNode& bosses)
{
    const BossInView::Tuning read{
        .reach = Positive(bosses["Reach"]),
        .waitAfterLook = Positive(bosses["WaitAfterLook"]),
        .lostBeyond = Positive(bosses["LostBeyond"]),
        .foundWithin = Positive(bosses["FoundWithin"]),
        .easing = Positive(bosses["Easing"]),
        .fastest = Positive(bosses["Fastest"]),
    };
    // The gap keeps one distance from counting as both found and lost: 30 within 40 passes, 40
    // with 40 is rejected.
    if (!(read.foundWithin < read.lostBeyond))
        bosses["FoundWithin"].Reject("must be less than LostBeyond, or the view would never let go");
    return read;
}

SwingLean::Tuning ReadLean(const DataNode& lean)
{
    // SteepestRoll is the only number here with an upper limit; the others need only be positive.
    return {
        .rollPerSpeed = Positive(lean["RollPerSpeed"]),
        .steepestRoll = Angle(lean["SteepestRoll"], 90.0f),
        .widenFrom = Positive(lean["WidenFrom"]),
        .widenPerSpeed = Positive(lean["WidenPerSpeed"]),
        .widest = Positive(lean["Widest"]),
        .easing = Positive(lean["Easing"]),
    };
}

/// Under the names of the kinds of ride; a kind left out is seen from the riders' default distance.
std::map<VehicleType, float> ReadRideDistances(const DataNode& list)
{
    // Only the kinds named in the file get an entry, so a lookup must expect to find none and fall
    // back to the default distance.
    std::map<VehicleType, float> distances;
    for (const std::string& name : list.Fields()) {
        const std::optional<VehicleType> kind = ParseEnum<VehicleType>(name);
        // A misspelt name would otherwise be dropped unnoticed and leave that ride at the default.
        // Reject throws, so `kind` holds a value below.
        if (!kind)
            list[name].Reject("no kind of ride has this name");
        distances[*kind] = Positive(list[name]);
    }
    return distances;
}

} // namespace

CameraTuning ReadCameraTuning(const DataNode& file)
{
    const DataNode glide = file["Glide"];
    const DataNode walls = file["Walls"];
    const DataNode shake = file["Shake"];
    // The initialisers must keep the order in which CameraTuning declares its members, as the
    // language demands. They also run in that order, so of several bad values in these sections
    // the first one here is reported.
    return {
        .Rig = ReadRig(file["Rig"]),
        .Follow = ReadFollow(file["Follow"]),
        .FieldOfView = ReadFieldOfView(file["FieldOfView"]),
        .Glide =
            {
                .seconds = Positive(glide["Seconds"]),
                .rideFocusRate = Positive(glide["RideFocusRate"]),
                .rideRoom = Positive(glide["RideRoom"]),
                .sightAboveTheFallen = Positive(glide["SightAboveTheFallen"]),
            },
        .Walls =
            {
                .narrowestWall = Positive(walls["NarrowestWall"]),
                .clearance = Positive(walls["Clearance"]),
                .extendRate = Positive(walls["ExtendRate"]),
                .nearestToPivot = Positive(walls["NearestToPivot"]),
            },
        .Wheel = ReadWheel(file["Wheel"]),
        .Shake = {.magnitude = Positive(shake["Magnitude"]), .duration = Positive(shake["Duration"])},
        .Framing = ReadFraming(file["GiantFraming"]),
        .Bosses = ReadBosses(file["BossInView"]),
        .Lean = ReadLean(file["SwingLean"]),
        .SpeedLinesFrom = Positive(file["SpeedLinesFrom"]),
        .RideDistances = ReadRideDistances(file["RideDistances"]),
    };
}

std::shared_ptr<const CameraTuning> Camera()
{
    // Initialised once, on the first call. If loading throws, nothing is kept and the next call
    // tries again.
    static const auto table = std::make_shared<CameraTuning>(ReadCameraTuning(DataNode::Load("tables/camera.json")));
    return table;
}

} // namespace vorrel::data
