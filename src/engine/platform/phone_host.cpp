/*
 * Messages gather in a queue under a lock and are handed out in the order sent, with no lock held
 * while receivers run.
 */
#include "engine/platform/phone_host.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"

namespace vorrel {

void PhoneHostLink::Send(std::string objectName, std::string method, std::string argument)
{
    std::lock_guard lock(queueLock);
    queue.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void PhoneHostLink::DeliverMessages()
{
    std::vector<Message> due;
    {
        std::lock_guard lock(queueLock);
        // Swapped out under a short lock, so a receiver may itself call Send without deadlock;
        // what it sends waits for the next delivery.
        due.swap(queue);
    }
    for (const Message& message : due) {
        bool isHeard = false;
        if (SceneObject* receiver = FindObject(message.objectName)) {
            for (const auto& component : receiver->Components()) {
                auto* hears = dynamic_cast<HostMessageReceiver*>(component.get());
                // The call comes before isHeard, so a receiver is still called after another has
                // answered true.
                if (hears && !component->IsRemoved())
                    isHeard = hears->OnHostMessage(message.method, message.argument) || isHeard;
            }
        }
        if (!isHeard)
            LogWarning("nobody hears {} on {}", message.method, message.objectName);
    }
}

} // namespace vorrel
