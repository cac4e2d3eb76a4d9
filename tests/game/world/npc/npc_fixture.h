#pragma once

#include "engine/physics/collision.h"
#include "game/core/update_manager.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/npc_manager.h"
#include "game/world/npc/npc_root.h"
#include "support/test_world.h"

namespace vorrel {

/// A world with the managers of the town's characters, and a plain character: a root with a head and a body.
struct Town {
    TestWorld world;
    std::vector<EmotionType> shown; ///< Every icon made, in order.

    Town()
    {
        NewObject("Ticks").Add<UpdateManager>();
        SceneObject& managers = NewObject("Managers");
        managers.Add<NPCManager>();
        auto& emotions = managers.Add<EmotionManager>();
        for (EmotionType type : {EmotionType::Trouble, EmotionType::Love, EmotionType::Dead, EmotionType::Food})
            emotions.config.EmotionDict[type] = {"Icon", [this, type](SceneObject&) { shown.push_back(type); }};
    }

    /// Its "Body" child stands for the animated body, with the head at its origin so that fattening leaves the head
    /// where it is.
    static NPCRoot& Character(NPCType type = NPCType::Cow, const Vec3& at = {})
    {
        SceneObject& root = NewObject("Character");
        root.SetPosition(at);
        SceneObject& body = root.AddChild("Body");
        body.Add<Animator>();
        auto& npc = root.Add<NPCRoot>();
        npc.npcType = type;
        npc.head = body.AddChild("Head");
        return npc;
    }

    static Feed& Food(NPCType type, const Vec3& at, int bites = 10, float size = 1.0f)
    {
        SceneObject& food = Instantiate({"Food",
                                         [=](SceneObject& root) {
                                             root.SetLocalScale(Vec3(size));
                                             auto& feed = root.Add<Feed>();
                                             feed.type = type;
                                             feed.EatCount = bites;
                                         }},
                                        {at});
        return *food.Get<Feed>();
    }

    int Count(EmotionType type) const { return int(std::ranges::count(shown, type)); }
};

} // namespace vorrel
