#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vorrel {

/// Base of everything that a Ref can point to. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    /// Counts the deaths of the objects that have used it in turn. Outlives them all.
    std::uint32_t* generation;
};

[[noreturn]] void AbortOnEmptyRef();

/// A weak handle: it tests false once its target is gone, and is as cheap to copy as a pointer.
/// Store these; pass plain references and pointers, which stay good until the frame ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer)
    {
        if (pointer) {
            generation = static_cast<const Referable*>(pointer)->generation;
            bornIn = *generation;
        }
    }

    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object)
    {
    }

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty or dead.
    T* Get() const { return generation && *generation == bornIn ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const
    {
        if (!*this)
            AbortOnEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t bornIn = 0;
};

} // namespace vorrel
