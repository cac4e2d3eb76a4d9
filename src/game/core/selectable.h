#pragma once

#include "engine/base/event.h"

namespace vorrel {

/// A value that tells its subscribers when it is set. They run after the store, so they read the new value.
template <class T>
class Selectable {
public:
    Event<T> mChanged;

    Selectable() = default;
    explicit Selectable(T value) : mValue(std::move(value)) {}

    const T& Value() const { return mValue; }

    /// Notifies even when nothing changes.
    void SetValue(T value)
    {
        mValue = value;
        mChanged(value);
    }

    void SetValueIfNotEqual(T value)
    {
        if (!(mValue == value))
            SetValue(std::move(value));
    }

    void SetValueWithoutCallback(T value) { mValue = std::move(value); }

private:
    T mValue{};
};

} // namespace vorrel
