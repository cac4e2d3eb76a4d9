#pragma once

#include "engine/ui/image.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A row of tabs that shows one panel at a time; the stick or the arrows step left and right, round the ends.
class MenuBar : public UpdateFromEx {
public:
    Color color_Normal;
    Color color_Selected;
    std::vector<Ref<Image>> Buttons;         ///< The tabs.
    std::vector<Ref<Image>> ButtonsChildren; ///< One picture inside each tab.
    std::vector<Ref<SceneObject>> Panels;    ///< One for each tab.

    /// A tab that is not in the row does nothing.
    void Selected(const Image& tab);
    int CurrentIndex() const { return currentIndex; }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    int currentIndex = 0;
};

} // namespace vorrel
