#pragma once
// Opens a web page in the desktop's browser (xdg-open started with an argument vector, no
// shell). Only http and https addresses without spaces or control characters are opened.
#include <functional>
#include <string>

class SystemBrowser {
public:
    // True when the address is an http or https address safe to hand over.
    static bool IsOpenableUrl(const std::string& url);
    // False (logged) for a refused address or when the browser could not be started.
    static bool Open(const std::string& url);
    // Replaces the launcher (tests); unset starts xdg-open.
    static inline std::function<bool(const std::string&)> launcher;
};
