#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "game/world/npc/police.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(StationPolice, ChaseTheDeerOffTheirForecourtAndShootAtItFromClose)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const std::vector<Police*> officers = FindAll<Police>();
    ASSERT_EQ(officers.size(), 2u);
    const city::Place& door = city::place::policeStationDoor;

    // Walks up the street towards the station's door, and onto its forecourt.
    game.Teleport(door.Offset({0, 0, 16}).position);
    game.Aim(door.position + axis::up);
    game.Step(3);
    game.SetLeftStick({0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return !officers.front()->Waiting(); }, 5.0f));
    game.SetLeftStick({});
    EXPECT_FALSE(officers.back()->Waiting());

    const auto bullets = [] {
        return std::ranges::count(FindAll<Rigidbody>(), std::string_view("Police Bullet"),
                                  [](const Rigidbody* body) { return std::string_view(body->Object().name); });
    };
    EXPECT_TRUE(game.RunUntil([&] { return bullets() > 0; }, 3.0f)) << "no shot from close by";

    // Away down the street: they come after it.
    const Vec3 away = door.Offset({0, 0, 30}).position;
    game.Teleport(away);
    const float before = Distance(officers.front()->Object().Position(), away);
    game.RunFor(2.0f);
    EXPECT_LT(Distance(officers.front()->Object().Position(), away), before - 4.0f);
}

} // namespace
} // namespace vorrel
