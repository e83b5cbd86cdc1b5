/*
 * Runs an httplib server on a thread of its own and turns each request into a call of one handler.
 * The constructor binds the port, starts the thread and waits until the server runs. Serve works
 * on the pool's threads and shares one mutex with the destructor, which raises `stopping` under
 * it, wakes the replies held back, stops the server and joins.
 */
#include "platform/net/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/text/strings.h"

namespace Platform {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreadCount = 4;

}  // namespace

struct LoopbackServer::State {
    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, which keeps its calls one at a time although the pool has
        // several threads.
        std::unique_lock lock(mutex);
        Reply reply = handler({request.method,
                               request.path,
                               request.target,
                               {request.headers.begin(), request.headers.end()},
                               request.body});
        // The wait gives the mutex back, so other requests are still answered while this one
        // hangs.
        if (reply.delivery == Delivery::Never) stopSignal.wait(lock, [this] { return stopping; });

        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.delivery == Delivery::Whole) return response.set_content(reply.body, reply.contentType);

        // The half is copied into the lambda, because the library calls it after Serve has
        // returned and `reply` is gone.
        const auto sendHalf = [half = reply.body.substr(0, reply.body.size() / 2)](auto, auto,
                                                                                   httplib::DataSink& sink) {
            sink.write(half.data(), half.size());
            return false;
        };
        // Announces the full length but delivers half: 10 bytes are promised and 5 sent, then
        // false breaks the connection off. The minimum of 1 lets even an empty body be cut short.
        response.set_content_provider(std::max<std::size_t>(reply.body.size(), 1), reply.contentType, sendHalf);
    }
};

std::string LoopbackServer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

LoopbackServer::LoopbackServer(Handler handler) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.handler = std::move(handler);
    // The reference stays good because State lives on the heap and the destructor joins the thread
    // before freeing it.
    const auto serve = [&state](const auto& request, auto& response) { state.Serve(request, response); };
    state.server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    state.server.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // A connection kept alive would hold up the destructor until it timed out.
    state.server.set_keep_alive_max_count(1);
    state.server.set_tcp_nodelay(true);
    // The library's default would let another process listen on the same port.
    state.server.set_socket_options([](socket_t) {});

    state.port = state.server.bind_to_any_port(kHost);
    if (state.port <= 0) throw std::runtime_error("No port is free for a loopback server");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that has not begun to run does nothing, and the join would then hang.
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Changed under the mutex, so that a reply can't miss it between testing `stopping` and
        // falling asleep.
        const std::lock_guard lock(m_State->mutex);
        m_State->stopping = true;
    }
    m_State->stopSignal.notify_all();
    // Comes after the wake-up, because the listening thread waits for the pool's running replies
    // before it ends.
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kHost, m_State->port, path);
}

}  // namespace Platform
