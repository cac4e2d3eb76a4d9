#include "engine/base/ref.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <deque>
#include <vector>

namespace vorrel {
namespace {

struct Generations {
    std::deque<std::uint32_t> counters; ///< A deque, because handles keep the addresses.
    std::vector<std::uint32_t*> unused;
};

Generations& AllGenerations()
{
    static auto* generations = new Generations; // Never freed: static handles may be tested during exit.
    return *generations;
}

} // namespace

Referable::Referable()
{
    Generations& all = AllGenerations();
    if (all.unused.empty()) {
        generation = &all.counters.emplace_back(0);
    } else {
        generation = all.unused.back();
        all.unused.pop_back();
    }
}

Referable::~Referable()
{
    ++*generation;
    AllGenerations().unused.push_back(generation);
}

void AbortOnEmptyRef()
{
    LogError("a handle was followed while empty, or after its target was destroyed");
    std::abort();
}

} // namespace vorrel
