#pragma once

#include "content/city/city_places.h"
#include "content/cutscenes/actor.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "game/audio/sound_index.h"
#include "game/player/combat/effect_type.h"
#include "kits/camera_rig/impulse_source.h"
#include "kits/timeline/camera_track.h"

namespace vorrel {

class AudioTrack;
class Scene;
class SignalTrack;
class TimeControl;

/// What a cut-scene's script works with. Times are seconds from its start, and places are in the stage's own frame.
/// All that the script puts on the stage is there only while the cut-scene plays, between letterbox bars.
class Stage {
public:
    Stage(TimelineDirector& timeline, SceneObject& setObject);

    /// The parent of whatever else belongs on the stage.
    SceneObject& Set() const { return set; }

    /// `dress` puts a creature or a model on the actor's object: `Cast(AddSheep, {2, 0, 0}, city::west)`.
    Actor Cast(const std::function<void(SceneObject&)>& dress, const Vec3& position, float heading = 0.0f);
    Actor Prop(MeshPtr mesh, const Vec3& position, float heading = 0.0f);

    /// Directs an object that is in the scene already. It stays where the cut-scene leaves it.
    Actor Direct(SceneObject& object) { return {director, object}; }

    /// Cuts to `from` at `start` and moves to `to` by `end`. Give shots in order.
    void Shot(float start, float end, const Framing& from, const Framing& to, Ease ease = Ease::InOutSine);

    /// The words of a key in assets/text/.
    void Caption(float from, float until, std::string phrase);

    /// The object is active for just that time.
    void Show(SceneObject& object, float from, float until = forever);

    /// No mesh below the object is drawn while the cut-scene plays.
    void Hide(SceneObject& object);

    /// Hides the player, the enemies and the traffic, which would stand frozen among the actors.
    void HideLiveCast();

    // A skip leaves these out.
    void Sound(float time, AudioClipPtr clip, float volume = 1.0f);
    void Sound(float time, SoundIndex index, float volume = 1.0f);
    void Effect(float time, EffectType type, const Vec3& position);
    void Shake(float time, const ImpulseShape& shape = {});

    /// Fires when the cut-scene is skipped, too.
    void Signal(float time, std::function<void()> fire);

    void Control(TimeControl& control, float from);

private:
    static constexpr float forever = std::numeric_limits<float>::infinity();

    TimelineDirector& director;
    SceneObject& set;
    SceneObject& letterbox;
    CameraTrack& camera;
    AudioTrack& audio;
    SignalTrack& signals;
};

/// A cut-scene for one of CityTimelineManager's maps. It costs nothing until it first plays: only then does the
/// script run, so what it captures must be a Ref. Its object is the stage, and may be moved before any playing.
TimelineDirector& AddCutscene(Scene& scene, std::string name, const city::Place& place, float seconds,
                              std::function<void(Stage&)> script);

} // namespace vorrel
