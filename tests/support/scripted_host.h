#pragma once

#include "engine/platform/phone_host.h"

#include <functional>
#include <map>

namespace vorrel {

/// A phone host whose utility calls answer from a table, for testing the bridge's callers.
class ScriptedHost : public PhoneHost {
public:
    std::map<std::string, std::function<HostValue(const std::vector<HostValue>&)>, std::less<>> utility;

    HostValue GetStaticField(std::string_view, std::string_view) override { return HostObject{"activity", 1}; }
    HostValue CallStatic(std::string_view, std::string_view method, const std::vector<HostValue>& arguments) override
    {
        const auto found = utility.find(method);
        if (found == utility.end())
            throw HostCallError("no method " + std::string(method));
        return found->second(arguments);
    }
    HostObject NewObject(std::string_view className) override { return {std::string(className), 2}; }
    HostValue CallMethod(const HostObject&, std::string_view method, const std::vector<HostValue>& arguments) override
    {
        return CallStatic("", method, arguments);
    }

    /// Answers readTextFileFromAssets with the file's text, or fails for a file it does not hold.
    void HoldFile(std::string name, std::string text)
    {
        files[std::move(name)] = std::move(text);
        utility["readTextFileFromAssets"] = [this](const std::vector<HostValue>& arguments) -> HostValue {
            const auto found = files.find(std::get<std::string>(arguments.at(1)));
            if (found == files.end())
                throw HostCallError("no such file");
            return found->second;
        };
    }

private:
    std::map<std::string, std::string> files;
};

/// Installs a host of that kind in the current world and answers it.
template <class T, class... Args>
T& InstallHost(Args&&... args)
{
    auto host = std::make_unique<T>(std::forward<Args>(args)...);
    T& installed = *host;
    World::Get<PhoneHostLink>().Install(std::move(host));
    return installed;
}

} // namespace vorrel
