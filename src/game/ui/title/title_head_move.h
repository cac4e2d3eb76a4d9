#pragma once

#include "engine/ui/rect_transform.h"
#include "game/ui/menus/selectable_button.h"

namespace vorrel {

/// Eases a head in the title's backdrop toward the point under the menu cursor, `z` metres in front of the camera.
class TitleHeadMove : public Component {
public:
    float z = 2.0f;            ///< Metres in front of the camera.
    float x = 0.0f;            ///< Added to the cursor's horizontal position, in pixels.
    float m_speed = 5.0f;      ///< How quickly it closes the gap, per second.
    Ref<RectTransform> cursor; ///< Optional; without one the mouse and the chosen menu button lead.

protected:
    void OnFrame() override;

private:
    Vec2 Pointed();

    Vec3 m_velocity;
    Vec2 lastPointed;
    Ref<const SelectableButton> lastChosen;
};

} // namespace vorrel
