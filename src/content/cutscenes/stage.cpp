/*
 * Turns the calls of a cut-scene's script into tracks on a timeline director. A Stage makes one
 * camera, one audio and one signal track up front and appends shots, cues and signals to them,
 * while showing, hiding and time control add a new track per call. AddCutscene places the director
 * in the scene and leaves the rest to its prepare callback, which builds an inactive set and runs
 * the script on a Stage that lives only for that call. Whatever fires later must therefore refer
 * to the director, the set or their components, not to the Stage.
 */
#include "content/cutscenes/stage.h"

#include "content/cutscenes/letterbox.h"
#include "content/effects/effect_templates.h"
#include "content/sounds/sound_list.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/spawn_parent_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/world/cutscenes/timeline_tester.h"
#include "kits/timeline/activation_track.h"
#include "kits/timeline/audio_track.h"
#include "kits/timeline/control_track.h"
#include "kits/timeline/hiding_track.h"
#include "kits/timeline/signal_track.h"

namespace vorrel {

// Members are initialised in the order the class declares them: `director` and `set` must stay
// ahead of the letterbox and the tracks, which are made from them.
Stage::Stage(TimelineDirector& timeline, SceneObject& setObject)
    : director(timeline), set(setObject), letterbox(set.AddChild("Letterbox")),
      camera(director.AddTrack<CameraTrack>()), audio(director.AddTrack<AudioTrack>()),
      signals(director.AddTrack<SignalTrack>())
{
    // AddCutscene hands the set over inactive; this track, from 0 and without an end, is what
    // makes it active in play.
    Show(set, 0.0f);
    BuildLetterbox(letterbox);
    camera.BuildRig(director.Object());
    audio.source = director.Object().Add<AudioSource>();
    audio.source->group = "SE_Timeline";
}

Actor Stage::Cast(const std::function<void(SceneObject&)>& dress, const Vec3& position, float heading)
{
    SceneObject& body = set.AddChild("Actor");
    dress(body);
    // Posed after dressing, so a pose that `dress` gives the body itself is replaced.
    body.SetLocalPose(position, Yaw(heading));
    if (auto* animator = body.Get<Animator>())
        animator->fullRateDistance = 0.0f; // A long lens shows far actors large.
    return Direct(body);
}

Actor Stage::Prop(MeshPtr mesh, const Vec3& position, float heading)
{
    // Capturing `mesh` by reference works because Cast calls the function before it returns.
    return Cast([&](SceneObject& prop) { prop.Add<MeshRenderer>().mesh = mesh; }, position, heading);
}

void Stage::Shot(float start, float end, const Framing& from, const Framing& to, Ease ease)
{
    camera.Shot(start, end, from, to, ease);
}

void Stage::Caption(float from, float until, std::string phrase)
{
    // Captions hang below the letterbox, which hangs below the set, so they can show only while
    // the set is active.
    Show(AddCaption(letterbox, std::move(phrase)), from, until);
}

void Stage::Show(SceneObject& object, float from, float until)
{
    auto& track = director.AddTrack<ActivationTrack>();
    track.object = object;
    track.from = from;
    track.until = until;
}

void Stage::Hide(SceneObject& object)
{
    director.AddTrack<HidingTrack>().object = object;
}

void Stage::HideLiveCast()
{
    // Either manager may be absent from the scene and any of the three parents may be unset; those
    // are skipped, since Hide needs a real object.
    if (const VorrelManager* player = VorrelManager::Instance())
        Hide(player->Object());
    if (const SpawnParentManager* parents = SpawnParentManager::Instance()) {
        for (const Ref<SceneObject>& parent : {parents->Enemies, parents->DiedBodies, parents->Vehicles}) {
            if (parent)
                Hide(*parent);
        }
    }
}

void Stage::Sound(float time, AudioClipPtr clip, float volume)
{
    audio.cues.push_back({time, std::move(clip), volume});
}

void Stage::Sound(float time, SoundIndex index, float volume)
{
    // The enum's value is the position in the list, so SoundList must keep the order of
    // SoundIndex.
    Sound(time, sounds::SoundList()[int(index)], volume);
}

void Stage::Effect(float time, EffectType type, const Vec3& position)
{
    // The position is copied and turned into a world place only when the effect fires, so it
    // follows a stage that was moved beforehand.
    const auto play = [&stage = director.Object(), type, position] {
        const SceneObject& effect = Instantiate(EffectTemplate(type), {stage.TransformPoint(position)});
        for (ParticleSystem* particles : effect.GetAllInChildren<ParticleSystem>())
            particles->usesRealTime = true;
    };
    signals.Add({.time = time, .fire = play, .isOnlyForShow = true});
}

void Stage::Shake(float time, const ImpulseShape& shape)
{
    // Each shake gets a source of its own, so that a later call's shape doesn't overwrite an
    // earlier one.
    auto& source = set.Add<ImpulseSource>();
    source.shape = shape;
    signals.Add({.time = time, .fire = [&source] { source.GenerateImpulse(); }, .isOnlyForShow = true});
}

void Stage::Signal(float time, std::function<void()> fire)
{
    signals.Add({time, std::move(fire)});
}

void Stage::Control(TimeControl& control, float from)
{
    auto& track = director.AddTrack<ControlTrack>();
    track.control = control;
    track.from = from;
}

TimelineDirector& AddCutscene(Scene& scene, std::string name, const city::Place& place, float seconds,
                              std::function<void(Stage&)> script)
{
    SceneObject& object = scene.Add(std::move(name), place.position, place.Rotation());
    object.Add<TimelineTester>();
    auto& director = object.Add<TimelineDirector>();
    // The length has to be given by the caller, because the script that would show it hasn't run
    // yet.
    director.duration = seconds;
    director.prepare = [&director, script = std::move(script)] {
        SceneObject& set = director.Object().AddChild("Set");
        set.SetActive(false); // No hook runs until the script is through.
        Stage stage(director, set);
        script(stage);
    };
    return director;
}

} // namespace vorrel
