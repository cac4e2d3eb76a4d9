/*
 * Turns an object after the player and fires beams from it, while animation cues move a behaviour
 * graph between its states. UpdateMe drags an aim point towards the target and looks at it.
 * BeamStart spawns the flash and the beam, and NowShot keeps the beam for BeamFinish to end. The
 * cue handlers only jump the graph; they do not call the beam.
 */
#include "game/world/enemies/special/koala_beam.h"

#include "engine/scene/world.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "game/world/enemies/special/beam_effect.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {

void KoalaBeam::OnFirstFrame()
{
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VHitboxScript)
        target = player->VHitboxScript->Object();
    if (!targetObj) {
        SceneObject& aim = NewObject("Beam Target Object");
        // Placed one unit straight ahead, so the first look keeps the present heading.
        aim.SetPosition(Object().Position() + Object().Forward());
        targetObj = aim;
        hasMadeAim = true;
    }
}

void KoalaBeam::OnDestroyed()
{
    if (hasMadeAim && targetObj)
        targetObj->DestroyLater();
}

void KoalaBeam::UpdateMe()
{
    if (!isLookDeer || !target || !targetObj)
        return;
    // At a speed of 1, a tick of 0.02 s covers 2% of the remaining gap. The clamp keeps a long
    // tick from carrying the aim point past the target.
    const float step = std::clamp(Time().Delta() * speed, 0.0f, 1.0f);
    targetObj->SetPosition(Lerp(targetObj->Position(), target->Position(), step));
    // With both points in one place there is no direction to look in, so the rotation stays.
    if (Length(targetObj->Position() - Object().Position()) > 1e-5f)
        Object().LookAt(targetObj->Position());
}

void KoalaBeam::BeamStart()
{
    const BeamParam* param = Object().Get<BeamParam>();
    const Placement here{Object().Position(), Object().Rotation()};
    if (Wave) {
        SceneObject& wave = Instantiate(Wave, here);
        if (auto* flash = wave.Get<BeamWave>(); flash && param)
            flash->waveColor = param->BeamColor;
    }
    if (!Shot2)
        return;
    SceneObject& beam = Instantiate(Shot2, here);
    // As a child the beam turns with this object and keeps following the aim while it burns.
    beam.SetParent(&Object());
    beam.SetLocalScale(Vec3(param ? param->Scale : 1.0f));
    // The beam gets a BeamParam of its own, so setting its end flag leaves the model here
    // untouched for the next shot.
    if (param) {
        auto& given = beam.GetOrAdd<BeamParam>();
        given.BeamColor = param->BeamColor;
        given.Scale = param->Scale;
    }
    NowShot = beam;
}

void KoalaBeam::BeamFinish()
{
    if (!NowShot)
        return;
    if (auto* param = NowShot->Get<BeamParam>())
        param->bEnd = true;
    // It fades for a moment, but hurts no more: the enemy has stopped firing, often because the deer went down.
    for (EnemyHitColliderSpecial* burn : NowShot->GetAllInChildren<EnemyHitColliderSpecial>())
        burn->IsActive = false;
}

void YouKoala::OnEnabled()
{
    if (animator)
        animator->clipEvent.Add(*this, &YouKoala::OnClipEvent);
}

void YouKoala::OnDisabled()
{
    if (animator)
        animator->clipEvent.Remove(*this, &YouKoala::OnClipEvent);
}

void YouKoala::OnClipEvent(const AnimationEvent& event)
{
    if (event.name == "LaserStart")
        LaserStart();
    else if (event.name == "LaserFinish")
        LaserFinish();
}

// The cues of a clip that is still fading out after the graph has moved on must not pull the graph back.
void YouKoala::LaserStart()
{
    if (fsm && fsm->CurrentState() == "Aim")
        fsm->Jump("LaserStart");
}

void YouKoala::LaserFinish()
{
    if (fsm && fsm->CurrentState() == "LaserStart")
        fsm->Jump("Idle");
}

} // namespace vorrel
