#pragma once

#include <httplib.h>

#include <thread>

namespace engine {

/// Serves on a free port of this machine while it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server.stop(); }

    std::string address(const std::string& path, const std::string& site = "http://127.0.0.1") const {
        return site + ':' + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

} // namespace engine
