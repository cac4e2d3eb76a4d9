#pragma once

#include "engine/render/mesh_renderer.h"

namespace vorrel {

/// A piece's two skins: its share of the deer and its share of the dog. Each is cut to the piece when it is made, so
/// that the eight pieces together show the whole animal when the cube is solved.
class RotaionToShader : public Component {
public:
    Ref<MeshRenderer> skinDeer;
    Ref<MeshRenderer> skinDog;

    void SetupSkin(bool isDeer)
    {
        if (skinDeer)
            skinDeer->Object().SetActive(isDeer);
        if (skinDog)
            skinDog->Object().SetActive(!isDeer);
    }
};

} // namespace vorrel
