/*
 * Creates the template on the first call and returns that same object from then on; the grit sits
 * half an antler's reach up.
 */
#include "content/player/stick_marker.h"

#include "content/creatures/deer.h"
#include "content/player/player_particles.h"

namespace vorrel {

const Template& StickMarker()
{
    static const Template marker("Stick Marker", [](SceneObject& root) {
        SceneObject& grit = root.AddChild("Grit", axis::up * (Deer::antlerReach / 2.0f));
        player::AddGrit(grit);
        grit.SetActive(false);
    });
    return marker;
}

} // namespace vorrel
