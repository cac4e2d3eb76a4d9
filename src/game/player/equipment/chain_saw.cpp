/*
 * Runs the chain saw's cutting, sounds and effects, and ties them to the equipment's use.
 * VEquip_ChainSaw switches the controller on and off; in between, the hit zone's events keep a
 * list of the colliders inside and try to deal damage. A hit that is accepted starts the cut,
 * which lasts until the list is empty or the saw is switched off. UpdateMe moves the chain during
 * a cut and keeps the idle sound going otherwise.
 */
#include "game/player/equipment/chain_saw.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/equipment/collider_assistant.h"

namespace vorrel {
namespace {

// Goes down one or two levels by name and gives null if either is missing. PartOn passes that null
// on as an empty reference, so each part of the saw is optional.
SceneObject* Child(SceneObject& object, std::string_view first, std::string_view second = {})
{
    SceneObject* found = object.FindChild(first);
    return found && !second.empty() ? found->FindChild(second) : found;
}

template <class T>
Ref<T> PartOn(SceneObject* object)
{
    return object ? Ref<T>(object->Get<T>()) : Ref<T>();
}

} // namespace

void ChainSaw_Controller::OnFirstFrame()
{
    coll_assist = PartOn<Collider_Assistant>(Child(Object(), "hitZone"));
    rend_chain = PartOn<MeshRenderer>(Child(Object(), "Mesh", "chain"));
    ps_sparks = PartOn<ParticleSystem>(Child(Object(), "FX", "Spark_Particle"));
    ps_smoke = PartOn<ParticleSystem>(Child(Object(), "FX", "Smoke_Particle"));
    a_source = PartOn<AudioSource>(Child(Object(), "FX", "Audio"));
    if (a_source)
        SoundManager::SetAudioMixer(*a_source);
    // Damage starts from these events alone: without a hit zone the saw still sounds and smokes
    // but never cuts.
    if (coll_assist) {
        coll_assist->OnTrigEnter.Add(*this, &ChainSaw_Controller::ZoneEnter);
        coll_assist->OnTrigStay.Add(*this, &ChainSaw_Controller::ZoneStay);
        coll_assist->OnTrigExit.Add(*this, &ChainSaw_Controller::ZoneExit);
    }
    collider_list.clear();
    is_cutting = false;
    is_ready = false;
}

void ChainSaw_Controller::Enable()
{
    is_ready = true;
    if (a_source && clip_start)
        a_source->PlayOneShot(clip_start);
    if (ps_smoke)
        ps_smoke->Play();
}

void ChainSaw_Controller::Disable()
{
    // The cut ends first because EndCutting stops the same audio source, which would otherwise
    // fall on the closing clip.
    EndCutting();
    is_ready = false;
    if (a_source && clip_end)
        a_source->PlayOneShot(clip_end);
    if (ps_smoke)
        ps_smoke->Stop();
    if (ps_sparks)
        ps_sparks->Stop();
}

void ChainSaw_Controller::ZoneEnter(Collider& other)
{
    collider_list.emplace_back(other);
}

void ChainSaw_Controller::ZoneExit(Collider& other)
{
    std::erase(collider_list, Ref<Collider>(other));
    // Colliders destroyed inside the zone leave empty references; they go too, so that they can't
    // keep the list from becoming empty.
    std::erase(collider_list, Ref<Collider>());
    if (collider_list.empty())
        EndCutting();
}

void ChainSaw_Controller::ZoneStay(Collider& other)
{
    // One accepted hit sets is_cutting, and no more damage is dealt from here until EndCutting
    // clears it. A refused hit leaves it unset, so the next stay event tries again.
    if (!is_ready || is_cutting)
        return;
    const Vec3 point = other.WorldBounds().ClosestPoint(Object().Position());
    if (DamageManager::DamageFromDeer(other, VAttackType::ChainSaw, point, true))
        StartCutting(point);
}

void ChainSaw_Controller::FixedUpdateMe()
{
    // What was destroyed in the zone never leaves it: forget it, or the saw would never cut again.
    if (std::erase(collider_list, Ref<Collider>()) > 0 && collider_list.empty())
        EndCutting();
}

void ChainSaw_Controller::StartCutting(const Vec3& point)
{
    is_cutting = true;
    if (ps_sparks) {
        // The sparks stay at the point of the first contact for the whole cut, since nothing moves
        // them until the next one starts.
        ps_sparks->Object().SetPosition(point);
        if (!ps_sparks->IsPlaying())
            ps_sparks->Play();
    }
    if (a_source && !a_source->IsPlaying()) {
        a_source->clip = clip_cut;
        a_source->Play();
    }
}

void ChainSaw_Controller::EndCutting()
{
    // The zone can also empty without a cut, and stopping the source then would break off the idle
    // sound.
    if (!is_cutting)
        return;
    if (ps_sparks)
        ps_sparks->Stop();
    if (a_source)
        a_source->Stop();
    is_cutting = false;
}

void ChainSaw_Controller::UpdateMe()
{
    if (!is_ready)
        return;
    if (is_cutting) {
        // Scaled by frame time, the chain runs equally fast at any frame rate: a chain_speed of 2
        // shifts the texture by 1 in half a second. The offset is kept between cuts, so the chain
        // goes on from where it stopped.
        uvSpeedX += Time().Delta() * chain_speed;
        if (rend_chain && rend_chain->material)
            rend_chain->material->uvOffset = {uvSpeedX, 0.0f};
    } else if (a_source && !a_source->IsPlaying() && clip_idle) {
        // EndCutting leaves the source silent, so the idle clip comes back with the next update
        // after a cut.
        a_source->clip = clip_idle;
        a_source->Play();
    }
}

ChainSaw_Controller* VEquip_ChainSaw::Controller()
{
    // Looked up on first use and then kept; while none is found, each call searches again and the
    // equipment works without the saw's effects.
    if (!chainSaw_Controller)
        chainSaw_Controller = Object().Get<ChainSaw_Controller>();
    return chainSaw_Controller.Get();
}

void VEquip_ChainSaw::Use_Start()
{
    VEquipment::Use_Start();
    if (ChainSaw_Controller* saw = Controller())
        saw->Enable();
}

void VEquip_ChainSaw::Use_Finish()
{
    VEquipment::Use_Finish();
    if (ChainSaw_Controller* saw = Controller())
        saw->Disable();
}

} // namespace vorrel
