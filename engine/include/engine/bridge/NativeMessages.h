#pragma once
// Messages from native code to named scene objects: Post(object name, method name, text)
// may come from any thread; the text reaches the main thread on a later frame, before
// update, and goes to every component on the first active object of that name that
// answers the method. Components register what they answer with AddHandler; handlers die
// with their component.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Component;

class NativeMessages {
public:
    using Handler = std::function<void(const std::string& text)>;

    static void Post(std::string objectName, std::string methodName, std::string text);

    // `owner` answers `method` (a second registration of the same method replaces the
    // first). Call on the main thread; it also plugs delivery into the frame loop.
    static void AddHandler(Component* owner, std::string method, Handler handler);
    static void RemoveHandlers(const Component* owner);
    static bool HasHandler(const Component* owner, const std::string& method);

    // Delivers every message posted on an earlier frame (the engine does this each frame).
    static void Deliver();
    static std::size_t PendingCount();
    // Drops queued messages and every handler.
    static void Clear();
};

}  // namespace engine
