#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace vorrel::strida {

/// A shared mutable value: solvers that hold the same box see each other's writes.
template <class T>
class P {
public:
    T v{};

    P() = default;
    explicit P(const T& value) : v(value) {}
};

template <class A, class B>
struct Tuple {
    A a{};
    B b{};
};

template <class A, class B>
class BiConsumer {
public:
    virtual ~BiConsumer() = default;
    virtual void accept(A a, B b) = 0;
};

/// Writes the input scaled per component by `m`.
class BiConsumerImplV3V3 : public BiConsumer<P<Vec3>&, P<Vec3>&> {
public:
    Vec3 m;

    explicit BiConsumerImplV3V3(const Vec3& scale) : m(scale) {}
    void accept(P<Vec3>& a, P<Vec3>& b) override { b.v = a.v * m; }
};

/// Writes a constant whatever the input.
class BiConsumerImplV3V3Const : public BiConsumer<P<Vec3>&, P<Vec3>&> {
public:
    Vec3 c;

    explicit BiConsumerImplV3V3Const(const Vec3& constant) : c(constant) {}
    void accept(P<Vec3>&, P<Vec3>& b) override { b.v = c; }
};

/// A set of axis pairs; accepting has no effect.
class ManyAxes : public BiConsumer<P<Vec3>&, P<Vec3>&> {
public:
    std::vector<Tuple<Vec3, Vec3>> axes;

    explicit ManyAxes(std::vector<Tuple<Vec3, Vec3>> list) : axes(std::move(list)) {}
    void accept(P<Vec3>&, P<Vec3>&) override {}
};

} // namespace vorrel::strida
