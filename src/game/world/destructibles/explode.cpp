/*
 * Prepares the owner's options and plays the crash at the target's position before the cut itself;
 * owner and target may be the same object.
 */
#include "game/world/destructibles/explode.h"

#include "game/audio/sound_manager.h"
#include "kits/fracture/exploder.h"

namespace vorrel {

void Explode(SceneObject& owner, SceneObject& target)
{
    constexpr float pitchSpread = 20.0f;
    owner.GetOrAdd<ExploderOption>().crossSectionUv = Vec4(1.0f);
    SoundManager::PlaySound_PitchRandom(SoundIndex::Fragment, pitchSpread, target.Position());
    World::Get<Exploder>().Explode(target);
}

} // namespace vorrel
