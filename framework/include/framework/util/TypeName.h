#pragma once
// The simple (unqualified) name of a type, as the managers' object names use it.
#include <string>
#include <typeinfo>

namespace fw {
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}
}  // namespace fw
