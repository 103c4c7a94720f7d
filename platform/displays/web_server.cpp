// The web display's HTTP and WebSocket service, on one thread of its own.
// Every request is read with a size limit and a deadline, checked by
// AnswerTo, and answered; a WebSocket is opened only for a checked upgrade
// while fewer than MaxWebViewers are open.
#include "platform/displays/web_server.h"

#include <signal.h>

#include <atomic>
#include <utility>  // before Asio, whose coroutine header needs std::exchange
// clang-format off
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
// clang-format on
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "platform/devices/program_error.h"
#include "platform/displays/web_access.h"
#include "platform/displays/web_frame_encoding.h"
#include "platform/displays/web_page.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Connections open at once (pages loading, handshakes, viewers); more are closed unanswered.
constexpr int MaxConnections = 32;
// A longer header fails the read, and the connection is then dropped without an answer.
constexpr size_t RequestHeaderMaxBytes = 8192;
// Set once for a request, it covers both reading it and writing the answer; a WebSocket handshake
// gets the same time anew.
constexpr auto RequestDeadline = std::chrono::seconds(10);
// A viewer that answers no ping for this long is gone.
constexpr auto ViewerIdleLimit = std::chrono::seconds(20);
constexpr auto EndWait = std::chrono::seconds(1);
// The view borrows the characters, so it must not outlive the text it was made from.
std::string_view Std(beast::string_view text) { return {text.data(), text.size()}; }

// The close code that tells the page the program ended (the range for applications).
constexpr uint16_t EndedCloseCode = 4000;
websocket::close_reason EndedReason() {
    websocket::close_reason reason;
    reason.code = EndedCloseCode;
    reason.reason = "the program ended";
    return reason;
}

}  // namespace

// PictureChanged, Beep and End may be called from another thread: they post their work to m_io, so
// viewers, requests and counts are touched by one thread and need no lock. Handlers hold either a
// plain pointer to the service or a shared pointer to a viewer or request that refers to it, so
// the service must outlast them all.
class WebServer::Service {
public:
    Service(const WebServerOptions& options, WebScreen& screen, WebInbox& inbox);
    ~Service();
    void Run();
    void PictureChanged();
    void Beep();
    void End();

    class Viewer;
    class Request;

    WebServerOptions m_options;
    WebScreen& m_screen;
    WebInbox& m_inbox;
    WebAccessRules m_rules;
    std::string m_page;
    std::string m_pageAddress;
    // Held by pointer so that the destructor can destroy it, with its pending handlers, before the
    // other members go.
    std::unique_ptr<asio::io_context> m_io = std::make_unique<asio::io_context>(1);
    std::optional<tcp::acceptor> m_acceptor;
    std::thread m_thread;
    // Only the server's thread reaches what follows.
    int m_connections = 0;
    // Weak, because a viewer is kept alive by its pending operations alone; expired entries are
    // swept out in OpenViewers.
    std::vector<std::weak_ptr<Viewer>> m_viewers;
    bool m_ending = false;
    // Holds a value only while End waits, and is emptied once fulfilled because a promise can be
    // set only once.
    std::optional<std::promise<void>> m_allClosed;
    std::atomic<bool> m_changePosted = false;
    std::atomic<bool> m_ended = false;

    void Accept();
    // What every viewer does now (those still in their handshake too).
    template <typename Action>
    void ForEachViewer(Action action) {
        // The lock keeps a viewer alive throughout its action, even if its last handler has gone.
        for (const std::weak_ptr<Viewer>& viewer : m_viewers)
            if (const std::shared_ptr<Viewer> open = viewer.lock()) action(*open);
    }
    int OpenViewers();
    void ViewerClosed();
};

namespace {

// One of the connections counted against MaxConnections, for as long as it is held.
class ConnectionSlot {
public:
    explicit ConnectionSlot(int& count) : m_count(count) { ++m_count; }
    ~ConnectionSlot() { --m_count; }
    // A copy would lower the count twice after raising it once.
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;

private:
    int& m_count;
};

}  // namespace

// One viewer's WebSocket: reads the browser's messages, sends picture updates one at a time.
class WebServer::Service::Viewer : public std::enable_shared_from_this<Viewer> {
public:
    // The request still holds its own slot here, so an upgrade counts as two connections until
    // that request is freed.
    Viewer(Service& service, beast::tcp_stream stream, http::request<http::empty_body> request)
        : m_service(service), m_socket(std::move(stream)), m_request(std::move(request)), m_slot(service.m_connections) {}
    ~Viewer() {
        // The number is still 0 if the handshake never succeeded, and then there is nothing to
        // remove.
        if (m_viewer) m_service.m_screen.RemoveViewer(m_viewer);
    }

