#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// The HUD's money counter. The number that it shows counts up to the real amount, and never down.
class MoneyManager : public UpdateFromEx {
public:
    Ref<Text> moneyDisplay;
    Ref<SceneObject> moneyIcon;
    Ref<ParticleSystem> moneyEffect;
    AudioClipPtr sound;
    Template moneyPregab; ///< A coin, with a Money on its root.

    /// Null until one has been created. A second one destroys its own object.
    static MoneyManager* Instance() { return instance.Get(); }

    int Money() const { return money; }
    void SetMoney(int amount);

    static void EffectMoney(const Vec3& position);

    /// Scatters coins that are worth `price` in all.
    static void SpawnMoney(int price, const Vec3& position);

    void UpdateMe() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override { moneyDisplay->text = std::to_string(money); }

private:
    static inline Ref<MoneyManager> instance;

    int money = 0;
    int moneyDisp = 0;
};

} // namespace vorrel
