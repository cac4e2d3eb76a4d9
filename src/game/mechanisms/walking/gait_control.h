#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel::strida {

class MoveControl1;
class StridaStepper5;

/// Gait presets for a walker, chosen by the digit keys 1 to 5 or by buttons, one child of `panelWithButtons` each;
/// the chosen button turns green.
class GaitControl : public UpdateFromEx {
public:
    Ref<SceneObject> panelWithButtons;
    Ref<StridaStepper5> bti;
    Ref<MoveControl1> mc;

    /// Applies preset i and highlights button i.
    void selectButton(int i);

    static void resetGait(MoveControl1& walker);
    static void initBoxer(MoveControl1& walker);
    static void initAgile(MoveControl1& walker);
    static void initConfident(MoveControl1& walker);
    static void initHeavy(MoveControl1& walker);
    static void initWounded(MoveControl1& walker);
    static void initHeavyRun(MoveControl1& walker);

    void UpdateMe() override;
};

} // namespace vorrel::strida
