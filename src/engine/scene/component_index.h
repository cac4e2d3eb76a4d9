#pragma once

#include "engine/scene/component.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vorrel {

/// The world's components sorted by class, so that a search by type need not walk the tree.
class ComponentIndex {
public:
    using ClassTest = bool (*)(Component&);

    void Add(Component& component);

    /// Those on active objects whose class passes the test, oldest first.
    std::vector<Component*> Find(ClassTest isWanted);

private:
    struct Member {
        Ref<Component> component;
        std::uint64_t serial;
    };

    struct Class {
        std::vector<Member> members; ///< The dead are swept out now and then.
        std::size_t sweepAt = 0;

        void Sweep();
    };

    /// What one test has said of the classes so far.
    struct Verdicts {
        std::vector<std::size_t> wanted;
        std::vector<std::size_t> unknown; ///< Classes that had no live member to ask.
        std::size_t classesSeen = 0;
    };

    std::vector<Class> classes;
    std::unordered_map<std::type_index, std::size_t> classNumbers;
    std::unordered_map<ClassTest, Verdicts> verdicts;
    std::uint64_t nextSerial = 0;
};

} // namespace vorrel
