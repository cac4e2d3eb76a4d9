/*
 * CityLightsClock works out from the game time whether it is night and calls ChangeNight only when
 * the city's isNight differs, so its updates touch lights and materials at the change alone.
 */
#include "game/mechanisms/props/city_night.h"

#include "game/world/time_manager.h"

namespace vorrel {

void CityNight::ChangeNight(bool night)
{
    isNight = night;
    if (dayLight)
        dayLight->SetActive(!night);
    if (nightLight)
        nightLight->SetActive(night);
    for (const MaterialPtr& material : BuildingMaterials) {
        if (material)
            material->SetColor("_Emissive_Color", night ? nightEmissiveColor : dayEmissiveColor);
    }
}

void CityLightsClock::UpdateMe()
{
    if (!city || !TimeManager::Instance())
        return;
    const int minute = TimeManager::Hour() * 60 + TimeManager::Minute();
    // Night runs across midnight, hence the "or": by default 23:00 (1380) passes the first test
    // and 04:59 (299) the second.
    const bool night = minute >= duskMinute || minute < dawnMinute;
    if (night != city->isNight)
        city->ChangeNight(night);
}

} // namespace vorrel
