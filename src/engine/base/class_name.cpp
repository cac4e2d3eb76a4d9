/*
 * Demangles a type's name and drops the project's namespace from its front.
 */
#include "engine/base/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vorrel {

std::string ClassName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    constexpr std::string_view ownNamespace = "vorrel::";
    if (name.starts_with(ownNamespace))
        name.remove_prefix(ownNamespace.size());
    return std::string(name);
}

} // namespace vorrel
