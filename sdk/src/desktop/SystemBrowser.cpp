/*
 * Hands a web address to the desktop: Open checks the URL first, then passes it to the launcher
 * hook if one is set, and otherwise starts xdg-open as a child process. For xdg-open, true means
 * the process started, not that a page appeared.
 */
#include "sdk/desktop/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>
#include <vector>

#include "engine/Log.h"

extern char** environ;

bool SystemBrowser::IsOpenableUrl(const std::string& url) {
    auto starts = [&](const char* p) {
        std::string s(p);
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Reading bytes as unsigned lets UTF-8 bytes from 0x80 up pass; as negative signed values they
    // would fail the <= 0x20 test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool SystemBrowser::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::log::Error("SDK: refusing to open '{}': only http and https pages are opened", url);
        return false;
    }
    engine::log::Info("SDK: opening {}", url);
    if (launcher) return launcher(url);
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::log::Error("SDK: could not start xdg-open (error {})", rc);
        return false;
    }
    // Reap the launcher when it ends, without holding up the frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
