#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace vorrel::strida {

/// Marks a character of the walking samples, so that others can find the nearest one.
class CharInfo : public Component {
public:
    using predicate = std::function<bool(const CharInfo&)>;

    std::string team;
    int command = 0;
    static inline std::vector<CharInfo*> allChars; ///< Every enabled one, in the order they were enabled.

    /// The nearest other character that `test` accepts, or null; on a tie the earlier one.
    CharInfo* getClosestToMe(const predicate& test) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vorrel::strida
