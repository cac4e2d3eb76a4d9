#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widgets/slider.h"

#include <string>

namespace vorrel {

/// A model viewer: the slider turns the model round, the viewer's buttons play its moves, and Escape closes the
/// program. It quits rather than going back, so it belongs only in the viewer's own scene.
class Showcase : public Component {
public:
    Ref<Animator> animator;
    Ref<Slider> rotator; ///< 0..1, a full turn.
    std::string lastPlayed;

    /// Sets the trigger `name` after ending the loops; the same move twice in a row, with no loop between, is ignored.
    void PlayAnimation(const std::string& name);

    /// Ends the other loop and sets the bool `name`.
    void PlayLoop(const std::string& name);

protected:
    void OnFrame() override;
};

} // namespace vorrel
