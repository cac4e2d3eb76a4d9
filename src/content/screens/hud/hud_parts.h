#pragma once

#include "content/screens/hud/hud.h"

/// The pieces that AddHud puts together. Each registers what it makes in the Hud or its manager.
namespace vorrel::ui {

void AddDisasterLetter(SceneObject& canvas, Hud& hud);
void AddPlayerHealth(SceneObject& canvas, Hud& hud);
void AddMoneyCounter(SceneObject& canvas);
void AddEnemyCount(SceneObject& canvas);
/// What the town thinks of a kind of character, for a moment after each change.
void AddPopularity(SceneObject& canvas);
/// The frame rate and the music's quiet timer, with the developer switch on.
void AddDeveloperReadOuts(SceneObject& canvas);
void AddMapAndClock(SceneObject& canvas, Hud& hud);
void AddAimMarks(SceneObject& canvas, Hud& hud);
/// The special bike's jump button and the flying car's up and down button, shown only while they work. Off a phone.
void AddRideButtons(SceneObject& canvas, Hud& hud);
/// The same, from the bottom right corner of the parent, for the touch controls to make pressable.
void AddRideButtonsAt(SceneObject& parent, Hud& hud, const Vec2& jump, const Vec2& upDown);
void AddBossBar(SceneObject& canvas);
void AddNotices(SceneObject& canvas, Hud& hud);
void AddZonePrompts(SceneObject& canvas, Hud& hud);
void AddGetUpPrompt(SceneObject& canvas);

/// What the human form does with food for the animals and with people trapped by a fire, while they are in reach.
void AddCarryPrompts(SceneObject& canvas);
/// How to leave the bread and how to climb up a ledge, each shown once, where the Get up prompt stands.
void AddFirstTimeHints(SceneObject& canvas);
void AddExtinctionDisplay(SceneObject& canvas, Hud& hud);
void AddDeathPanel(SceneObject& canvas, Hud& hud);
void AddEnemyEditor(SceneObject& canvas, Hud& hud);
void AddPauseMenu(SceneObject& canvas, Hud& hud);
void AddTutorialPanel(SceneObject& canvas, Hud& hud);

/// Only on a phone.
void AddTouchControls(SceneObject& canvas, Hud& hud);

/// The bars and damage numbers that float over the world, on a canvas of their own.
void AddFloatingBars(SceneObject& canvas);

} // namespace vorrel::ui
