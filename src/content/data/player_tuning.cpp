/*
 * Turns the deer's table into one checked PlayerTuning. The first call to Player loads the file
 * and passes it to ReadPlayerTuning, which leaves the movement, the probe rings and the swing to a
 * reader each. A number that stands alone goes through Positive; a rule that ties two values
 * together is checked in the reader that holds both. From then on all callers share the same
 * read-only table.
 */
#include "content/data/player_tuning.h"

#include "content/data/table_checks.h"

#include <fmt/format.h>

namespace vorrel::data {
namespace {

constexpr int maxProbesInARing = 32; ///< Each probe casts a ray every frame.

// Keeps the rings in the order of the file, because each one is checked against the ring before
// it.
std::vector<PlayerTuning::ProbeRing> ReadRings(const DataNode& list)
{
    std::vector<PlayerTuning::ProbeRing> rings;
    for (const DataNode& row : list.Items()) {
        PlayerTuning::ProbeRing ring{.Spread = row["Spread"].AsFloat(), .Count = row["Count"].AsInt()};
        // Both 1 and 32 pass. The limit is for a single ring, not for the sum of them.
        if (ring.Count < 1 || ring.Count > maxProbesInARing)
            row["Count"].Reject(fmt::format("a ring holds 1 to {} probes", maxProbesInARing));
        // The aim reads the first probe as the line of sight.
        if (rings.empty() && (ring.Spread != 0.0f || ring.Count != 1))
            row.Reject("the first ring must be the line of sight: one probe with a spread of 0");
        // Negated as a whole so that a NaN spread fails too. Spreads of 0, 4 and 9 pass; 0, 4 and
        // 4 do not, since the last ring does not widen.
        if (!rings.empty() && !(ring.Spread > rings.back().Spread && ring.Spread < 90.0f))
            row["Spread"].Reject("the rings must widen, and stay under 90 degrees");
        rings.push_back(ring);
    }
    // The checks above run once a row, so an empty list would slip past all of them.
    if (rings.empty())
        list.Reject("the neck needs at least the line of sight");
    return rings;
}

NeckSwing ReadSwing(const DataNode& swing)
{
    NeckSwing read{
        .firstSpring = Positive(swing["FirstSpring"]),
        .springGainPerSecond = Positive(swing["SpringGainPerSecond"]),
        .strongestSpring = Positive(swing["StrongestSpring"]),
        .throwTurnTime = Positive(swing["ThrowTurnTime"]),
        .fastestThrowTurn = Positive(swing["FastestThrowTurn"]),
        .kickOffSpeed = Positive(swing["KickOffSpeed"]),
        .windUpHop = Positive(swing["WindUpHop"]),
        .releaseLift = Positive(swing["ReleaseLift"]),
        .releaseBoost = Positive(swing["ReleaseBoost"]),
        .fastestRelease = Positive(swing["FastestRelease"]),
        .climbReach = Positive(swing["ClimbReach"]),
        .climbInset = Positive(swing["ClimbInset"]),
        .climbOverSpeed = Positive(swing["ClimbOverSpeed"]),
        .leastClimbAcross = Positive(swing["LeastClimbAcross"]),
        .getUpTurnTime = Positive(swing["GetUpTurnTime"]),
        .keptMomentum = Positive(swing["KeptMomentum"]),
        .fastestGetUp = Positive(swing["FastestGetUp"]),
    };
    // Needs both springs, so it waits until they are read. Equal values pass.
    if (read.strongestSpring < read.firstSpring)
        swing["StrongestSpring"].Reject("must be at least FirstSpring");
    return read;
}

PlayerTuning::Movement ReadMovement(const DataNode& legs)
{
    return {
        .gravity = Positive(legs["Gravity"]),
        .walkSpeed = Positive(legs["WalkSpeed"]),
        .trotSpeed = Positive(legs["TrotSpeed"]),
        .runSpeed = Positive(legs["RunSpeed"]),
        .runDelay = Positive(legs["RunDelay"]),
        .runBuildUp = Positive(legs["RunBuildUp"]),
        .rollSpeed = Positive(legs["RollSpeed"]),
        .rollTime = Positive(legs["RollTime"]),
        .acceleration = Positive(legs["Acceleration"]),
        .airAcceleration = Positive(legs["AirAcceleration"]),
        .turnSpeed = Positive(legs["TurnSpeed"]),
        .jumpHeightUnit = Positive(legs["JumpHeightUnit"]),
        .jumpHeightMultiplier = Positive(legs["JumpHeightMultiplier"]),
    };
}

} // namespace

PlayerTuning ReadPlayerTuning(const DataNode& file)
{
    const DataNode neck = file["Neck"];
    // A member missing from this list would keep its default from the header, with no check and no
    // message.
    return {
        .Durability = Positive(file["Durability"]),
        .Legs = ReadMovement(file["Movement"]),
        .NeckReach = Positive(neck["Reach"]),
        .NeckProbeWait = Positive(neck["ProbeWait"]),
        .NeckProbeRings = ReadRings(neck["ProbeRings"]),
        .NeckSecondsPerMetre = Positive(neck["SecondsPerMetre"]),
        .NeckWindUpSeconds = Positive(neck["WindUpSeconds"]),
        .Swing = ReadSwing(neck["Swing"]),
    };
}

std::shared_ptr<const PlayerTuning> Player()
{
    // Read once, on the first call, so a later edit of the file shows only after a restart. If the
    // reading throws, the static stays unset and the next call tries again.
    static const auto table = std::make_shared<PlayerTuning>(ReadPlayerTuning(DataNode::Load("tables/player.json")));
    return table;
}

} // namespace vorrel::data
