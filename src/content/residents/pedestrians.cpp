/*
 * Fills the pavements of a few blocks with walkers who circle them in both directions.
 * AddPedestrians lays a closed ring of four linked way points round each block, then places people
 * between neighbouring points and gives each a first target. The walker's template has to be
 * registered before that, since the people are instantiated from it by path.
 */
#include "content/residents/pedestrians.h"

#include "content/city/city_places.h"
#include "content/creatures/residents.h"
#include "content/residents/resident_template.h"
#include "game/world/npc/agent_ai_controller.h"
#include "game/world/npc/agent_des_check.h"
#include "game/world/npc/look_at_deer.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/way_point.h"

namespace vorrel {
namespace {

constexpr const char* walkerPath = "Prefabs/Residents/Walker Human";
constexpr float walkingSpeed = 1.0f; ///< Of the locomotion: about 1.3 m/s.
constexpr int walkersPerRound = 6;
constexpr std::array walkedBlocks{city::block::homesNorth, city::block::homesWest, city::block::homesEast,
                                  city::block::school};

void BuildWalker(SceneObject& root)
{
    // This comes first because the lines below fetch the agent and the head from what it builds.
    BuildResident(root, NPCType::Human, {.colourway = int(root.Id()), .isStill = true});
    auto& agent = *root.Get<NavMeshAgent>();
    root.AddChild("Heading").Add<AgentDesCheck>().agent = agent;
    auto& walker = root.Add<AgentAIController>();
    walker.moveSpeed = walkingSpeed;
    auto& look = root.Add<LookAtDeer>();
    if (const NPCRoot* npc = root.Get<NPCRoot>(); npc && npc->head) {
        // The neck goes in ahead of the head, from parent to child; a head without a parent turns
        // alone.
        if (SceneObject* neck = npc->head->Parent())
            look.bones.emplace_back(*neck);
        look.bones.emplace_back(*npc->head);
    }
    look.limit = 70.0f;
}

/// The four corners of the block's pavement, each leading to both its neighbours.
std::vector<WayPoint*> AddRound(SceneObject& parent, const city::Block& block)
{
    // Half the pavement's width in from the block's edge, which puts the round along the middle of
    // the pavement.
    const city::Area walk = block.area.Inset(city::pavementWidth * 0.5f);
    const Vec2 corners[] = {walk.min, {walk.max.x, walk.min.y}, walk.max, {walk.min.x, walk.max.y}};
    std::vector<WayPoint*> points;
    for (const Vec2& corner : corners)
        points.push_back(&parent.AddChild("Way Point", city::AtHeight(corner, block.Height())).Add<WayPoint>());
    // Entry 0 is the next corner and entry 1 the one before: corner 0 leads to 1 and 3. The step
    // of 3 means one back only while there are four corners.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i]->NextPoint = {*points[(i + 1) % points.size()], *points[(i + 3) % points.size()]};
    return points;
}

} // namespace

void RegisterPedestrianTemplates(Catalog& catalog)
{
    catalog.AddTemplate(walkerPath, BuildWalker);
}

void AddPedestrians(Scene& scene)
{
    SceneObject& people = scene.Add("Pedestrians");
    for (const city::Block& block : walkedBlocks) {
        const std::vector<WayPoint*> round = AddRound(people, block);
        for (int i = 0; i < walkersPerRound; ++i) {
            // Spread along the sides, the second lap of them walking the other way round.
            const WayPoint& from = *round[std::size_t(i) % round.size()];
            const WayPoint& to = *from.NextPoint[i >= int(round.size()) ? 1 : 0];
            const bool isSecondLap = i >= int(round.size());
            // Walkers 0 to 3 start halfway along their sides. Walker 4 starts a quarter of the way
            // from corner 0 to corner 3, so it doesn't land on walker 3, who is in the middle of
            // that side.
            const Vec3 at = Lerp(from.Object().Position(), to.Object().Position(), isSecondLap ? 0.25f : 0.5f);
            SceneObject& person = Instantiate(Resources().FindTemplate(walkerPath),
                                              {at, LookRotation(to.Object().Position() - at), &people});
            person.Get<AgentAIController>()->target = to.Object();
        }
    }
}

} // namespace vorrel
