#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// Components that pass the moments of an object's life, or a button's press, on to wiring in the scene.
namespace vorrel {

class EventScript : public Component {
public:
    Event<> event_Created;
    Event<> event_Started;
    Event<> event_Enabled; ///< Each time.

protected:
    void OnCreated() override { event_Created(); }
    void OnFirstFrame() override { event_Started(); }
    void OnEnabled() override { event_Enabled(); }
};

/// Loads a scene straight away, without the loading screen: for the few places that are light enough.
class changeScene : public Component {
public:
    std::string sceneName;

    /// An empty or unknown name does nothing.
    void button();
};

} // namespace vorrel
