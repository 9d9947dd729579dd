#pragma once
// How a lower module asks a higher one. A port is an interface P with a null default body
// (P itself, or a subclass named in P::Null) that answers the stated defaults. The provider
// registers itself while it lives:
//
//   void OnEnable() override  { engine::Port<MatchPort>::Provide(this); }
//   void OnDisable() override { engine::Port<MatchPort>::Withdraw(this); }
//
// Callers use Port<P>::Get(), which never answers null: with no provider it is the null
// default. Only the provider that registered can withdraw, so a stale object disabling late
// does not unplug its successor. Everything runs on the main thread.
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// Every port type that has ever been asked for or provided, so tools can list the ports
// still on their null default.
struct PortEntry {
    const char* name;
    bool (*provided)();
};
std::vector<PortEntry>& PortRegistry();
void RegisterPort(const char* name, bool (*provided)());

template <class P, class = void>
struct NullOf {
    using type = P;
};
template <class P>
struct NullOf<P, std::void_t<typename P::Null>> {
    using type = typename P::Null;
};
}  // namespace detail

template <class P>
class Port {
public:
    static P& Get() {
        Touch();
        return provider_ ? *provider_ : NullBody();
    }
    static bool Provided() { return provider_ != nullptr; }
    static void Provide(P* provider) {
        Touch();
        provider_ = provider;
    }
    static void Withdraw(P* provider) {
        if (provider_ == provider) provider_ = nullptr;
    }
    // Tests: forget whoever provides, whatever it is.
    static void Reset() { provider_ = nullptr; }
    static P* Current() { return provider_; }

private:
    static P& NullBody() {
        static typename detail::NullOf<P>::type body;
        return body;
    }
    static void Touch() {
        static const bool registered = (detail::RegisterPort(P::PortName, &Port::Provided), true);
        (void)registered;
    }
    static inline P* provider_ = nullptr;
};

// Names of the ports that are known but have no provider, sorted.
std::vector<std::string> UnprovidedPorts();
// Names of every known port, sorted.
std::vector<std::string> KnownPorts();

}  // namespace engine
