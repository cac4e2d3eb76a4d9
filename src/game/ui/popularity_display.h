#pragma once

#include "engine/ui/text.h"
#include "game/core/update_from_ex.h"
#include "game/world/npc/npc_type.h"

namespace vorrel {

/// Shows, for a few seconds after each change of the town's opinion, which kind it was about and where that kind
/// stands now, such as "People: Good".
class PopularityDisplay : public UpdateFromEx {
public:
    static constexpr float showSeconds = 5.0f; ///< Game seconds after the last change.

    Ref<SceneObject> panel; ///< Shown while there is news; a child of this object.
    Ref<Text> value;

    void Show(NPCType kind);

    void UpdateMe() override;

private:
    bool isListening = false;
    float hideAt = 0.0f;
};

} // namespace vorrel
