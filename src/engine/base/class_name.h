#pragma once

#include <string>
#include <typeinfo>

namespace vorrel {

/// A class's name as it is spelt in the source, without the project's namespace.
std::string ClassName(const std::type_info& type);

} // namespace vorrel
