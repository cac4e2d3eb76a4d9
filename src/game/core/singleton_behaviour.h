#pragma once

#include "engine/base/class_name.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A manager of which a scene holds one. It is found, never created, and forgotten when it is destroyed.
/// A second one destroys its own object. A subclass that overrides OnCreated calls the base first.
template <class T, class Base, bool LogsDuplicates>
class SceneSingleton : public Base {
public:
    /// Null when the loaded scenes have none. It also finds one whose creation hook is still to come.
    static T* Instance()
    {
        if (!_instance)
            _instance = FindFirst<T>();
        return _instance.Get();
    }

protected:
    void OnCreated() override
    {
        if (!_instance)
            _instance = static_cast<T*>(this);
        if (_instance.Get() == this)
            return;
        if constexpr (LogsDuplicates)
            Log("{} is duplicated", ClassName(typeid(T)));
        this->Object().DestroyLater();
    }

private:
    static inline Ref<T> _instance;
};

template <class T>
using SingletonBehaviour = SceneSingleton<T, Component, false>;

/// A scene singleton that the scheduler ticks.
template <class T>
using SingletonSerializedBehaviour = SceneSingleton<T, UpdateFromExSerialized, true>;

} // namespace vorrel
