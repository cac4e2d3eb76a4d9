#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel {

class Collider_Assistant;

/// The chainsaw's engine: ready while the attack is held, it cuts what enters its zone, once each time something new
/// is touched, with sparks, a running chain and its sounds. Its parts are found by their names in the template.
class ChainSaw_Controller : public UpdateFromEx {
public:
    float chain_speed = 5.0f; ///< Texture lengths a second that the chain runs while cutting.
    AudioClipPtr clip_start, clip_cut, clip_idle, clip_end;

    void Enable();
    void Disable();
    bool IsCutting() const { return is_cutting; }

    void UpdateMe() override;
    void FixedUpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void ZoneEnter(Collider& other);
    void ZoneStay(Collider& other);
    void ZoneExit(Collider& other);
    void StartCutting(const Vec3& point);
    void EndCutting();

    Ref<AudioSource> a_source;
    Ref<ParticleSystem> ps_sparks, ps_smoke;
    Ref<MeshRenderer> rend_chain;
    Ref<Collider_Assistant> coll_assist;
    float uvSpeedX = 0.0f;
    std::vector<Ref<Collider>> collider_list;
    bool is_cutting = false;
    bool is_ready = false;
};

class VEquip_ChainSaw : public VEquipment {
public:
    void Use_Start() override;
    void Use_Finish() override;

private:
    ChainSaw_Controller* Controller();

    Ref<ChainSaw_Controller> chainSaw_Controller;
};

} // namespace vorrel
