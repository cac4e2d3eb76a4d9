#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "game/core/controller_manager.h"

#include <map>

namespace vorrel {

/// The choice of whose button pictures to show: the keyboard's or one of the two pads'.
class ControllerDropDown : public Component {
public:
    std::map<CTRLType, Ref<Text>> CTRLTexts; ///< The name of each, in the player's language.

    /// From the list: the player chose.
    void Change(int index);

    /// Shows the choice a frame later, when the names have their words.
    void ChangeCTRL(CTRLType ctrl);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Refresh(CTRLType ctrl);
};

/// A plain list choice: a label and the buttons that unfold below it.
class VDropDown : public Component {
public:
    Ref<Text> label;
    std::vector<std::string> labels;
    Ref<SceneObject> buttonPanrent;

    void Pressed();
    /// An index beyond the labels leaves the label as it is.
    void SetValue(int index);
};

/// An earlier settings row; it does nothing.
class SettingScript : public Component {
public:
    enum class SettingType { Other };

    SettingType settingType = SettingType::Other;
    Ref<SceneObject> toggle;
    Ref<SceneObject> slider;
    /// Named by the design; nothing in the game reads it yet.
    std::vector<Ref<Text>> textList;

    /// Named by the design; nothing in the game calls it yet.
    void Update_Setting() {}
};

} // namespace vorrel
