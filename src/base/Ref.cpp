/*
 * Throws the std::logic_error that Ref raises when a null handle is dereferenced.
 */
#include "base/Ref.h"

#include <stdexcept>

namespace velmoria {

void ThrowNullRef() {
    throw std::logic_error("An object was used that does not exist, or no longer does");
}

}  // namespace velmoria
