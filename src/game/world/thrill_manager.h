#pragma once

#include "engine/render/texture.h"
#include "game/core/singleton_behaviour.h"
#include "game/world/disaster_level.h"

namespace vorrel {

class Image;

/// The thrill meter. Havoc fills it, and each threshold that it passes raises the disaster level.
class ThrillManager : public SingletonBehaviour<ThrillManager> {
public:
    DisasterLevel CurrentDisasterLV = DisasterLevel::E;
    DisasterLevel maxLevel = DisasterLevel::A; ///< The meter stops here.
    float CurrentThrill = 0.0f;

    // The letter on the HUD, which fills up towards the next level.
    std::vector<TexturePtr> AlphabetSprites; ///< By level.
    Ref<Image> DisasterLVImage_Front;
    Ref<Image> DisasterLVImage_Front2;
    Ref<Image> DisasterLVImage_Back;

    /// What breaking or killing something of that durability is worth. Nothing happens without a meter.
    static void AddThrillFor(float durability);

    /// One gain may skip levels; only the level that it reaches is applied.
    void AddThrill(float addThrill);

    /// Applies a level and plays its police cut-scene.
    void SetDisasterLV(DisasterLevel level);

    /// Applies a level: its letter, its hour and the flags that it saves.
    void SetDisasterLVOnly(DisasterLevel level);

protected:
    void OnFirstFrame() override;

private:
    bool DisasterLVUpCheck() const;
    void DisasterLVUp();
    void PunchLetter();
    void ThirillBarUpdate();
    void SetLVSprite(DisasterLevel level);
    void SetTime(DisasterLevel level);

    std::vector<float> NecessaryThrill; ///< By level: what it takes to leave it.
};

} // namespace vorrel