    void Start() {
        // The request's deadline is still set on this stream and would cut the viewer off after 10
        // seconds; the WebSocket timeouts below take its place.
        beast::get_lowest_layer(m_socket).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = RequestDeadline;
        timeout.idle_timeout = ViewerIdleLimit;
        // Pings go out during silence, so a viewer that is merely quiet stays connected while one
        // that has vanished runs into the idle limit.
        timeout.keep_alive_pings = true;
        m_socket.set_option(timeout);
        // A longer message fails the read, which ends the connection through Received.
        m_socket.read_message_max(BrowserMessageMaxBytes);
        m_socket.binary(true);
        // Counted from the handshake on, so that upgrades at once cannot pass the limit together.
        m_service.m_viewers.push_back(weak_from_this());
        // Each operation's handler holds the viewer through self. When no operation is left, the
        // last reference goes, and the socket closes with it.
        m_socket.async_accept(m_request, [self = shared_from_this()](beast::error_code error) { self->Opened(error); });
    }

    bool IsOpen() const { return m_open; }
    void OweBeep() { m_beepOwed = true; }

    // Sends what the viewer is owed, unless a message is on its way.
    void SendNext() {
        // A WebSocket stream allows one write at a time. Skipping here loses nothing, since the
        // write's completion calls SendNext again.
        if (!m_open || m_writing || m_closing) return;
        if (m_refused) {
            Close(websocket::close_code::policy_error);
        } else if (std::optional<PictureUpdate> update = m_service.m_screen.TakeUpdate(m_viewer)) {
            Write(EncodePictureUpdate(*update));
        } else if (m_beepOwed) {
            m_beepOwed = false;
            Write(BeepMessage());
        } else if (m_service.m_ending) {
            m_endSent = true;
            Write(EndedMessage());
        }
    }

private:
    void Opened(beast::error_code error) {
        // The handshake failed: the viewer was never open, and it is freed when this handler
        // returns.
        if (error) return;
        m_open = true;
        m_viewer = m_service.m_screen.AddViewer();
        Read();
        // Sends the whole picture at once if a frame has come; otherwise the next PictureChanged
        // does.
        SendNext();
    }

    void Read() {
        m_socket.async_read(m_incoming, [self = shared_from_this()](beast::error_code error, size_t) { self->Received(error); });
    }

    void Received(beast::error_code error) {
        if (error) {
            Gone();
            return;
        }
        const auto bytes = m_incoming.cdata();
        // A text message counts as malformed, just like a binary one that cannot be decoded.
        const std::optional<BrowserMessage> message =
            m_socket.got_binary() ? DecodeBrowserMessage({static_cast<const uint8_t*>(bytes.data()), bytes.size()})
                                  : std::nullopt;
        // Without this the next message would be appended to the one just read.
        m_incoming.consume(m_incoming.size());
        if (!message) {
            // Nothing of a message of the wrong shape is used: the connection closes.
            m_refused = true;
            // If a write is under way, this does nothing and the write's completion closes
            // instead. No further read is started.
            SendNext();
            return;
        }
        // With viewOnly set, messages are still read and checked, then dropped, so malformed ones
        // close the connection there too.
        if (!m_service.m_options.viewOnly) m_service.m_inbox.Push(*message);
        Read();
    }

    void Write(std::vector<uint8_t> message) {
        // The write only refers to these bytes, so they stay in a member, left alone until it
        // completes.
        m_outgoing = std::move(message);
        m_writing = true;
        m_socket.async_write(asio::buffer(m_outgoing), [self = shared_from_this()](beast::error_code error, size_t) {
            self->m_writing = false;
            if (error) {
                self->Gone();
                return;
            }
            if (self->m_endSent) self->Close(EndedReason());
            else self->SendNext();
        });
    }

    void Close(const websocket::close_reason& reason) {
        // Set before the close starts, so that no later SendNext begins another write or a second
        // close.
        m_closing = true;
        m_socket.async_close(reason, [self = shared_from_this()](beast::error_code) { self->Gone(); });
    }

    // Whatever ended the connection: the viewer no longer counts.
    void Gone() {
        // A failed read, a failed write and a finished close can each arrive here for one
        // connection; only the first counts. The flag drops before ViewerClosed, which looks for
        // viewers still open.
        if (!m_open) return;
        m_open = false;
        m_service.ViewerClosed();
    }

