/*
 * One thread accepts clients, and each client that gets through to the target port is served by
 * its own pump thread copying bytes both ways. Socket pairs and pump threads are kept in two lists
 * under one mutex, which Cut() takes too. Cut() only shuts sockets down, which wakes their pumps
 * and ends them; the listed descriptors are closed in the destructor, after the threads are
 * joined.
 */
#pragma once
// A loopback TCP relay in front of another port; Cut() drops every connection through it at
// once, as a lost network would, while new connections still go through.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class CuttableProxy {
public:
    explicit CuttableProxy(int targetPort) : target_(targetPort) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // Port 0 lets the system pick a free port; getsockname then writes the chosen one into
        // `a`, from where port_ is read.
        sockaddr_in a = Loopback(0);
        socklen_t n = sizeof a;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 16);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    // The order matters: shutting the listening socket down wakes the blocked accept, and joining
    // the acceptor first means no pair can be added after Cut(). Cut() takes the mutex itself, so
    // it has to run before the lock here. Pumps never take the mutex, so joining them under it
    // cannot deadlock.
    ~CuttableProxy() {
        stop_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        acceptor_.join();
        Cut();
        std::lock_guard lock(m_);
        for (auto& t : pumps_) t.join();
        for (int fd : open_) ::close(fd);
    }
    CuttableProxy(const CuttableProxy&) = delete;
    CuttableProxy& operator=(const CuttableProxy&) = delete;

    int Port() const { return port_; }

    void Cut() {
        std::lock_guard lock(m_);
        for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        return a;
    }
    void Accept() {
        while (!stop_) {
            int down = ::accept(listen_, nullptr, nullptr);
            if (down < 0) return;
            int up = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a = Loopback(target_);
            // With the target down the client just sees its connection closed, and the relay goes
            // on accepting.
            if (::connect(up, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(up);
                ::close(down);
                continue;
            }
            std::lock_guard lock(m_);
            open_.push_back(down);
            open_.push_back(up);
            pumps_.emplace_back([down, up] { Pump(down, up); });
        }
    }
    // Copies both ways until either side closes.
    static void Pump(int a, int b) {
        char buf[16384];
        pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        for (;;) {
            // A timeout returns 0 with no revents set, so the loop simply polls again.
            if (::poll(fds, 2, 200) < 0) break;
            bool done = false;
            for (int i = 0; i < 2 && !done; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
                // What index 0 receives goes to index 1 and the other way round. End of stream (n
                // of 0), an error or a short send ends both directions, and MSG_NOSIGNAL keeps a
                // closed peer from killing the test program with SIGPIPE.
                if (n <= 0 || ::send(fds[1 - i].fd, buf, static_cast<size_t>(n), MSG_NOSIGNAL) != n) done = true;
            }
            if (done) break;
        }
        // Closed by the destructor only, so Cut never reaches a descriptor number reused since.
        ::shutdown(a, SHUT_RDWR);
        ::shutdown(b, SHUT_RDWR);
    }

    int target_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex m_;
    std::vector<int> open_;
    std::vector<std::thread> pumps_;
};
