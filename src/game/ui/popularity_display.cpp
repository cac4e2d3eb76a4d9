/*
 * Subscribes to the rating manager's changes, writes each one into the panel and hides the panel
 * when its time is up.
 */
#include "game/ui/popularity_display.h"

#include "engine/base/enum_names.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "game/world/npc/popular_rating_manager.h"

#include <fmt/core.h>

namespace vorrel {

void PopularityDisplay::Show(NPCType kind)
{
    PopularRatingManager* rating = PopularRatingManager::Instance();
    if (!rating || !value || !panel)
        return;
    // Phrase keys are built from the enum names, so renaming a value of either enum also changes
    // the key looked up.
    value->text = fmt::format("{}: {}", Phrase(fmt::format("npc.{}", EnumName(kind))),
                              Phrase(fmt::format("rank.{}", EnumName(rating->Rank(kind)))));
    panel->SetActive(true);
    // A further change moves the deadline on, so the panel stays up through a run of news.
    hideAt = Time().Now() + showSeconds;
}

void PopularityDisplay::UpdateMe()
{
    // The town's managers come after the interface in a scene.
    if (!isListening) {
        // Tried each frame until the manager exists; the flag then prevents a second subscription.
        if (PopularRatingManager* rating = PopularRatingManager::Instance()) {
            rating->changed.Add(*this, &PopularityDisplay::Show);
            isListening = true;
        }
    }
    if (panel && panel->IsActiveSelf() && Time().Now() >= hideAt)
        panel->SetActive(false);
}

} // namespace vorrel
