#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/update_from_ex.h"

#include <map>

/// Small helpers that sit on interface elements.
namespace vorrel {

/// Shows the window's size and the screen's, for a developer checking a layout.
class ScreenSizeUIText : public UpdateFromEx {
public:
    void UpdateMe() override;

private:
    Ref<Text> _TEXT;
};

/// Tints the image on its object with one of the interface's three signal colours.
class ImageColorChanger : public Component {
public:
    enum class ColorType { Red, Green, Blue };

    ColorType colorType = ColorType::Red;
    std::map<ColorType, std::string> ColorDictionary{
        {ColorType::Red, "#DF524C"}, {ColorType::Green, "#92C751"}, {ColorType::Blue, "#5599EA"}};

    /// A colour text that does not read as #RRGGBB changes nothing.
    void OnChangedColor();
};

/// Writes a slider's value, to two decimals, into the text on its object.
class SliderValueToText : public Component {
public:
    /// Named by the design; nothing in the game calls it yet.
    void SetText(const Slider& slider);

protected:
    void OnCreated() override { text = Object().GetInChildren<Text>(); }

private:
    Ref<Text> text;
};

/// Steps the text of a button through a list of names at each press.
class ChangeButtonText : public Component {
public:
    std::vector<std::string> AnimationNames;
    int ValuetoGet = 0;
    std::string AnimationSelected;

    /// Named by the design; nothing in the game calls it yet.
    void ChangeText();

protected:
    void OnFirstFrame() override;
};

/// A switch, and a key, that turn a particle system's emission on and off.
class EffectButtonLoop : public Component {
public:
    std::string button; ///< A key by SDL's name, such as "Space"; empty for none.
    Ref<Toggle> myToggle;
    Ref<ParticleSystem> ps;

    void offOnButton();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// A developer's slider for the game's time scale, from 0.02 to 1, at the top left of the screen.
class RainGUI : public Component {
public:
    float currentTime = 1.0f;

protected:
    void OnFirstFrame() override;

private:
    Ref<Slider> slider;
};

/// A designer's note on an object.
class Memo : public Component {
public:
    std::string test;
};

// Markers that tools look for; they do nothing in the game.
class TransformLocker : public Component {};
class GizmoVisualizer : public Component {};

} // namespace vorrel
