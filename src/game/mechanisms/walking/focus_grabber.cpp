/*
 * Hands focus over when `grab` turns on, clearing the flag of any other holder.
 */
#include "game/mechanisms/walking/focus_grabber.h"

namespace vorrel::strida {

void FocusGrabber::OnFrame()
{
    if (grab && !wasGrabbing) {
        if (CURRENT_GRABBER && CURRENT_GRABBER.Get() != this)
            CURRENT_GRABBER->grab = false;
        CURRENT_GRABBER = this;
    }
    wasGrabbing = grab;
}

} // namespace vorrel::strida
