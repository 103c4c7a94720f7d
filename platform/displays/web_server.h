// The web display's server: HTTP and WebSocket on its own thread (Boost.Beast
// on Asio), serving the page and a WebSocket per viewer behind the checks
// of web_access.h. It sends each viewer what the shared picture owes it,
// one message in flight a viewer, so a slow viewer is sent the latest
// picture when it is ready and never holds up the program or the others;
// it passes well-shaped browser messages to the inbox and closes the
// connection of any other.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/displays/web_inbox.h"
#include "platform/displays/web_screen.h"

struct WebServerOptions {
    std::string programName;
    std::string address;  // numeric, IPv4 or IPv6
    uint16_t port = 0;    // 0: the kernel chooses
    bool viewOnly = false;
};

// At most this many viewers at once; another is answered 503.
constexpr int MaxWebViewers = 8;

class WebServer {
public:
    // Listens and starts serving; throws ProgramError (status 2) when it cannot listen.
    WebServer(const WebServerOptions& options, WebScreen& screen, WebInbox& inbox);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // The address to open, with the token: http://ADDRESS:PORT/?token=...
    const std::string& PageAddress() const;
    // The shared picture changed: the viewers are sent what they are owed (from any thread).
    void PictureChanged();
    // The PC beeped: each viewer is sent the beep after the picture it is owed.
    void Beep();
    // The program ends: each viewer is sent the last picture and word of the
    // end, then closed; waits up to a second for them, then stops serving.
    void End();

private:
    class Service;
    std::unique_ptr<Service> m_service;
};
