#pragma once

#include "engine/scene/world.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorrel {

/// How a request ended.
enum class HttpRequestState {
    Finished,           ///< An answer came, whatever its status.
    Error,              ///< No answer: refused, unknown host, a scheme other than http or https, too large a body.
    Aborted,            ///< Given up on, by the game.
    ConnectionTimedOut, ///< No connection within the connect time.
    TimedOut,           ///< Connected, but the whole answer did not come in time.
};

struct HttpRequest {
    std::string url;             ///< Only http and https are fetched, also after a redirect.
    float connectTimeout = 2.0f; ///< Seconds.
    float timeout = 2.0f;        ///< Seconds for the whole request, including the body.
    bool disableCache = true;
    std::size_t largestBody = 8 << 20; ///< Bytes; a longer answer is an error.
};

struct HttpResponse {
    HttpRequestState state = HttpRequestState::Error;
    int status = 0;
    std::string body;
    std::string error; ///< Says what went wrong when the state is not Finished.

    /// Finished with a status from 200 to 299.
    bool IsSuccess() const { return state == HttpRequestState::Finished && status >= 200 && status < 300; }
};

/// GET requests, made on worker threads so that the game never waits for the network. Each completion runs on the main
/// thread at the start of a frame, unless the world has gone by then.
class HttpClient : public Service {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    void Get(HttpRequest request, Completion completion);

    /// Requests sent and not yet completed on the main thread.
    int Pending() const { return pending; }

    void BeginFrame() override;

private:
    struct Job {
        HttpRequest request;
        Completion completion;
    };
    struct Done {
        HttpResponse response;
        Completion completion;
    };

    void Work();
    HttpResponse Fetch(const HttpRequest& request) const;

    static constexpr int workerCount = 2;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<Done> done;
    std::atomic<bool> stopping = false;
    int pending = 0;
    std::vector<std::thread> workers;
};

} // namespace vorrel
