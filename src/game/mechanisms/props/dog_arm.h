#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace vorrel {

/// A wall of dog arms: every `interval` seconds two of them, drawn at random, punch out with a bark and the rest
/// pull back in. The same arm may be drawn twice, and then it punches alone.
class DogArm : public Component {
public:
    Ref<SceneObject> RightArm; ///< Not used by the wall itself.
    Ref<AudioSource> Wan;      ///< The bark.
    std::vector<Ref<SceneObject>> Arms;
    float interval = 1.0f;  ///< Seconds.
    float punchTime = 0.0f; ///< Seconds in which a drawn arm shoots out to its full length; 0 shows it at once.

    /// How many arms are out now.
    int ShownCount() const;

protected:
    void OnFirstFrame() override;

private:
    Routine Punch();
    void ShowArm(SceneObject& arm, const Vec3& length);

    std::vector<Vec3> lengths; ///< Each arm's local scale at the start: its full length.
};

} // namespace vorrel
