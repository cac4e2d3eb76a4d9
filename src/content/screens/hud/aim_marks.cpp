/*
 * Builds the marks at the middle of the HUD canvas and hands them to the UIManager, which drives
 * them from then on. AddBeamChargeRing is a separate step that hangs its ring on the target mark,
 * so AddAimMarks must have run on the same Hud before it.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"

namespace vorrel::ui {
namespace {

constexpr int missileMarkCount = 12;

Image& AddMark(SceneObject& parent, std::string name, float size, TexturePtr sprite, const Color& color = {})
{
    return AddImage(parent, std::move(name), At(anchor::centre, {}, Vec2(size)), std::move(sprite), color);
}

} // namespace

void AddAimMarks(SceneObject& canvas, Hud& hud)
{
    UIManager& manager = *hud.manager;
    manager.ShotAimDot = AddMark(canvas, "Aim Dot", 14, icons::AimDot());
    manager.ShotTargetImage = AddMark(canvas, "Target Mark", 60, icons::TargetOff());

    manager.TargetRobo = AddMark(canvas, "Robot Sight", 96, icons::Sight(), palette::cyan).Object().Add<UIAnimation>();
    manager.TargetRobo->scaleChange = true;

    manager.MissileTargetParent = AddBox(canvas, "Missile Targets");
    // All twelve share one name and one place, and the manager gets just their parent, so they can
    // be told apart by their order as children alone.
    for (int i = 0; i < missileMarkCount; ++i)
        AddMark(*manager.MissileTargetParent, "Missile Target", 56, icons::Sight(), palette::red);

    manager.UnequipTimer = AddMark(canvas, "Unequip Timer", 84, icons::Ring(), palette::accent);
    manager.UnequipTimer->fillMethod = FillMethod::Clockwise;
    // An empty fill leaves the ring enabled but unseen until the amount is raised.
    manager.UnequipTimer->fillAmount = 0.0f;
}

} // namespace vorrel::ui

namespace vorrel {

void AddBeamChargeRing(const Hud& hud)
{
    UIManager& manager = *hud.manager;
    // On the aim mark, so that it goes where the mark goes.
    manager.BeamChargeRing = ui::AddMark(manager.ShotTargetImage->Object(), "Beam Charge", 88, icons::Ring());
    manager.BeamChargeRing->fillMethod = FillMethod::Clockwise;
    manager.BeamChargeRing->SetEnabled(false);
}

} // namespace vorrel
