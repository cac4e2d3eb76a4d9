/*
 * Solves a temporary elbow between the first two children and draws its three segments, a small
 * circle at each child and a large circle for each radius. Nothing is kept between calls, so a
 * moved child or changed radius shows at the next draw.
 */
#include "game/mechanisms/walking/watch_elbows.h"

#include "engine/scene/scene_object.h"
#include "game/mechanisms/walking/engine_editor_utils.h"
#include "game/mechanisms/walking/junctions.h"

namespace vorrel::strida {
namespace {

constexpr Color limbColor{1, 1, 1};
constexpr Color circleColor{0.5f, 0.5f, 0.5f};

/// Circles lie in the plane whose normal is up.
const Quat flat = Euler(90, 0, 0);

} // namespace

void WatchElbows::drawGizmos() const
{
    const auto& children = Object().Children();
    if (children.size() < 2 || !EngineEditorUtils::isShowing())
        return;
    JunctionElbow3 elbow;
    elbow.basisAbs = NewPV(children[0]->Position());
    elbow.targetAbs = NewPV(children[1]->Position());
    elbow.normalAbs = NewPV(axis::up);
    elbow.radius1 = radius1;
    // The solver gets half the field's value, so the default 5 becomes 2.5, and the middle circle
    // below is drawn at that halved size.
    elbow.radius2 = radius2 / 2;
    elbow.radius3 = radius3;
    // Must precede the drawing, which reads the joints and the middle circle's centre from the
    // solved elbow.
    elbow.tick(0);

    EngineEditorUtils::color = limbColor;
    EngineEditorUtils::line(elbow.basisAbs->v, elbow.smthng1);
    EngineEditorUtils::line(elbow.smthng1, elbow.smthng2);
    EngineEditorUtils::line(elbow.smthng2, elbow.targetAbs->v);
    for (const SceneObject* child : children)
        EngineEditorUtils::circle3d(child->Position(), flat, 20, 0.5f, 0.5f);
    EngineEditorUtils::color = circleColor;
    EngineEditorUtils::circle3d(elbow.basisAbs->v, flat, 50, elbow.radius1, elbow.radius1);
    EngineEditorUtils::circle3d(elbow.targetAbs->v, flat, 50, elbow.radius3, elbow.radius3);
    EngineEditorUtils::circle3d(elbow.midCirclePos, flat, 50, elbow.radius2, elbow.radius2);
}

} // namespace vorrel::strida
