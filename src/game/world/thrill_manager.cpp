/*
 * Turns havoc into thrill and thrill into disaster levels. The first frame loads the current era's
 * thresholds, then applies the starting level and draws the bar from them. Each accepted gain
 * punches the letter and adds to a total that level changes leave alone; when the total reaches
 * the current threshold, the level rises before the bar is redrawn. Applying a level also drives
 * the cut-scenes, the clock and the saved flags.
 */
#include "game/world/thrill_manager.h"

#include "engine/storage/user_data.h"
#include "engine/ui/image.h"
#include "game/core/data_asset_registry.h"
#include "game/core/save_key_utility.h"
#include "game/core/table_row.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_data.h"
#include "game/world/time_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float thrillOfAnything = 0.3f;
constexpr float punchSize = 0.7f;
constexpr float punchSeconds = 0.1f;

/// The front layer of the letter trails the second by this part, which shows as a bright edge.
constexpr float fillSliver = 0.05f;

} // namespace

void ThrillManager::OnFirstFrame()
{
    NecessaryThrill.clear();
    for (const EnemySpawn& level : DataAssetRegistry::EnemyData().SpawnListOf(EraManager::CurrentEra()))
        NecessaryThrill.push_back(level.NecessaryThrill);
    SetDisasterLV(CurrentDisasterLV);
    ThirillBarUpdate();
}

void ThrillManager::AddThrillFor(float durability)
{
    // The flat part makes even a durability of 0 count; a durability of 2 adds 2.3.
    if (ThrillManager* meter = Instance())
        meter->AddThrill(durability + thrillOfAnything);
}

void ThrillManager::AddThrill(float addThrill)
{
    // Gains refused here are lost, not stored, so the total stands still at the top level, in the
    // tutorial and while dead.
    if (CurrentDisasterLV == maxLevel || TutorialManager::IsPlayingTutorial() ||
        VorrelManager::StateEquals(VSTATE::Dead))
        return;
    PunchLetter();
    CurrentThrill += addThrill;
    if (DisasterLVUpCheck())
        DisasterLVUp();
    ThirillBarUpdate();
}

void ThrillManager::PunchLetter()
{
    if (!DisasterLVImage_Back)
        return;
    SceneObject& letter = DisasterLVImage_Back->Object();
    Tween::KillAllOf(letter, true); // Or many gains in one frame would punch from each other's size.
    tween::PunchScale(letter, Vec3(punchSize), punchSeconds, 1, 0.0f).OnComplete([&letter] {
        letter.SetLocalScale(Vec3(1.0f));
    });
}

bool ThrillManager::DisasterLVUpCheck() const
{
    const float* threshold = RowOf(NecessaryThrill, CurrentDisasterLV);
    return threshold && CurrentThrill >= *threshold && CurrentDisasterLV < maxLevel;
}

void ThrillManager::DisasterLVUp()
{
    int reached = 0;
    // The last row is left out, so the result stays a valid row. With thresholds 10, 30 and 60, a
    // total of 35 passes the first two and gives 2; a total of 70 still gives 2.
    for (int level = 0; level + 1 < std::ssize(NecessaryThrill); ++level) {
        if (CurrentThrill >= NecessaryThrill[level])
            reached = level + 1;
    }
    if (DisasterLevel(reached) > CurrentDisasterLV) // Not so at the end of a table that stops short of maxLevel.
        SetDisasterLV(std::min(DisasterLevel(reached), maxLevel));
}

void ThrillManager::SetDisasterLV(DisasterLevel level)
{
    SetDisasterLVOnly(level);
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(level);
}

void ThrillManager::SetDisasterLVOnly(DisasterLevel level)
{
    const bool isPresent = EraManager::CurrentEra() == EraType::Normal;
    CurrentDisasterLV = level;
    SetLVSprite(level);
    // Only the Normal era moves the clock and saves the top level as reached; the flag for B is
    // saved in any era.
    if (isPresent)
        SetTime(level);
    if (level == DisasterLevel::B)
        SaveKeyUtility::SetIsReachedLV_B(true);
    if (level == maxLevel && isPresent)
        SaveStore().Save(SaveKeyUtility::ReachedLV_A, true);
}

void ThrillManager::SetLVSprite(DisasterLevel level)
{
    const TexturePtr* letter = RowOf(AlphabetSprites, level);
    for (const Ref<Image>& image : {DisasterLVImage_Front, DisasterLVImage_Front2, DisasterLVImage_Back}) {
        if (image && letter)
            image->sprite = *letter;
    }
}

void ThrillManager::SetTime(DisasterLevel level)
{
    if (const EnemySpawn* row = RowOf(DataAssetRegistry::EnemyData().EnemySpawnList, level))
        TimeManager::ChangeTime(row->Hour, 0);
}

void ThrillManager::ThirillBarUpdate()
{
    const float* next = RowOf(NecessaryThrill, CurrentDisasterLV);
    const float* last = RowOf(NecessaryThrill, int(CurrentDisasterLV) - 1);
    const float from = last ? *last : 0.0f;
    if (!next || *next == from || !DisasterLVImage_Front || !DisasterLVImage_Front2)
        return;
    // The total carries over between levels, so the previous threshold is subtracted first.
    // Between 10 and 30, a total of 15 fills 0.25 of the second layer and 0.20 of the front one.
    const float fill = (CurrentThrill - from) / (*next - from);
    DisasterLVImage_Front->fillAmount = Clamp01(fill - fillSliver);
    DisasterLVImage_Front2->fillAmount = Clamp01(fill);
}

} // namespace vorrel
