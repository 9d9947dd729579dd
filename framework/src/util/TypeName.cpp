/*
 * Turns a std::type_info into a bare class name by demangling it, then cutting template arguments
 * and namespaces.
 */
#include "framework/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fw {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments and namespaces: "a::b::Name<x>" -> "Name".
    int depth = 0;
    std::string base;
    for (char c : full) {
        if (c == '<') ++depth;
        // Testing between the two depth changes drops both the opening and the closing bracket.
        if (depth == 0) base += c;
        if (c == '>') --depth;
    }
    auto pos = base.rfind("::");
    return pos == std::string::npos ? base : base.substr(pos + 2);
}

}  // namespace fw
