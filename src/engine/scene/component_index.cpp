/*
 * Groups components by exact class, so a search asks its test once per class and then gathers the
 * members of those that pass. Verdicts are remembered for each test function.
 */
#include "engine/scene/component_index.h"

#include "engine/scene/scene_object.h"

namespace vorrel {

void ComponentIndex::Class::Sweep()
{
    std::erase_if(members, [](const Member& member) { return !member.component; });
    // The limit doubles with the survivors, which keeps sweeps rare: 10 left means the next one at
    // 36.
    sweepAt = 2 * members.size() + 16;
}

void ComponentIndex::Add(Component& component)
{
    const auto [entry, isNew] = classNumbers.try_emplace(typeid(component), classes.size());
    Class& its = isNew ? classes.emplace_back() : classes[entry->second];
    if (its.members.size() >= its.sweepAt)
        its.Sweep();
    its.members.push_back({component, nextSerial++});
}

std::vector<Component*> ComponentIndex::Find(ClassTest isWanted)
{
    Verdicts& known = verdicts[isWanted];
    while (known.classesSeen < classes.size())
        known.unknown.push_back(known.classesSeen++);
    // A class with a live member is judged through it and leaves the list; an empty one stays for
    // a later search.
    std::erase_if(known.unknown, [&](std::size_t number) {
        Class& candidate = classes[number];
        candidate.Sweep();
        if (!candidate.members.empty() && isWanted(*candidate.members.front().component))
            known.wanted.push_back(number);
        return !candidate.members.empty();
    });

    std::vector<Member> members;
    for (std::size_t number : known.wanted) {
        for (const Member& member : classes[number].members) {
            if (member.component && !member.component->IsRemoved() && member.component->Object().IsActive())
                members.push_back(member);
        }
    }
    // Members were gathered class by class; serials restore the order of adding.
    std::ranges::sort(members, {}, &Member::serial);

    std::vector<Component*> found;
    for (const Member& member : members)
        found.push_back(member.component.Get());
    return found;
}

} // namespace vorrel
