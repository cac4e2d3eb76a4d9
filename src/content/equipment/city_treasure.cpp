#include "content/equipment/city_treasure.h"

#include "content/city/city_places.h"
#include "content/equipment/equipment_templates.h"

namespace vorrel {

void PlaceCityEquipment(Scene&)
{
    const city::Place& plinth = city::place::firstWeapon;
    Instantiate(PickUpTemplate(VEquipType::DesertEagle), {.position = plinth.position, .rotation = plinth.Rotation()});
}

} // namespace vorrel
