#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {
class Button;
class Text;
} // namespace vorrel

namespace vorrel::strida {

/// A square grid of copies of one walker, for measuring how many the frame can carry. Buttons grow and shrink the grid
/// and step through the models; a line tells the model, the count and the frame rate.
class StridaPerformanceTest : public UpdateFromEx {
public:
    Ref<Button> btnPlus;
    Ref<Button> btnMinus;
    Ref<Button> nextModel;
    Ref<Text> txtInfo;
    std::vector<Template> models;
    int selectedModel = 0;
    Vec3 pos;      ///< Spacing along x and z, and the height of every copy.
    int width = 0; ///< The grid holds width x width copies.
    float deltaTime = 0;
    int count = 0;

    void increase();
    void decrease();
    void onNextModel();
    void reset();
    void UpdateMe() override;

protected:
    void OnEnabled() override;

private:
    bool buttonsBound = false;
};

} // namespace vorrel::strida