    Service& m_service;
    websocket::stream<beast::tcp_stream> m_socket;
    http::request<http::empty_body> m_request;
    ConnectionSlot m_slot;
    int m_viewer = 0;
    beast::flat_buffer m_incoming;
    std::vector<uint8_t> m_outgoing;
    bool m_open = false, m_writing = false, m_closing = false, m_refused = false, m_endSent = false, m_beepOwed = false;
};

// One HTTP request: read within limits, checked, answered.
class WebServer::Service::Request : public std::enable_shared_from_this<Request> {
public:
    Request(Service& service, tcp::socket socket)
        : m_service(service), m_stream(std::move(socket)), m_slot(service.m_connections) {}

    void Start() {
        m_parser.header_limit(RequestHeaderMaxBytes);
        // A request that carries a body fails the read.
        m_parser.body_limit(0);
        m_stream.expires_after(RequestDeadline);
        http::async_read(m_stream, m_buffer, m_parser,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->Read(error); });
    }

private:
    void Read(beast::error_code error) {
        if (error) return;
        const http::request<http::empty_body>& request = m_parser.get();
        // The facts are views into the parser's request, so they are used up before release moves
        // that request out. A missing header reads as empty text.
        const WebRequestFacts facts{Std(request.method_string()), Std(request.target()), Std(request[http::field::host]),
                                    Std(request[http::field::origin]), websocket::is_upgrade(request)};
        switch (AnswerTo(facts, m_service.m_rules)) {
        case WebAnswer::Page: Answer(http::status::ok, m_service.m_page); break;
        case WebAnswer::Socket:
            // OpenViewers also counts handshakes under way, so several upgrades at once stay
            // within the limit.
            if (m_service.m_ending || m_service.OpenViewers() >= MaxWebViewers) {
                Answer(http::status::service_unavailable, "");
                break;
            }
            // The stream and the request move to the viewer, and this object is freed once the
            // handler returns.
            std::make_shared<Viewer>(m_service, std::move(m_stream), m_parser.release())->Start();
            break;
        case WebAnswer::Forbidden: Answer(http::status::forbidden, ""); break;
        case WebAnswer::NotFound: Answer(http::status::not_found, ""); break;
        case WebAnswer::NotAllowed: Answer(http::status::method_not_allowed, ""); break;
        }
    }

    void Answer(http::status status, const std::string& body) {
        m_response.result(status);
        m_response.version(11);
        // Each connection serves one request, so the browser is told not to reuse it.
        m_response.keep_alive(false);
        m_response.set(http::field::cache_control, "no-store");
        m_response.set("Referrer-Policy", "no-referrer");
        m_response.set("X-Content-Type-Options", "nosniff");
        if (status == http::status::ok) {
            m_response.set(http::field::content_type, "text/html; charset=utf-8");
            m_response.set("Content-Security-Policy", PageContentPolicy);
        }
        m_response.body() = body;
        // Works out Content-Length from the body, so it must follow the body's assignment.
        m_response.prepare_payload();
        http::async_write(m_stream, m_response, [self = shared_from_this()](beast::error_code, size_t) {
            beast::error_code ignored;
            // Ends the sending side after the whole answer is written; the socket closes when self
            // is released.
            self->m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    Service& m_service;
    beast::tcp_stream m_stream;
    ConnectionSlot m_slot;
    beast::flat_buffer m_buffer;
    http::request_parser<http::empty_body> m_parser;
    http::response<http::string_body> m_response;
};

// Each step that can refuse the address throws before the thread starts, so a failed construction
// leaves no thread to join.
WebServer::Service::Service(const WebServerOptions& options, WebScreen& screen, WebInbox& inbox)
    : m_options(options), m_screen(screen), m_inbox(inbox), m_page(WebPage(options.programName, options.viewOnly)) {
    // An IPv6 address needs brackets before a port: ::1 is shown as [::1].
    const std::string shownAddress =
        options.address.find(':') != std::string::npos ? "[" + options.address + "]" : options.address;
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(options.address, error);
    auto refuse = [&](const std::string& what) {
        throw ProgramError("--display=web: cannot listen on " + shownAddress + ":" + std::to_string(options.port) + ": " +
                               what,
                           2);
    };
    if (error) refuse("not a numeric address");
    m_acceptor.emplace(*m_io);
    const tcp::endpoint endpoint(address, options.port);
    // The chain stops at the first step that fails, so error holds that step's reason.
    if (m_acceptor->open(endpoint.protocol(), error) || m_acceptor->set_option(asio::socket_base::reuse_address(true), error) ||
        m_acceptor->bind(endpoint, error) || m_acceptor->listen(asio::socket_base::max_listen_connections, error))
        refuse(error.message());
    // The port is read back from the socket because asking for port 0 lets the system choose one.
    m_rules = {NewWebToken(), options.address, m_acceptor->local_endpoint().port()};
    m_pageAddress = "http://" + shownAddress + ":" + std::to_string(m_rules.port) + "/?token=" + m_rules.token;
    // Queued before the thread starts, since run returns at once when it has no work.
    Accept();
    m_thread = std::thread([this] { Run(); });
}

WebServer::Service::~Service() {
    // Joins the thread, so what follows cannot race with a handler.
    End();
    // The connections go with the handlers that hold them, while the service they point to is still whole.
    m_acceptor.reset();
    m_io.reset();
}

void WebServer::Service::Run() {
    // The ending signals are the machine's thread's to see.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, s);
    // The mask applies to this thread alone, so these signals are delivered to another one.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    m_io->run();
}

void WebServer::Service::Accept() {
    m_acceptor->async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;  // the acceptor closed: the program ends
        // Over the limit, the socket is destroyed as the handler returns, which closes it;
        // accepting goes on either way.
        if (m_connections < MaxConnections) std::make_shared<Request>(*this, std::move(socket))->Start();
        Accept();
    });
}

