#pragma once
// WebSocket connections on a worker thread (websocketpp over asio). Calls are made from the
// main thread and handed to the worker; what happens on the sockets comes back as events
// that the main thread takes with Take(). Only standard types cross this header, so the
// C++17 source that holds websocketpp stays apart from the rest of the engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::net::detail {

struct LinkEvent {
    enum class Kind { Open, Message, Closed, Failed };
    uint64_t link = 0;
    Kind kind = Kind::Failed;
    std::string data;    // a binary message (Message)
    int code = 0;        // close code (Closed) or 0
    std::string reason;  // close reason or failure text
    bool refused = false;  // Failed: nothing listened at the address (the connection was refused)
};

class WebSocketLinks {
public:
    WebSocketLinks();
    ~WebSocketLinks();
    WebSocketLinks(const WebSocketLinks&) = delete;
    WebSocketLinks& operator=(const WebSocketLinks&) = delete;

    // Starts a connection to a ws:// url; Open, or Failed when it does not open within the time-out.
    uint64_t Open(const std::string& url, int timeoutMs);
    void Send(uint64_t link, std::string binary);
    // A clean close with a code; Closed follows.
    void Close(uint64_t link, int code, const std::string& reason);
    // Forgets the link without a word to the peer; no event follows.
    void Abandon(uint64_t link);
    std::vector<LinkEvent> Take();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine::net::detail
