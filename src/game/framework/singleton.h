#pragma once

#include "engine/base/class_name.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vorrel::com::pelidor::tolvane {

/// Something that the framework makes once and then tells, once, that it has been made.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

/// Makes the framework's singletons. A plain one needs a constructor that only it and its friends may call.
class SingletonCreator {
public:
    template <class T>
    static T* CreateSingleton()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            throw std::logic_error("Non-public ctor() not found! in " + ClassName(typeid(T)));
        } else {
            T* made = new T();
            made->OnSingletonInit();
            return made;
        }
    }

    /// The first live one in the loaded scenes as it stands, or else a new one on its own object that outlives scene
    /// changes.
    template <class T>
    static T* CreateAppSingleton()
    {
        if (T* found = FindFirst<T>())
            return found;
        SceneObject& holder = NewObject("[Singleton]" + ShortName(typeid(T)));
        holder.KeepAcrossScenes();
        T& made = holder.Add<T>();
        made.OnSingletonInit();
        return &made;
    }

    /// The class's own name, without any namespace.
    static std::string ShortName(const std::type_info& type)
    {
        const std::string name = ClassName(type);
        const std::size_t colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};

/// A plain object that the framework makes on first use, under a lock, once in each run of the game.
/// Give the subclass a private constructor and make `SingletonCreator` its friend.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance()
    {
        std::lock_guard lock(mLock);
        Holder& holder = World::Get<Holder>();
        if (!holder.mInstance)
            holder.mInstance.reset(SingletonCreator::CreateSingleton<T>());
        return *holder.mInstance;
    }

    /// The next Instance makes a new object.
    static void Dispose()
    {
        std::lock_guard lock(mLock);
        World::Get<Holder>().mInstance.reset();
    }

    void OnSingletonInit() override {}

protected:
    Singleton() = default;

private:
    /// Kept with the world, so that every run of the game starts with a fresh one.
    struct Holder : Service {
        std::unique_ptr<T> mInstance;
    };

    static inline std::mutex mLock;
};

/// A component of which the game has one: the one in the loaded scenes, or else one made on an object of its own named
/// "[Singleton]" and the class name, which outlives scene changes. Main thread only.
template <class T>
class AppSingleton : public Component, public ISingleton {
public:
    static T& Instance()
    {
        if (!mInstance)
            mInstance = SingletonCreator::CreateAppSingleton<T>();
        return *mInstance;
    }

    /// Null until something has asked for it.
    static T* Existing() { return mInstance.Get(); }

    void OnSingletonInit() override {}

protected:
    AppSingleton() = default;

    /// A subclass that overrides it calls the base first.
    virtual void OnDestroy() { mInstance = nullptr; }

    void OnDestroyed() override { OnDestroy(); }

private:
    static inline Ref<T> mInstance;
};

} // namespace vorrel::com::pelidor::tolvane
