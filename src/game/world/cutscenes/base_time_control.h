#pragma once

#include "kits/timeline/control_track.h"
#include "kits/tween/tweens.h"

namespace vorrel {

/// A tween sequence that a timeline scrubs instead of letting it play.
class BaseTimeControl : public TimeControl {
public:
    void SetTime(double seconds) override
    {
        if (m_Sequence)
            m_Sequence->GoTo(float(seconds));
    }

    /// Builds the sequence. A template calls it once the fields are set.
    virtual void SetupAction() {}

protected:
    /// Undoes and drops the old sequence, and gives an empty one that stands at 0.
    Tween& InitSequence()
    {
        if (m_Sequence) {
            m_Sequence->GoTo(0.0f);
            m_Sequence->Kill();
        }
        m_Sequence = tween::Sequence(*this);
        m_Sequence->GoTo(0.0f);
        return *m_Sequence;
    }

private:
    Ref<Tween> m_Sequence;
};

} // namespace vorrel
