#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

/// Actions by name, in the order in which each name was first bound; binding a name again replaces its action.
class NamedActions {
public:
    void Bind(std::string name, std::function<void()> action)
    {
        for (auto& [boundName, bound] : entries) {
            if (boundName == name) {
                bound = std::move(action);
                return;
            }
        }
        entries.emplace_back(std::move(name), std::move(action));
    }

    void Unbind(std::string_view name)
    {
        std::erase_if(entries, [name](const auto& entry) { return entry.first == name; });
    }

    /// An action that fails stops the rest.
    void RunAll() const
    {
        const auto snapshot = entries;
        for (const auto& [name, action] : snapshot) {
            if (action)
                action();
        }
    }

    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<std::string, std::function<void()>>> entries;
};

} // namespace vorrel::com::pelidor::tolvane
