// Built as C++17 (websocketpp 0.8 does not compile as C++20); see cmake/Dependencies.cmake.
#include "WebSocketLink.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::net::detail {

using Client = websocketpp::client<websocketpp::config::asio_client>;

// Owns the socket client and the one thread that runs it. Callers post work to that thread and get
// results back through events, so links needs no lock as long as only posted work and handlers
// touch it.
struct WebSocketLinks::Worker {
    Client client;
    std::thread thread;
    std::mutex mutex;
    std::vector<LinkEvent> events;            // guarded by mutex
    std::map<uint64_t, websocketpp::connection_hdl> links;  // worker thread only
    // Starting at 1 leaves 0 free to mean no link, as the room client uses it.
    std::atomic<uint64_t> nextId{1};

    Worker() {
        client.clear_access_channels(websocketpp::log::alevel::all);
        client.clear_error_channels(websocketpp::log::elevel::all);
        client.init_asio();
        // Keeps run from returning while there are no connections, so the thread lives on between
        // links.
        client.start_perpetual();
        thread = std::thread([this] {
            try {
                client.run();
            } catch (const std::exception& e) {
                // An exception leaving the thread function would end the whole program. It is
                // reported under id 0 because it belongs to no single link.
                Push({0, LinkEvent::Kind::Failed, {}, 0, std::string("socket worker stopped: ") + e.what()});
            }
        });
    }

    ~Worker() {
        // Posted, because links may only be touched on the worker thread.
        asio::post(client.get_io_service(), [this] {
            for (auto& [id, hdl] : links) {
                websocketpp::lib::error_code ec;
                client.close(hdl, websocketpp::close::status::going_away, "", ec);
            }
            // With the map empty, the close handler's erase finds nothing and no Closed events are
            // pushed during shutdown.
            links.clear();
            client.stop_perpetual();
        });
        // Give the closes a moment to go out, then stop whatever is left.
        for (int i = 0; i < 50 && !client.stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The wait above is about 100 ms at most, 50 rounds of 2 ms. The join must follow before
        // the members are destroyed, since the thread uses them.
        client.stop();
        if (thread.joinable()) thread.join();
    }

    void Push(LinkEvent e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    }

    // Worker thread: the connection behind a link, or null when it is gone.
    Client::connection_ptr Find(uint64_t id) {
        auto it = links.find(id);
        if (it == links.end()) return nullptr;
        websocketpp::lib::error_code ec;
        auto con = client.get_con_from_hdl(it->second, ec);
        return ec ? nullptr : con;
    }

    // Worker thread. An address that cannot be parsed is reported as a Failed event, like any
    // other failure, so the caller has one place to look.
    void Connect(uint64_t id, const std::string& url, int timeoutMs) {
        websocketpp::lib::error_code ec;
        Client::connection_ptr con = client.get_connection(url, ec);
        if (ec) {
            Push({id, LinkEvent::Kind::Failed, {}, 0, "bad address '" + url + "': " + ec.message()});
            return;
        }
        con->set_open_handshake_timeout(static_cast<long>(timeoutMs));
        con->set_close_handshake_timeout(2000);
        con->set_open_handler([this, id](websocketpp::connection_hdl) { Push({id, LinkEvent::Kind::Open, {}, 0, {}}); });
        con->set_message_handler([this, id](websocketpp::connection_hdl, Client::message_ptr msg) {
            Push({id, LinkEvent::Kind::Message, msg->get_payload(), 0, {}});
        });
        // Runs when the connection never got as far as open; a link that had opened ends in the
        // close handler instead.
        con->set_fail_handler([this, id](websocketpp::connection_hdl hdl) {
            LinkEvent failed{id, LinkEvent::Kind::Failed, {}, 0, "connection failed"};
            websocketpp::lib::error_code e2;
            if (auto c = client.get_con_from_hdl(hdl, e2)) {
                failed.reason = c->get_ec().message();
                // OnReconnectLinkClosed counts these refusals, and two in a row make it give the
                // room up.
                failed.refused = c->get_ec() == websocketpp::lib::asio::error::connection_refused;
            }
            links.erase(id);
            Push(std::move(failed));
        });
        con->set_close_handler([this, id](websocketpp::connection_hdl hdl) {
            // 1006 is the standard code for a connection lost without a close frame. It also
            // replaces the library's two values for a missing code, so the receiver has one number
            // to test.
            int code = 1006;
            std::string reason;
            websocketpp::lib::error_code e2;
            if (auto c = client.get_con_from_hdl(hdl, e2)) {
                code = c->get_remote_close_code();
                reason = c->get_remote_close_reason();
                if (code == websocketpp::close::status::no_status || code == websocketpp::close::status::blank)
                    code = 1006;
            }
            // Only a link still in the map is reported. Abandon removes it beforehand, so an
            // abandoned link closes without a Closed event.
            if (links.erase(id)) Push({id, LinkEvent::Kind::Closed, {}, code, reason});
        });
        // Registered before connecting, so the handlers and any work posted later can find the
        // link.
        links[id] = con->get_handle();
        client.connect(con);
    }
};

WebSocketLinks::WebSocketLinks() : worker_(std::make_unique<Worker>()) {}
// Defined here because the unique_ptr needs the complete Worker type to delete it.
WebSocketLinks::~WebSocketLinks() = default;

// Returns the id at once, before any connecting is done; success or failure arrives later through
// Take. Work posted afterwards for this id runs after Connect, since one thread takes it in order.
uint64_t WebSocketLinks::Open(const std::string& url, int timeoutMs) {
    uint64_t id = worker_->nextId++;
    Worker* w = worker_.get();
    asio::post(w->client.get_io_service(), [w, id, url, timeoutMs] { w->Connect(id, url, timeoutMs); });
    return id;
}

// Data for a link that is gone is dropped without an event.
void WebSocketLinks::Send(uint64_t link, std::string binary) {
    Worker* w = worker_.get();
    asio::post(w->client.get_io_service(), [w, link, data = std::move(binary)] {
        auto con = w->Find(link);
        if (!con) return;
        websocketpp::lib::error_code ec;
        w->client.send(con->get_handle(), data, websocketpp::frame::opcode::binary, ec);
    });
}

void WebSocketLinks::Close(uint64_t link, int code, const std::string& reason) {
    Worker* w = worker_.get();
    asio::post(w->client.get_io_service(), [w, link, code, reason] {
        auto con = w->Find(link);
        if (!con) return;
        websocketpp::lib::error_code ec;
        w->client.close(con->get_handle(), static_cast<websocketpp::close::status::value>(code), reason, ec);
        // If the closing handshake cannot start, the close handler may not run for it, so the link
        // is removed and Closed is pushed here with the caller's own code and reason.
        if (ec) {
            w->links.erase(link);
            w->Push({link, LinkEvent::Kind::Closed, {}, code, reason});
        }
    });
}

// Cuts the connection without a closing handshake. The lookup comes before the erase because Find
// goes through the same map.
void WebSocketLinks::Abandon(uint64_t link) {
    Worker* w = worker_.get();
    asio::post(w->client.get_io_service(), [w, link] {
        auto con = w->Find(link);
        w->links.erase(link);
        if (!con) return;
        websocketpp::lib::error_code ec;
        con->terminate(ec);
    });
}

// Swapping holds the lock only briefly and hands over all waiting events in the order they were
// pushed, leaving the queue empty.
std::vector<LinkEvent> WebSocketLinks::Take() {
    std::lock_guard lock(worker_->mutex);
    std::vector<LinkEvent> out;
    out.swap(worker_->events);
    return out;
}

}  // namespace engine::net::detail
