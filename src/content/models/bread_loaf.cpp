#include "content/models/bread_loaf.h"

#include "content/creatures/rig/sculptor.h"

namespace vorrel {
namespace {

constexpr Color crust = Lerp(palette::orange, palette::wood, 0.4f);
constexpr Color crumb = palette::sand;
constexpr Color scoring = palette::cream;

constexpr float spine = 0.24f; ///< Height of the bones above the loaf's bottom.

/// Distances of the joints from the middle along the loaf; the last is the tip.
constexpr std::array<float, 3> joints{0.2f, 0.45f, BreadLoaf::length / 2.0f};

std::string JointName(int side, std::size_t joint)
{
    static const std::array<std::string, 3> nose{"Loaf Front", "Loaf Snout", "Loaf Nose"};
    static const std::array<std::string, 3> heel{"Loaf Back", "Loaf Rump", "Loaf Heel"};
    return side > 0 ? nose.at(joint) : heel.at(joint);
}

Skeleton LoafBones()
{
    Skeleton skeleton;
    skeleton.Add("Loaf", "", {0, spine, 0});
    for (int side : {1, -1}) {
        std::string parent = "Loaf";
        for (std::size_t joint = 0; joint < joints.size(); ++joint) {
            skeleton.Add(JointName(side, joint), parent, {0, spine, float(side) * joints[joint]});
            parent = JointName(side, joint);
        }
    }
    return skeleton;
}

/// The skin at that place along the loaf follows the two joints on either side of it.
Binding BindingAt(const Sculptor& model, float z)
{
    const int side = z < 0.0f ? -1 : 1;
    const float along = std::abs(z);
    std::string inner = "Loaf";
    float innerAt = 0.0f;
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        if (along <= joints[joint] || joint + 1 == joints.size())
            return model.Between(inner, JointName(side, joint), Clamp01(InverseLerp(innerAt, joints[joint], along)));
        inner = JointName(side, joint);
        innerAt = joints[joint];
    }
    return model.On("Loaf");
}

void AddCrust(Sculptor& model)
{
    // Half widths and half heights: it slumps at both ends.
    constexpr std::array<Vec3, 9> profile{{{-0.7f, 0.09f, 0.07f},
                                           {-0.62f, 0.22f, 0.16f},
                                           {-0.47f, 0.3f, 0.22f},
                                           {-0.24f, 0.33f, 0.245f},
                                           {0.0f, 0.34f, 0.25f},
                                           {0.24f, 0.33f, 0.245f},
                                           {0.47f, 0.3f, 0.22f},
                                           {0.62f, 0.22f, 0.16f},
                                           {0.7f, 0.09f, 0.07f}}};
    std::vector<Ring> rings;
    for (const Vec3& band : profile) {
        rings.push_back({{0, band.z * 0.96f, band.x}, {band.y, band.z}, std::nullopt, BindingAt(model, band.x)});
    }
    model.Patterned([](const Vec3&, const Vec3& normal) { return normal.y < -0.55f ? crumb : crust; },
                    [&] { model.Use(crust).Loft(rings, {.sides = 10, .smoothing = 1}); });
}

/// Three slashes across the top, where the crust opened in the oven.
void AddScoring(Sculptor& model)
{
    for (auto [z, top] : {std::pair{-0.32f, 0.485f}, {0.0f, 0.5f}, {0.32f, 0.485f}}) {
        model.Bind(BindingAt(model, z)).Use(scoring);
        model.At({0, top, z}, Euler(0, 40, 0), [&] { model.Ellipsoid({}, {0.045f, 0.022f, 0.22f}, 8); });
    }
}

/// It is still the deer: it looks out of the nose end and keeps the stubs of its antlers.
void AddFace(Sculptor& model)
{
    model.AtBone("Loaf Snout", [&] {
        model.Eyes({0.15f, 0.15f, 0.1f}, {.radius = 0.055f, .outwards = 40.0f, .isStern = false});
        model.Mirrored([&](int) {
            model.Use(palette::antler).Rod({0.09f, 0.19f, -0.02f}, {0.15f, 0.33f, -0.06f}, 0.028f, 0.016f, 5);
            model.Rod({0.13f, 0.28f, -0.05f}, {0.19f, 0.32f, 0.0f}, 0.014f, 0.008f, 4);
        });
    });
}

std::vector<SceneObject*> Chain(SceneObject& model, int side)
{
    std::vector<SceneObject*> chain;
    for (std::size_t joint = 0; joint < joints.size(); ++joint)
        chain.push_back(model.FindChild(JointName(side, joint)));
    return chain;
}

} // namespace

BreadLoaf AddBreadLoaf(SceneObject& model)
{
    static const Skeleton bones = LoafBones();
    static const MeshPtr mesh = [] {
        Sculptor loaf(bones);
        AddCrust(loaf);
        AddScoring(loaf);
        AddFace(loaf);
        return loaf.Skin();
    }();

    auto& skin = model.Add<SkinnedMeshRenderer>();
    skin.bones = bones.Build(model);
    skin.mesh = mesh;
    return {.skin = &skin, .noseChain = Chain(model, 1), .heelChain = Chain(model, -1)};
}

} // namespace vorrel
