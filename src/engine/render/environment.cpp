/*
 * Picks the first enabled environment that `FindAll` returns; if several are enabled, the rest
 * have no effect.
 */
#include "engine/render/environment.h"

#include "engine/scene/find.h"

namespace vorrel {

Environment* Environment::Current()
{
    const std::vector<Environment*> all = FindAll<Environment>();
    const auto found = std::ranges::find_if(all, &Environment::IsEnabled);
    return found == all.end() ? nullptr : *found;
}

} // namespace vorrel
