#pragma once

#include "engine/scene/world.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorrel {

/// An object that lives on the host's side, named by its class and a number of the host's choosing.
struct HostObject {
    std::string className;
    int id = 0;

    bool operator==(const HostObject&) const = default;
};

/// A value that crosses to the host and back. Nothing stands for the host's null.
using HostValue = std::variant<std::monostate, bool, int, std::string, HostObject>;

/// A call that the host could not carry out: no such class or method, or it failed there.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The phone's own libraries, outside the program, reached by class and method names as the phone's platform reaches
/// them. The desktop has none. Calls are made on the main thread and answer at once; the host speaks back by messages.
class PhoneHost {
public:
    virtual ~PhoneHost() = default;

    virtual HostValue GetStaticField(std::string_view className, std::string_view field) = 0;
    virtual HostValue CallStatic(std::string_view className, std::string_view method,
                                 const std::vector<HostValue>& arguments) = 0;
    /// A new object made with the class's public constructor that takes nothing.
    virtual HostObject NewObject(std::string_view className) = 0;
    virtual HostValue CallMethod(const HostObject& target, std::string_view method,
                                 const std::vector<HostValue>& arguments) = 0;
};

/// A component that hears the host's messages to its object, which the host names.
class HostMessageReceiver {
public:
    virtual ~HostMessageReceiver() = default;

    /// False when the component has no such method.
    virtual bool OnHostMessage(std::string_view method, const std::string& argument) = 0;
};

/// The host of this run, if there is one, and the way back from it.
class PhoneHostLink : public Service {
public:
    PhoneHost* Host() const { return host.get(); }
    void Install(std::unique_ptr<PhoneHost> installed) { host = std::move(installed); }

    /// From any thread. Delivered at the start of the next frame to every receiver on the first active object of that
    /// name; a message that nobody hears is logged.
    void Send(std::string objectName, std::string method, std::string argument);

    /// Delivers what was sent before now, in order.
    void DeliverMessages();

    void BeginFrame() override { DeliverMessages(); }

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    std::unique_ptr<PhoneHost> host;
    std::mutex queueLock;
    std::vector<Message> queue;
};

/// Null on the desktop.
inline PhoneHost* Host()
{
    const PhoneHostLink* link = World::Find<PhoneHostLink>();
    return link ? link->Host() : nullptr;
}

} // namespace vorrel
