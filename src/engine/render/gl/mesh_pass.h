#pragma once

#include "engine/render/gl/batcher.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"

#include <map>

namespace vorrel::gl {

/// Draws the meshes that are in view.
class MeshPass {
public:
    MeshPass(Batcher& sharedBatcher, TextureCache& sharedTextures, bool hasFineShadows);

    /// From near to far, so that little is shaded only to be covered.
    DrawStats DrawSolid(const DrawList& list);

    /// From far to near, after everything solid and the sky.
    DrawStats DrawSeeThrough(const DrawList& list);

private:
    /// The shader is compiled once for each set of these, so that no pixel pays for what its material does not use.
    enum Feature { Skinned = 1, Lit = 2, Textured = 4, Spotted = 8 };

    const Program& ProgramFor(int features);
    void Prepare(const DrawItem& item);

    Batcher& batcher;
    TextureCache& textures;
    bool fineShadows;
    std::map<int, Program> programs;
    std::pair<const Program*, const Material*> prepared;
};

} // namespace vorrel::gl
