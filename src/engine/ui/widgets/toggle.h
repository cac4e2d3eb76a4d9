#pragma once

#include "engine/base/event.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// A switch that each click turns over.
class Toggle : public Widget {
public:
    Ref<SceneObject> mark; ///< Active while it is on.
    Event<bool> changed;

    bool IsOn() const { return mark->IsActiveSelf(); }
    void SetOn(bool isOn) { mark->SetActive(isOn); }

protected:
    void OnClick() override
    {
        SetOn(!IsOn());
        changed(IsOn());
    }
};

} // namespace vorrel
