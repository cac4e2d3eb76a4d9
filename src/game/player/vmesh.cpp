#include "game/player/vmesh.h"

#include "game/player/vbread.h"
#include "game/player/vorrel_manager.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

void Show(const VMesh::MeshSet& meshes, bool isShown = true)
{
    for (const Ref<MeshRenderer>& mesh : meshes)
        mesh->SetEnabled(isShown);
}

} // namespace

void VMesh::SkinChangeDeer()
{
    AllMeshHide();
    if (VorrelManager::StateEquals(VSTATE::Human))
        BecomeHuman(true);
    else
        SkinChange(VorrelManager::StateEquals(VSTATE::Ride));
}

void VMesh::SkinChangeBread()
{
    AllMeshHide();
    if (BreadSMR)
        BreadSMR->SetEnabled(true);
}

void VMesh::SkinChange(bool isRider)
{
    if (VBread::IsPlayerBread())
        return;
    AllMeshHide();
    Show(isRider ? RideSMRSet : NormalSMRSet);
}

void VMesh::BecomeHuman(bool isHuman)
{
    if (VBread::IsPlayerBread())
        return;
    AllMeshHide();
    Show(NormalSMRSet, !isHuman);
    Show(RideSMRSet, !isHuman);
    Show(HumanSMRSet, isHuman);
}

void VMesh::AllMeshHide()
{
    for (const MeshSet* meshes : {&NormalSMRSet, &RideSMRSet, &HumanSMRSet})
        Show(*meshes, false);
    if (BreadSMR)
        BreadSMR->SetEnabled(false);
}

void VMesh::AntlerFlash(bool enabled)
{
    Antlers[1]->material = AntlersMaterialSet[enabled ? 1 : 0];
}

void VMesh::OnFirstFrame()
{
    SkinChange(false);
    if (EraManager::CurrentEra() == EraType::Space) {
        Antlers[0]->Object().SetActive(false);
        Antlers[1]->Object().SetActive(true);
    }
}

} // namespace vorrel
