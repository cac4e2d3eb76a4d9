/*
 * Runs a camera's screen shader over the kept picture and its depth by drawing one triangle that
 * has no vertex data. Programs are made on first use and kept by shader name.
 */
#include "engine/render/gl/effect_pass.h"

namespace vorrel::gl {

void EffectPass::Draw(const Camera& camera, GLuint color, GLuint depth, const glm::ivec2& window)
{
    // The camera must have a screen effect by now; nothing here checks for it.
    const ScreenMaterial& material = *camera.screenEffect;
    const Program& program = Find(material.Shader());
    program.Use();
    for (const auto& [name, value] : material.Floats())
        program.Set(name.c_str(), value);
    program.Set("depthRange", Vec4(camera.nearPlane, camera.farPlane, camera.isOrthographic ? 1.0f : 0.0f, 0.0f));
    program.Set("screenSize", Vec4(float(window.x), float(window.y), 0.0f, 0.0f));

    glViewport(0, 0, window.x, window.y);
    // These stay off afterwards, so whatever draws next must set the state it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    BindTexture(Unit::Picture, color);
    BindTexture(Unit::SceneDepth, depth);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unbound so that neither texture is still set for sampling when the scene is next drawn into
    // it.
    BindTexture(Unit::SceneDepth, 0);
    BindTexture(Unit::Picture, 0);
}

const Program& EffectPass::Find(const std::string& shader)
{
    std::unique_ptr<Program>& program = programs[shader];
    // If making the program throws, the slot stays null and the next call tries again.
    if (!program)
        program = std::make_unique<Program>(shader);
    return *program;
}

} // namespace vorrel::gl
