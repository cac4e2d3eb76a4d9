/*
 * Draws once at the start which of several looks an object gets, or whether it shows at all.
 */
#include "game/mechanisms/props/random_variation.h"

#include "engine/scene/world.h"

namespace vorrel {

void ModelSwitcher::OnFirstFrame()
{
    const std::vector<SceneObject*> children = Object().Children();
    if (children.empty())
        return;
    const int shown = Random().Range(0, int(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetActive(int(i) == shown);
}

void RandomSkinnedMesh::OnFirstFrame()
{
    if (Skins.empty())
        return;
    const int shown = Random().Range(0, int(Skins.size()));
    for (const Ref<SkinnedMeshRenderer>& skin : Skins) {
        if (skin)
            skin->Object().SetActive(false);
    }
    // Shown only after all are hidden, so a skin listed twice still ends up visible.
    if (const Ref<SkinnedMeshRenderer>& chosen = Skins[std::size_t(shown)])
        chosen->Object().SetActive(true);
}

void RandomAppearance::OnFirstFrame()
{
    // With percent at 30, draws of 31 to 99 hide it and 0 to 30 keep it.
    const int drawn = Random().Range(0, 100);
    if (percent < float(drawn))
        Object().SetActive(false);
}

} // namespace vorrel
