#pragma once

#include "engine/render/mesh_renderer.h"

namespace vorrel {

/// Gives a chest one of its looks when it appears: entry i of both lists belong together.
class TreasureChest : public Component {
public:
    Ref<MeshRenderer> chestButtom, chestTop;
    std::vector<MeshPtr> ButtomList, TopList;

protected:
    void OnCreated() override;
};

/// The player's trigger that collects coins.
class GetItemCollider : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel
