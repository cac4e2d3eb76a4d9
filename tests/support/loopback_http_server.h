#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorrel {

/// A small HTTP server on 127.0.0.1 and a port of the system's choosing, for testing what the game fetches. It answers
/// one request per connection and stops when it goes.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0}; ///< Before the answer starts.
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:PORT".
    std::string Address() const;

    /// By path, without the query. Any other path answers 404.
    void Route(const std::string& path, Reply reply);

    /// Each request's path with its query, in order.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(int connection);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex lock;
    std::map<std::string, Reply> routes;
    std::vector<std::string> requests;
    std::thread server;
};

} // namespace vorrel
