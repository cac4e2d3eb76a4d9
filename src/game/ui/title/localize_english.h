#pragma once

#include "engine/base/event.h"
#include "engine/ui/widgets/dropdown.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// The language choice of the title and settings screens: it switches the interface's language at once, saves it, and
/// shows the logo drawn for that script. Shown again, it follows a language chosen elsewhere in the meantime.
class LocalizeEnglish : public Component {
public:
    Ref<Dropdown> dropdown; ///< Optional.
    Ref<SceneObject> logo_Normal;
    Ref<SceneObject> logo_C_Tra;
    Ref<SceneObject> logo_C_Sim;

    /// An index outside the language list is ignored.
    void SetLanguage(int index);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    /// The choice and the logo for the language, which is already the interface's.
    void ShowLanguage(int index);

    bool hasStarted = false;
};

/// Developer keys: 1 and 2 call whatever is wired to them, usually English and Japanese.
class LocalizeCommand : public UpdateFromEx {
public:
    Event<> Localize_English;
    Event<> Localize_Japanese;

    void UpdateMe() override;
};

} // namespace vorrel
