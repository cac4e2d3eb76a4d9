/*
 * Finds the checker once, on the first frame, and then rewrites the text at every update with one
 * decimal, so 3.14 seconds reads "BGM:3.1".
 */
#include "game/ui/bgm_volume_time_ui.h"

#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "game/player/checkers/venemy_checker.h"

#include <fmt/core.h>

namespace vorrel {

void BGMVolumeTimeUI::OnFirstFrame()
{
    checker = FindFirst<VEnemyChecker>();
    if (!checker)
        RemoveFromObject();
}

void BGMVolumeTimeUI::UpdateMe()
{
    if (checker)
        Object().Get<Text>()->text = fmt::format("BGM:{:.1f}", checker->RemainTime());
}

} // namespace vorrel
