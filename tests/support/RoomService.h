#pragma once
// The room service (server/, Node.js) started by a test on a free loopback port and stopped
// with the object. Available() is false, with the reason, when node or the service's
// packages are missing; tests then skip with that reason.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class RoomService {
public:
    static std::filesystem::path ServerDir() { return std::filesystem::path(SKEWERSEA_ASSETS_DIR) / ".." / "server"; }

    // Empty when the service can run here, else why not.
    static std::string Unavailable() {
        if (std::system("command -v node >/dev/null 2>&1") != 0) return "node is not installed";
        if (!std::filesystem::exists(ServerDir() / "node_modules" / "@colyseus" / "core"))
            return "the room service's packages are not installed (scripts/install-deps.sh)";
        return {};
    }

    static int FreePort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t n = sizeof a;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }

    explicit RoomService(int port = 0) : port_(port ? port : FreePort()) {}
    // Where the service sends clients for its rooms (host:port); its own address when empty.
    std::string publicAddress;
    ~RoomService() { Stop(); }
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    int Port() const { return port_; }
    std::string Endpoint() const { return "ws://127.0.0.1:" + std::to_string(port_); }

    // Starts the process and waits (up to 15 s) until its port answers.
    bool Start() {
        if (pid_ > 0) return true;
        std::string script = (ServerDir() / "src" / "index.js").string();
        std::vector<std::string> env{"PORT=" + std::to_string(port_), "HOST=127.0.0.1"};
        if (!publicAddress.empty()) env.push_back("PUBLIC_ADDRESS=" + publicAddress);
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("PORT=", 0) != 0 && v.rfind("HOST=", 0) != 0 && v.rfind("REDIS_URL=", 0) != 0 &&
                v.rfind("PUBLIC_ADDRESS=", 0) != 0)
                env.push_back(v);
        }
        std::vector<char*> envp;
        for (auto& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string node = "node";
        std::vector<char*> argv{node.data(), script.data(), nullptr};
        // The service dies with the test program, even when that is killed.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            int devnull = ::open("/dev/null", O_WRONLY);
            if (devnull >= 0) ::dup2(devnull, 1);
            ::execvpe("node", argv.data(), envp.data());
            ::_exit(127);
        }
        if (pid_ <= 0) return false;
        for (int i = 0; i < 1500; ++i) {
            if (Answers()) return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    bool Answers() const {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port_));
        bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }

    int port_;
    pid_t pid_ = -1;
};
