/*
 * Names types for messages, makes the owner behind Tracked::Forever on first use, and raises the
 * error for an empty Ref.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

const Tracked& Tracked::Forever() {
    static const Tracked forever;
    return forever;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Callers pass the pointer type, so this drops the final `*`.
    name.pop_back();
    throw std::logic_error("used a " + name + " that is missing or destroyed");
}
