#pragma once

#include "engine/scene/catalog.h"
#include "game/ui/credits/credit_scroller2.h"

namespace vorrel {

/// The credits roll: the game, the libraries and the fonts that it is made with.
SceneDefinition CreditsScene();

/// An end button of a credits roll: its words, and the scene that it loads.
struct CreditsChoice {
    const char* phrase;
    const char* scene;
};

/// The roll of names, in the middle of the canvas, with a button for each choice and one that speeds it up. The roll
/// waits for its StartCredit outside the scene "Credits".
CreditScroller2& AddCreditsRoll(SceneObject& canvas, const std::vector<CreditsChoice>& choices);

} // namespace vorrel
