/*
 * Draws a list's meshes in two sorted passes, solid and see-through, and sets program and GL state
 * per material. Each pass ranks the items in view, then gives them to the shared batcher with
 * Prepare as the callback that switches state. Prepare picks a shader variant through ProgramFor
 * and remembers the last program and material in `prepared`, which each pass clears before it
 * draws.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/time/clock.h"

namespace vorrel::gl {
namespace {

/// The solid or the see-through items in view, by rising rank.
template <class Rank>
std::vector<const DrawItem*> Sorted(const DrawList& list, bool seeThrough, Rank rank)
{
    // Each rank is worked out once here, not again in every comparison. The pointers lead into the
    // list, which must stay unchanged while the result is in use.
    std::vector<std::pair<decltype(rank(DrawItem())), const DrawItem*>> ranked;
    for (const DrawItem& item : list.Items()) {
        if (item.isInView && item.IsSeeThrough() == seeThrough)
            ranked.emplace_back(rank(item), &item);
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

    std::vector<const DrawItem*> items;
    for (const auto& entry : ranked)
        items.push_back(entry.second);
    return items;
}

} // namespace

MeshPass::MeshPass(Batcher& sharedBatcher, TextureCache& sharedTextures, bool hasFineShadows)
    : batcher(sharedBatcher), textures(sharedTextures), fineShadows(hasFineShadows)
{
    ProgramFor(Lit); // A broken shader should stop the game at its start.
}

// A ground of 200 by 200 at distance 0 ranks about 283, so it comes after a crate of 3 by 4 at
// distance 50, which ranks 55.
DrawStats MeshPass::DrawSolid(const DrawList& list)
{
    // Counting the size in puts the ground, which is near but behind everything, last.
    const auto rank = [](const DrawItem& item) { return item.distance + Length(Horizontal(item.bounds.Size())); };
    // Other drawing may have changed the program and the GL state since the last pass, and a
    // material may have new values at the same address, so the first item has to set everything
    // again.
    prepared = {};
    return batcher.Draw(Sorted(list, false, rank), {std::bind_front(&MeshPass::Prepare, this)});
}

DrawStats MeshPass::DrawSeeThrough(const DrawList& list)
{
    // False sorts before true, so items that ignore depth come last. Within each group the negated
    // distance puts the farthest first: -30 comes before -5.
    const auto rank = [&](const DrawItem& item) {
        const Vec3 point = item.sortPoint.value_or(item.bounds.Centre());
        return std::pair(item.material->ignoresDepth, -Distance(point, list.GetView().position));
    };
    prepared = {};
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const DrawStats stats =
        batcher.Draw(Sorted(list, true, rank), {std::bind_front(&MeshPass::Prepare, this), Batcher::Order::Strict});
    // Clearing the depth buffer obeys this mask too, so it must not stay off after the pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return stats;
}

const Program& MeshPass::ProgramFor(int features)
{
    if (const auto found = programs.find(features); found != programs.end())
        return found->second;
    std::string defines = fineShadows ? "#define FINE_SHADOWS\n" : "";
    for (auto [feature, name] :
         {std::pair{Skinned, "SKINNED"}, {Lit, "LIT"}, {Textured, "TEXTURED"}, {Spotted, "SPOTTED"}}) {
        if (features & feature)
            defines += fmt::format("#define {}\n", name);
    }
    // A map's nodes stay where they are when others are added, so the reference returned here and
    // the pointer in `prepared` remain valid.
    return programs.try_emplace(features, "mesh", defines).first->second;
}

void MeshPass::Prepare(const DrawItem& item)
{
    const Material& material = *item.material;
    // A negative `firstBone` means no skinning. A skinned, lit and textured item without a spot
    // gives 1 | 2 | 4 = 7.
    const Program& program = ProgramFor((item.firstBone >= 0 ? Skinned : 0) | (material.isLit ? Lit : 0) |
                                        (material.texture ? Textured : 0) | (material.spotRadius > 0.0f ? Spotted : 0));
    if (prepared == std::pair(&program, &material))
        return;
    prepared = {&program, &material};

    program.Use();
    program.Set("materialColor", material.color);
    program.Set("emission", material.emission.WithAlpha(material.glowStrength));
    const bool isAdditive = material.blending == Blending::Additive;
    program.Set("fogShare", Vec4(isAdditive ? 0.0f : 1.0f));
    // The last two factors leave the target's alpha as it was. In the solid pass blending is off
    // and this has no effect.
    glBlendFuncSeparate(GL_SRC_ALPHA, isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    SetEnabled(GL_DEPTH_TEST, !material.ignoresDepth);
    if (material.texture) {
        textures.Bind(material.texture);
        // Keeping just the fraction stops the offset from growing with time and losing precision:
        // a scroll of 0.25 after 10 seconds is 2.5, which becomes 0.5.
        program.Set("uvOffset", Vec4(material.uvOffset + glm::fract(material.uvScroll * Time().Now()), 0.0f, 0.0f));
    }
    if (material.spotRadius > 0.0f) {
        program.Set("spot", Vec4(material.spotPosition, material.spotRadius));
        program.Set("spotColor", material.spotColor);
    }
}

} // namespace vorrel::gl
