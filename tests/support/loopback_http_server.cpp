/*
 * Serves prepared replies from one background thread, one connection at a time, so a delayed reply
 * also holds up the connections after it. The thread waits for a connection in short polls, reads
 * the request up to its blank line, notes it and sends the routed reply. The routes and the
 * request list are shared with the test's thread under one lock, and an atomic flag tells the
 * loops to stop.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vorrel {
namespace {

constexpr int pollMilliseconds = 20;

const char* StatusText(int status)
{
    return status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the system picks a free port, and getsockname below reads back which. The thread
    // starts last, once listener and port are set.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    port = ntohs(address.sin_port);
    server = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The thread uses the listener until it is joined, so closing comes last. Joining may take
    // about a second if a client has connected but sends nothing.
    stopping = true;
    server.join();
    close(listener);
}

std::string LoopbackHttpServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(port);
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply)
{
    std::lock_guard held(lock);
    routes[path] = std::move(reply);
}

std::vector<std::string> LoopbackHttpServer::Requests() const
{
    std::lock_guard held(lock);
    return requests;
}

void LoopbackHttpServer::Serve()
{
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, pollMilliseconds) <= 0)
            continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{connection, POLLIN, 0};
        if (stopping || poll(&waiting, 1, 1000) <= 0)
            return;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, std::size_t(got));
    }
    // GET /a?b=1 HTTP/1.1 gives the target /a?b=1, which is recorded, and the path /a, which is
    // looked up.
    const std::size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    const std::string path = target.substr(0, target.find('?'));
    Reply reply{404, "not here"};
    {
        std::lock_guard held(lock);
        requests.push_back(target);
        if (const auto found = routes.find(path); found != routes.end())
            reply = found->second;
    }
    // The lock is free again here, so a test can read the requests during the delay. A delay of 50
    // ms takes three steps of 20.
    for (auto waited = std::chrono::milliseconds(0); waited < reply.delay && !stopping;
         waited += std::chrono::milliseconds(pollMilliseconds))
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
    const std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) +
                               "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + reply.body;
    for (std::size_t sent = 0; sent < answer.size() && !stopping;) {
        // One call may send only a part. MSG_NOSIGNAL turns a client that hung up into an error
        // instead of a SIGPIPE, which would end the process by default.
        const ssize_t wrote = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += std::size_t(wrote);
    }
}

} // namespace vorrel
