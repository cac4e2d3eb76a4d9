/*
 * Fills the background with a single triangle that takes no vertex data, then lays the cloud mesh
 * over it, all without writing depth. Orthographic views get no clouds.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/render/cloud_mesh.h"

namespace vorrel::gl {

SkyPass::SkyPass() : day("sky"), night("sky", "#define NIGHT\n"), cloudProgram("clouds"), clouds(BuildCloudMesh()) {}

void SkyPass::Draw(const View& view, const Environment& environment, MeshCache& meshes)
{
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    // In a perspective projection these entries are 1 / tan of half the viewing angle, so an entry
    // of 2 gives a spread of 0.5 per unit forward.
    const Vec2 spread = view.isOrthographic ? Vec2(0.5f) : 1.0f / Vec2(view.projection[0][0], view.projection[1][1]);
    const Program& sky = environment.night > 0.0f ? night : day;
    sky.Use();
    sky.Set("screenToDirection",
            Mat4(Vec4(view.right * spread.x, 0), Vec4(view.up * spread.y, 0), Vec4(view.forward, 0), Vec4()));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    if (environment.cloudiness > 0.0f && !view.isOrthographic) {
        cloudProgram.Use();
        cloudProgram.Set("cloudiness", Vec4(environment.cloudiness));
        glDrawElements(GL_TRIANGLES, meshes.Bind(clouds), GL_UNSIGNED_INT, nullptr);
    }
    glDepthMask(GL_TRUE);
}

} // namespace vorrel::gl