// Counts viewers that still exist, including those shaking hands or closing, so it can exceed the
// number that IsOpen would give.
int WebServer::Service::OpenViewers() {
    std::erase_if(m_viewers, [](const std::weak_ptr<Viewer>& viewer) { return viewer.expired(); });
    return static_cast<int>(m_viewers.size());
}

// Lets End stop waiting once no viewer is open. Viewers still in their handshake are not waited
// for.
void WebServer::Service::ViewerClosed() {
    if (m_ending && m_allClosed) {
        bool anyOpen = false;
        ForEachViewer([&anyOpen](const Viewer& viewer) { anyOpen = anyOpen || viewer.IsOpen(); });
        if (!anyOpen) {
            m_allClosed->set_value();
            m_allClosed.reset();
        }
    }
}

void WebServer::Service::PictureChanged() {
    // While one post is waiting, further changes need no other: three frames before it runs make
    // one round of sends, each with the joined changes. The screen must hold the new picture
    // before this is called.
    if (m_changePosted.exchange(true)) return;
    asio::post(*m_io, [this] {
        // Cleared before the sends, so a change that arrives during them posts again; clearing it
        // afterwards could lose that change.
        m_changePosted = false;
        ForEachViewer([](Viewer& viewer) { viewer.SendNext(); });
    });
}

void WebServer::Service::Beep() {
    asio::post(*m_io, [this] {
        ForEachViewer([](Viewer& viewer) {
            viewer.OweBeep();
            viewer.SendNext();
        });
    });
}

void WebServer::Service::End() {
    // The destructor calls this as well, so a second call must do nothing.
    if (m_ended.exchange(true)) return;
    std::promise<void> done;
    std::future<void> allClosed = done.get_future();
    // The handler borrows done by reference, which holds because the thread is joined before this
    // function returns.
    asio::post(*m_io, [this, &done] {
        m_ending = true;
        m_allClosed.emplace(std::move(done));
        beast::error_code ignored;
        // Closing fails the pending accept, and its handler then starts no other.
        m_acceptor->close(ignored);
        ForEachViewer([](Viewer& viewer) { viewer.SendNext(); });
        // With no viewer open, no Gone would come to fulfil the promise, so it is checked here as
        // well.
        ViewerClosed();
    });
    // Whether the viewers closed or the time ran out, the loop is stopped next, and connections
    // still open are dropped.
    allClosed.wait_for(EndWait);
    m_io->stop();
    if (m_thread.joinable()) m_thread.join();
}

WebServer::WebServer(const WebServerOptions& options, WebScreen& screen, WebInbox& inbox)
    : m_service(std::make_unique<Service>(options, screen, inbox)) {}

// Destroying the service ends it first, so End need not have been called.
WebServer::~WebServer() = default;

// The address is set before the thread starts and not changed afterwards, so it is read without a
// lock. It contains the access token.
const std::string& WebServer::PageAddress() const { return m_service->m_pageAddress; }

void WebServer::PictureChanged() { m_service->PictureChanged(); }

void WebServer::Beep() { m_service->Beep(); }

void WebServer::End() { m_service->End(); }
