#pragma once

#include <map>
#include <memory>
#include <string>

namespace vorrel {

/// Draws a camera's finished picture once more, through the shaders "shaders/NAME.vert" and "shaders/NAME.frag", onto
/// the screen. They read the picture as `picture` and its depth as `sceneDepth`, and each named value as a float
/// uniform of that name. Shared by pointer like a Material: a change shows in the next frame.
class ScreenMaterial {
public:
    explicit ScreenMaterial(std::string shaderName) : shader(std::move(shaderName)) {}

    const std::string& Shader() const { return shader; }

    void SetFloat(const std::string& name, float value) { values[name] = value; }
    /// 0 when it was never set.
    float GetFloat(const std::string& name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? 0.0f : found->second;
    }
    const std::map<std::string, float>& Floats() const { return values; }

private:
    std::string shader;
    std::map<std::string, float> values;
};

using ScreenMaterialPtr = std::shared_ptr<ScreenMaterial>;

} // namespace vorrel
