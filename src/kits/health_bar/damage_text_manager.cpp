#include "kits/health_bar/damage_text_manager.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kits/health_bar/screen_follower.h"
#include "kits/tween/tweens.h"

#include <limits>

namespace vorrel {
namespace {

/// Texts drift sideways by these parts of their rise, by the lane that they start in.
constexpr std::array drifts{0.0f, 0.45f, -0.45f, 0.9f, -0.9f};
constexpr int rows = 6; ///< Steps up, each a line high, that a new text may start at to stay clear of the others.
constexpr float poppedScale = 1.6f;
constexpr float popPart = 0.2f; ///< Of the lifetime.
constexpr float fadePart = 0.3f;
constexpr float digitWidth = 0.62f;               ///< Of the font size, about the width of a figure in a bold face.
constexpr float clearance = 1.15f;                ///< The room that a text keeps about it, as a part of its size.
constexpr std::array riseParts{1.0f, 1.3f, 0.8f}; ///< Of `rise`, in turn, so that neighbours part.
constexpr std::array pathSamples{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}; ///< Parts of a lifetime at which paths are compared.

/// The space that a text's words take up, in canvas units: a line of figures.
Vec2 Footprint(const Text& label)
{
    const float glyphs = float(std::max<std::size_t>(label.Shown().size(), 1));
    return Vec2(glyphs * digitWidth, 1.0f) * label.fontSize * clearance;
}

bool Overlaps(const Vec2& centre, const Vec2& size, const Vec2& otherCentre, const Vec2& otherSize)
{
    const Vec2 apart = glm::abs(centre - otherCentre);
    return apart.x < (size.x + otherSize.x) / 2.0f && apart.y < (size.y + otherSize.y) / 2.0f;
}

/// Canvas units, +y up, to pixels, +y down.
Vec2 ToPixels(const Vec2& units, float pixelsPerUnit)
{
    return Vec2(units.x, -units.y) * pixelsPerUnit;
}

} // namespace

DamageTextManager::Start DamageTextManager::FreeStart(const Vec3& point, const Text& label, float height) const
{
    const int lanes = int(drifts.size());
    const int turn = addedCount % lanes;
    const auto moveOf = [this, height](int lane) { return Vec2(drifts[std::size_t(lane)], height) * rise; };
    const Camera* camera = Camera::Main();
    const float pixelsPerUnit = glm::length(ScreenRectOf(Object()).xAxis);
    if (!camera || pixelsPerUnit <= 0.0f)
        return {{}, turn, {}, ToPixels(moveOf(turn), pixelsPerUnit)};

    // Where each other text stands now and how far it has still to go, in pixels, with the room it takes. One added in
    // this frame has not been put over its point yet, so it counts from where it will start.
    struct Path {
        Vec2 now;
        Vec2 move;
        float progress;
        Vec2 size;
    };
    std::vector<Path> paths;
    for (const Shown& other : shown) {
        const Text* words = other.root ? other.root->GetInChildren<Text>(Inactive::Include) : nullptr;
        if (!words)
            continue;
        const float progress = std::clamp((Time().Now() - other.bornAt) / lifetime, 0.0f, 1.0f);
        const Vec2 size = Footprint(*words) * pixelsPerUnit;
        if (other.frame == Time().Frame())
            paths.push_back({other.startPixels, other.movePixels, progress, size});
        else
            paths.push_back({ScreenRectOf(words->Object()).Centre(), other.movePixels, progress, size});
    }

    // The follower puts its pivot on the point; the words stand where they do from that pivot.
    const SceneObject& root = *label.Object().Parent();
    const ScreenRect rootRect = ScreenRectOf(root);
    const Vec2 pivot = rootRect.ToPixels(root.Get<RectTransform>()->pivot * rootRect.size);
    const ScreenFollower* follower = root.Get<ScreenFollower>();
    const Vec3 above = point + (follower ? follower->worldOffset : Vec3());
    const Vec2 base = Vec2(camera->WorldToScreen(above)) + ScreenRectOf(label.Object()).Centre() - pivot;
    const Vec2 size = Footprint(label) * pixelsPerUnit;
    const Vec2 step = Footprint(label);
    // How often a rise from there would cover another text's, compared at the same moments: the start counts most,
    // since a heap is worst where the numbers pop up.
    const auto crossings = [&](const Vec2& start, const Vec2& move) {
        int count = 0;
        for (const float part : pathSamples) {
            const Vec2 here = start + move * part;
            const Vec2 room = part < popPart ? size * poppedScale : size;
            for (const Path& other : paths) {
                const float later = std::min(other.progress + part, 1.0f);
                if (other.progress < 1.0f &&
                    Overlaps(here, room, other.now + other.move * (later - other.progress), other.size))
                    count += part < popPart ? int(pathSamples.size()) : 1;
            }
        }
        return count;
    };
    // The first clear spot, or else the least crowded.
    Start best{{}, turn, base, ToPixels(moveOf(turn), pixelsPerUnit)};
    int fewest = std::numeric_limits<int>::max();
    for (int row = 0; row < rows; ++row) {
        for (int k = 0; k < lanes; ++k) {
            const int lane = (turn + k) % lanes;
            const Vec2 offset{drifts[std::size_t(lane)] / drifts[1] * step.x, float(row) * step.y};
            const Vec2 start = base + ToPixels(offset, pixelsPerUnit);
            const Vec2 move = ToPixels(moveOf(lane), pixelsPerUnit);
            const int count = crossings(start, move);
            if (count < fewest) {
                fewest = count;
                best = {offset, lane, start, move};
            }
            if (count == 0)
                return best;
        }
    }
    return best;
}

void DamageTextManager::Add(std::string text, const SceneObject& at, std::string_view style)
{
    const auto found = styles.find(style);
    if (found == styles.end())
        return;

    std::erase_if(shown, [](const Shown& old) { return !old.root || old.root->IsDoomed(); });
    if (int(shown.size()) >= mostTexts)
        shown.front().root->DestroyLater();

    SceneObject& root = Instantiate(found->second, {.parent = &Object()});
    root.Get<ScreenFollower>()->StayAt(at.Position());

    Text& label = *root.GetInChildren<Text>(Inactive::Include);
    label.text = std::move(text);
    SceneObject& mover = label.Object();
    const float height = riseParts[std::size_t(addedCount) % riseParts.size()];
    const Start chosen = FreeStart(at.Position(), label, height);
    ++addedCount;
    shown.push_back({root, chosen.pixels, chosen.movePixels, Time().Now(), Time().Frame()});
    const Vec3 start = mover.LocalPosition() + Vec3(chosen.offset, 0.0f);
    mover.SetLocalPosition(start);
    mover.SetLocalScale(Vec3(poppedScale));
    tween::Scale(mover, Vec3(1.0f), lifetime * popPart);
    tween::LocalMove(mover, start + Vec3(drifts[std::size_t(chosen.lane)], height, 0) * rise, lifetime)
        .SetEase(Ease::Linear); // Evenly, as the paths were compared.
    tween::To(label, label.color.a, 0.0f, lifetime * fadePart)
        .SetDelay(lifetime * (1.0f - fadePart))
        .OnComplete([&root] { root.DestroyLater(); });
}

} // namespace vorrel
