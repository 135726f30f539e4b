// Readable names of types, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace velmoria {

/// A type's name as the source spells it, with its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace velmoria
