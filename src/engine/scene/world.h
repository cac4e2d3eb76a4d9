#pragma once

#include "engine/base/event.h"
#include "engine/math/random_source.h"
#include "engine/scene/service.h"
#include "engine/time/clock.h"

#include <memory>
#include <vector>

namespace vorrel {

class Catalog;
class Lifecycle;
class SceneManager;

/// One run of the game: its clock, scenes and services. There is one at a time, and it lives on the main thread.
/// Nothing that changes during play is kept in a static, so a new world starts clean.
class World {
public:
    Event<bool> applicationPaused;  ///< The window was minimised (true) or restored.
    Event<bool> applicationFocused; ///< It gained (true) or lost the keyboard.
    Event<> applicationQuitting;    ///< Before anything is destroyed.

    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    /// Advances the clock by `realSeconds` and runs one frame. `draw` is called when everything is in place.
    void RunFrame(double realSeconds, const std::function<void()>& draw = {});

    /// Asks the program to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// The world's service of that class, made now if there is none yet.
    template <std::derived_from<Service> T>
    static T& Get()
    {
        T* found = Find<T>();
        return found ? *found : Make<T>();
    }

    /// Null until the service has been made.
    template <std::derived_from<Service> T>
    static T* Find()
    {
        const std::size_t index = IndexOf<T>();
        return index < current->byClass.size() ? static_cast<T*>(current->byClass[index]) : nullptr;
    }

    /// For a service that needs arguments: call it before anything asks for that service.
    template <std::derived_from<Service> T, class... Args>
    static T& Make(Args&&... args)
    {
        return static_cast<T&>(current->Keep(IndexOf<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
    }

private:
    friend class Lifecycle;
    friend Catalog& Resources();
    friend Clock& Time();
    friend RandomSource& Random();
    friend SceneManager& Scenes();

    template <class T>
    static std::size_t IndexOf()
    {
        static const std::size_t index = serviceClassCount++;
        return index;
    }

    Service& Keep(std::size_t index, std::unique_ptr<Service> service);
    void Tell(void (Service::*hook)());

    static inline World* current = nullptr;
    static inline std::size_t serviceClassCount = 0;

    Clock clock;
    RandomSource random;
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<Service>> services; ///< In the order of their making.
    std::vector<Service*> byClass;
    bool quitRequested = false;
};

/// The current world's one stream of random numbers.
RandomSource& Random();

} // namespace vorrel
