/*
 * Takes an enemy's screen through a list of channels and answers hits with the voice of the
 * current one. The first tick fetches the data and tunes in at random; later ticks move to the
 * next channel whenever the interval has passed. A change shows noise first and sets the new index
 * only after the wait, so a hit during the noise still uses the old channel's voice.
 */
#include "game/world/enemies/special/tv_man.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/world/enemies/tv_man_data.h"

namespace vorrel {

void TVMan::OnCreated()
{
    const int bucket = order;
    EnemyController::OnCreated();
    order = bucket; // Its channels need the tick that other bodies give up.
}

void TVMan::UpdateMe()
{
    // The exchange returns the old value, so this block runs once.
    if (!std::exchange(isInitialized, true)) {
        tVManData = &DataAssetRegistry::TVManData();
        lastChangedTime = Time().Now();
        StartRoutine(ChangeChannel(Change::Random));
        return;
    }
    if (Time().Now() - lastChangedTime > tVManData->TVChangeInterval) {
        // Stamped as the change starts, so the noise counts towards the interval.
        lastChangedTime = Time().Now();
        StartRoutine(ChangeChannel(Change::Next));
    }
}

Routine TVMan::ChangeChannel(Change change)
{
    const int count = int(tVManData->TVManAssets.size());
    // An empty list leaves the screen alone and keeps the remainder below from dividing by zero.
    if (count == 0)
        co_return;
    isShowingNoise = true;
    if (tvMeshRenderer)
        tvMeshRenderer->material = tVManData->TVNoiseMaterial;
    co_await Seconds{tVManData->TVNoiseTime};
    currentTVIndex = change == Change::Random ? Random().Range(0, count) : (currentTVIndex + 1) % count;
    isShowingNoise = false;
    if (tvMeshRenderer)
        tvMeshRenderer->material = tVManData->TVManAssets[std::size_t(currentTVIndex)].TMaterial;
}

void TVMan::GetDamage(float damage)
{
    EnemyController::GetDamage(damage);
    PlayVoice();
}

void TVMan::PlayVoice() const
{
    // Before its first tick it has not tuned in: a hit then is silent.
    if (!tVManData || tVManData->TVManAssets.empty())
        return;
    const auto& channel = tVManData->TVManAssets[std::size_t(currentTVIndex) % tVManData->TVManAssets.size()];
    if (channel.TVoice)
        SoundManager::PlaySound_OneShot_Soft(channel.TVoice);
}

} // namespace vorrel
