/*
 * Holds a list of named ports, each with a function telling whether it is provided, and returns
 * their names sorted.
 */
#include "engine/Port.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace detail {
std::vector<PortEntry>& PortRegistry() {
    // Created on first use, so registration works during static initialisation in any order.
    static std::vector<PortEntry> entries;
    return entries;
}

void RegisterPort(const char* name, bool (*provided)()) {
    auto& entries = PortRegistry();
    // The first registration of a name wins. Only the pointer is stored, so the name must outlive
    // the registry.
    for (const auto& e : entries)
        if (std::strcmp(e.name, name) == 0) return;
    entries.push_back({name, provided});
}
}  // namespace detail

namespace {
std::vector<std::string> Names(bool onlyUnprovided) {
    std::vector<std::string> out;
    for (const auto& e : detail::PortRegistry())
        if (!onlyUnprovided || !e.provided()) out.emplace_back(e.name);
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::vector<std::string> UnprovidedPorts() { return Names(true); }
std::vector<std::string> KnownPorts() { return Names(false); }
}  // namespace engine
