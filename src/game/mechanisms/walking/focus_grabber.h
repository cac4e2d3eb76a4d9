#pragma once

#include "engine/scene/component.h"

namespace vorrel::strida {

/// Which of the controllers and guns on screen takes input. Turning `grab` on takes focus from the one that holds it.
class FocusGrabber : public Component {
public:
    static inline Ref<FocusGrabber> CURRENT_GRABBER;

    bool grab = false;
    bool wasGrabbing = false;

protected:
    void OnFrame() override;
};

} // namespace vorrel::strida
