/*
 * Maps each enemy type to the function that builds it, and to one for its dead body where it has
 * one. Both lookups search the same table by type and wrap the function they find in a named
 * template, while registration walks the whole table. A new kind therefore needs just one row here
 * to be found and registered.
 */
#include "content/enemies/enemy_templates.h"

#include "content/enemies/armed_police.h"
#include "content/enemies/civilians.h"
#include "content/enemies/future_deer.h"
#include "content/enemies/future_police.h"
#include "content/enemies/giants.h"
#include "content/enemies/police.h"
#include "content/enemies/space_enemies.h"
#include "content/enemies/special_enemies.h"
#include "engine/base/enum_names.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

/// The armed police wear the future's colours in the future.
void BuildArmedPandaCar(SceneObject& root)
{
    // The era is read whenever the builder runs, so one row of the constant table serves both
    // looks.
    EraManager::CurrentEra() == EraType::Future ? BuildFuturePandaCar(root) : BuildGunPandaCar(root);
}

void BuildArmedRabbit(SceneObject& root)
{
    EraManager::CurrentEra() == EraType::Future ? BuildFutureRabbit(root) : BuildGunRabbit(root);
}

// One row of the table. A null `buildDeadBody` means that the kind has no separate body.
struct Kind {
    EnemyType type;
    void (*build)(SceneObject&);
    void (*buildDeadBody)(SceneObject&) = nullptr;
};

// Rows are found by type, so their order doesn't matter to a lookup, but of two rows with one type
// just the first would be found. Both panda cars share a wreck.
constexpr std::array kinds{
    Kind{EnemyType::Sheep, BuildSheep},
    Kind{EnemyType::Car_Panda, BuildPandaCar, BuildPandaCarWreck},
    Kind{EnemyType::Rabbit, BuildRabbit},
    Kind{EnemyType::Car_Panda_2, BuildArmedPandaCar, BuildPandaCarWreck},
    Kind{EnemyType::Rabbit_2, BuildArmedRabbit},
    Kind{EnemyType::Horse, BuildHorse},
    Kind{EnemyType::Zebra, BuildZebra},
    Kind{EnemyType::Cow_Big, BuildBigCow},
    Kind{EnemyType::Elephant, BuildElephant},
    Kind{EnemyType::Dunkleosteus, BuildDunkleosteus},
    Kind{EnemyType::Eel, BuildEel},
    Kind{EnemyType::BigSaru, BuildBigSaru},
    Kind{EnemyType::CivilMale, BuildCivilMale},
    Kind{EnemyType::CivilFemale, BuildCivilFemale},
    Kind{EnemyType::Cow_Big_Future, BuildFutureBigCow},
    Kind{EnemyType::Horse_Big, BuildBigHorse},
    Kind{EnemyType::TVMAN, BuildTVMan},
    Kind{EnemyType::SheepMuscle, BuildSheepMuscle},
    Kind{EnemyType::Koala_Big, BuildBigKoala},
    Kind{EnemyType::Koala_Big_Future, BuildFutureKoala},
    Kind{EnemyType::Koala_Big_Future_Mini, BuildFutureKoalaMini},
    Kind{EnemyType::Deer_Future, BuildFutureDeer},
    Kind{EnemyType::You_Sheep, BuildSpaceSheep},
    Kind{EnemyType::You_Sheep_Muscle, BuildSpaceMuscleSheep},
    Kind{EnemyType::You_Bear, BuildSpaceBear},
    Kind{EnemyType::You_Walker, BuildSpaceWalker},
    Kind{EnemyType::You_Koala, BuildSpaceKoala},
    Kind{EnemyType::You_Saru, BuildSpaceMonkey},
    Kind{EnemyType::You_Deer_Future, BuildSpaceFutureDeer},
    Kind{EnemyType::You_Dog, BuildSpaceDog},
};

} // namespace

Template EnemyTemplate(EnemyType type)
{
    const auto kind = std::ranges::find(kinds, type, &Kind::type);
    // The name here is the bare enum name; the "Enemies/" prefix belongs to the catalog alone.
    return kind == kinds.end() ? Template() : Template(std::string(EnumName(type)), kind->build);
}

Template DeadBodyTemplate(EnemyType type)
{
    const auto kind = std::ranges::find(kinds, type, &Kind::type);
    // The end check must come first, since the second test reads the row. `Sheep` has a row but no
    // body builder, so it too comes back empty.
    if (kind == kinds.end() || !kind->buildDeadBody)
        return {};
    return {fmt::format("{} Body", EnumName(type)), kind->buildDeadBody};
}

void RegisterEnemyTemplates(Catalog& catalog)
{
    // Dead bodies are not entered; they are reached through `DeadBodyTemplate`.
    for (const Kind& kind : kinds)
        catalog.AddTemplate(fmt::format("Enemies/{}", EnumName(kind.type)), kind.build);
}

} // namespace vorrel
