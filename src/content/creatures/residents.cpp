/*
 * Picks the builder and the size for each kind of resident; the colourway matters only to people.
 */
#include "content/creatures/residents.h"

namespace vorrel {

Creature AddResident(SceneObject& body, NPCType kind, int colourway)
{
    switch (kind) {
    case NPCType::Rabbit:
        return AddTownRabbit(body);
    case NPCType::Penguin:
        return AddPenguin(body);
    case NPCType::Human:
        return AddResidentPerson(body, colourway);
    case NPCType::Elephant:
        return AddParkElephant(body);
    case NPCType::Hippo:
        return AddHippo(body);
    case NPCType::Cow:
        return AddFarmCow(body);
    case NPCType::Panda:
        return AddPanda(body);
    }
    // A value that no case names becomes a person too, so every path returns a Creature.
    return AddResidentPerson(body, colourway);
}

float ResidentScale(NPCType kind)
{
    switch (kind) {
    case NPCType::Elephant:
        return 0.75f;
    case NPCType::Cow:
        return 0.5f;
    default:
        return 1.0f;
    }
}

} // namespace vorrel
