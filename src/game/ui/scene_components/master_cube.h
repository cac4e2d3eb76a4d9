#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// Tiles a texture over a stretched box at its true size, face by face, so that a long wall does not smear its
/// bricks. It rewrites the texture coordinates of the listed vertices of each face on a copy of the mesh.
class MasterCube : public Component {
public:
    enum class FaceSide { Front, Back, Left, Right, Top, Bottom };

    struct UV {
        int index = 0; ///< Of a vertex of the mesh.
        Vec2 position;
    };

    struct Face {
        FaceSide side = FaceSide::Front;
        Vec2 offset;
        Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f; ///< Degrees.
        std::vector<UV> uvs;
    };

    MeshPtr mesh; ///< The box as it was modelled.
    Face front{FaceSide::Front}, back{FaceSide::Back}, right{FaceSide::Right}, left{FaceSide::Left}, top{FaceSide::Top},
        bottom{FaceSide::Bottom};
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f; ///< Degrees, added to each face's.

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
