#include "content/models/bread_loaf.h"
#include "content/player/player_parts.h"
#include "game/player/human/vhuman.h"
#include "game/player/riding/vrider.h"
#include "game/player/vbread.h"
#include "game/player/vmesh.h"

namespace vorrel::player {
namespace {

/// Where the loaf lies while the deer is limp: about the deer's middle, so that it tumbles as the body does.
constexpr Vec3 limpMount{0.0f, 0.55f, -0.1f};

/// A point that is where `rest` is on the standing deer and then moves with `bone`.
SceneObject& Follower(SceneObject& body, SceneObject& bone, std::string name, const Vec3& rest)
{
    SceneObject& point = body.AddChild(std::move(name), rest);
    point.SetParent(&bone); // Keeps its place, so that at rest the loaf lies straight.
    return point;
}

ChainIk& AddBending(SceneObject& loaf, const std::vector<SceneObject*>& chain)
{
    auto& solver = loaf.Add<ChainIk>();
    for (SceneObject* bone : chain)
        solver.bones.emplace_back(*bone);
    solver.iterations = 4;
    return solver;
}

} // namespace

void AddBread(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    SceneObject& onFeet = body.AddChild("Bread Mount");
    SceneObject& limp = Follower(body, *deer.pelvis, "Bread Mount Limp", limpMount);

    SceneObject& loaf = onFeet.AddChild("Bread");
    const BreadLoaf bread = AddBreadLoaf(loaf);
    bread.skin->SetEnabled(false);
    hub.Object().Get<VMesh>()->BreadSMR = *bread.skin;

    auto& form = hub.Object().Add<VBread>();
    hub.VBreadScript = form;
    form.BreadPositions = {
        {VSTATE::Normal, onFeet}, {VSTATE::Photo, onFeet}, {VSTATE::Ragdoll, limp}, {VSTATE::Dead, limp}};

    // The deer goes on moving unseen inside the loaf: its head and its rump lead the two ends.
    const float tip = BreadLoaf::length / 2.0f;
    SceneObject& nose = Follower(body, *deer.head, "Bread Nose Target", {0, 0.24f, tip + 0.35f});
    SceneObject& heel = Follower(body, *deer.pelvis, "Bread Heel Target", {0, 0.24f, -tip - 0.35f});
    for (auto [chain, target] : {std::pair{&bread.noseChain, &nose}, {&bread.heelChain, &heel}}) {
        form.BreadInfos.push_back({.Target_Normal = *target,
                                   .Target_Human = *target,
                                   .Target_Ride = *target,
                                   .ChainSolver = AddBending(loaf, *chain)});
    }
}

void AddBreadStands(VorrelManager& hub)
{
    // The human carries the loaf where its feet are, as the deer does, and on a ride it sits in the rider's seat. The
    // ends keep reaching for the deer's head and rump, which go along unseen in both.
    VBread& form = *hub.VBreadScript;
    form.BreadPositions[VSTATE::Human] = hub.VHumanScript->look->Parent();
    form.BreadPositions[VSTATE::Ride] = hub.VRiderScript->Object();
}

} // namespace vorrel::player
