#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/view.h"

namespace vorrel::gl {

/// Fills what nothing solid has covered with sky, sun or moon, stars and clouds.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view, const Environment& environment, MeshCache& meshes);

private:
    Program day;
    Program night;
    Program cloudProgram;
    VertexArray noVertices;
    MeshPtr clouds;
};

} // namespace vorrel::gl
