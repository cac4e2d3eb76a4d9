/*
 * Runs GET requests through curl on a few worker threads and hands the answers back on the thread
 * that calls BeginFrame. Get queues a job, a worker takes it and fetches it without holding the
 * lock, and the result waits in a second list until the next BeginFrame runs its completion. One
 * mutex guards both lists, and the stopping flag ends idle workers as well as running transfers.
 */
#include "engine/net/http_client.h"

#include "engine/base/log.h"

#include <curl/curl.h>

#include <memory>

namespace vorrel {
namespace {

constexpr long mostRedirects = 3;

// What the two curl callbacks share during one transfer. It lives on the stack of Fetch and points
// into its response.
struct Reading {
    std::string* body;
    std::size_t largest;
    const std::atomic<bool>* stopping;
    bool isTooLarge = false;
};

std::size_t Keep(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& reading = *static_cast<Reading*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit. Returning fewer bytes than
    // were offered makes curl fail the transfer, and the flag lets Fetch tell this from other
    // errors.
    if (reading.body->size() + bytes > reading.largest) {
        reading.isTooLarge = true;
        return 0;
    }
    reading.body->append(data, bytes);
    return bytes;
}

// Anything but zero makes curl abort, so shutting down need not wait for a transfer to reach its
// timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Reading*>(user)->stopping->load() ? 1 : 0;
}

void StartCurl()
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpClient::HttpClient()
{
    // Before the first worker exists, since curl's global setup should be complete before other
    // threads use it.
    StartCurl();
    for (int i = 0; i < workerCount; ++i)
        workers.emplace_back([this] { Work(); });
}

// Jobs still queued are dropped, and answers not yet delivered never reach their completions. The
// threads are joined before the members that they use are destroyed.
HttpClient::~HttpClient()
{
    {
        // Under the lock, or a worker between its test and its wait would miss the wake and never end.
        std::lock_guard held(lock);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void HttpClient::Get(HttpRequest request, Completion completion)
{
    // This counter has no lock and is not atomic, so Get and BeginFrame must be called from the
    // same thread.
    ++pending;
    {
        std::lock_guard held(lock);
        jobs.push_back({std::move(request), std::move(completion)});
    }
    wake.notify_one();
}

void HttpClient::BeginFrame()
{
    std::vector<Done> due;
    {
        std::lock_guard held(lock);
        // Swapped out so that completions run without the lock: one that calls Get would otherwise
        // lock the same mutex twice.
        due.swap(done);
    }
    for (Done& finished : due) {
        // Lowered first, so a completion that reads Pending no longer counts its own request.
        --pending;
        if (finished.completion)
            finished.completion(finished.response);
    }
}

void HttpClient::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock held(lock);
            wake.wait(held, [this] { return stopping || !jobs.empty(); });
            // Tested before the queue, so a worker leaves even when jobs remain.
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        HttpResponse response = Fetch(job.request);
        std::lock_guard held(lock);
        done.push_back({std::move(response), std::move(job.completion)});
    }
}

HttpResponse HttpClient::Fetch(const HttpRequest& request) const
{
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Reading reading{&response.body, request.largestBody, &stopping};
    curl_slist* headers = request.disableCache ? curl_slist_append(nullptr, "Cache-Control: no-cache") : nullptr;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeout * 1000.0f));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeout * 1000.0f));
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reading);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &reading);
    // Curl calls the progress function only when this is switched off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(handle);
    // Curl does not copy the header list, so it must last until the transfer is over.
    curl_slist_free_all(headers);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);

    if (result == CURLE_OK) {
        response.state = HttpRequestState::Finished;
        return response;
    }
    // Part of a body may have arrived before the failure; it is not passed on.
    response.body.clear();
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.state = HttpRequestState::Aborted;
        response.error = "the request was given up";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        // A connect time of zero means that no connection was made, which tells the two timeouts
        // apart.
        curl_off_t connected = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        response.state = connected == 0 ? HttpRequestState::ConnectionTimedOut : HttpRequestState::TimedOut;
        response.error = curl_easy_strerror(result);
    } else {
        response.state = HttpRequestState::Error;
        response.error = reading.isTooLarge ? "the answer is too large" : curl_easy_strerror(result);
    }
    return response;
}

} // namespace vorrel
