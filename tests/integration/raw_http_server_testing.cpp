/*
 * Serves one fixed behaviour on a loopback socket from a single thread. The constructor binds and
 * listens, then starts Serve, which waits for connections and hands them one after another to
 * Answer; Answer reads one request and then acts on the mode. The atomic stopping flag ends both
 * loops, and Stop joins the thread before it touches the sockets that thread uses, so held and
 * listener need no lock.
 */
#include "raw_http_server_testing.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace zev::testing
{
namespace
{
// Both loops look at stopping again after at most this wait, so a silent peer cannot hold up Stop
// for long.
constexpr int PollMs = 20;
constexpr size_t MaxRequestBytes = 1 << 20;

void SendAll(int fd, std::string_view data)
{
    while (!data.empty())
    {
        // MSG_NOSIGNAL turns a write to a peer that has closed into an error return; without it
        // SIGPIPE would end the test process. A send may take only part of the data, hence the
        // loop.
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        data.remove_prefix(static_cast<size_t>(n));
    }
}
} // namespace

RawHttpServer::RawHttpServer(Mode m, std::vector<uint8_t> b) : mode(m), body(std::move(b))
{
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0)
        return;
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname then writes the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(listener);
        listener = -1;
        return;
    }
    port = ntohs(address.sin_port);
    // Started last, once listener and port are set, because Serve reads listener at once.
    thread = std::thread([this] { Serve(); });
}

RawHttpServer::~RawHttpServer()
{
    Stop();
}

std::string RawHttpServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void RawHttpServer::Stop()
{
    stopping = true;
    // Not joinable when the setup failed or Stop has already run, so the destructor may follow an
    // explicit Stop.
    if (thread.joinable())
        thread.join();
    for (int fd : held)
        ::close(fd);
    held.clear();
    if (listener >= 0)
        ::close(listener);
    listener = -1;
}

void RawHttpServer::Serve()
{
    while (!stopping)
    {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, PollMs) <= 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection >= 0)
            Answer(connection);
    }
}

void RawHttpServer::Answer(int connection)
{
    // Reads the head and as much of the body as Content-Length announces.
    std::string request;
    // npos means the end of the head has not been seen yet, so the size gives no reason to stop
    // reading.
    size_t need = std::string::npos;
    char buffer[4096];
    while (!stopping && request.size() < MaxRequestBytes && (need == std::string::npos || request.size() < need))
    {
        pollfd p{connection, POLLIN, 0};
        if (::poll(&p, 1, PollMs) <= 0)
            continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd != std::string::npos && need == std::string::npos)
        {
            size_t contentLength = 0;
            const size_t at = request.find("Content-Length:");
            if (at != std::string::npos && at < headEnd)
                contentLength = std::strtoul(request.c_str() + at + 15, nullptr, 10);
            // The body starts four bytes past headEnd: a head ending at 50 with a Content-Length
            // of 10 needs 50 + 4 + 10 = 64 bytes.
            need = headEnd + 4 + contentLength;
        }
    }
    const std::string payload(body.begin(), body.end());
    switch (mode)
    {
    case Mode::NeverAnswer:
        // Returns past the shutdown and close below, leaving the descriptor to Stop.
        held.push_back(connection);
        return;
    case Mode::CloseMidReply:
        // Announces 100 bytes and sends 10, so the client sees the connection end 90 bytes short.
        SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/x-protobuf\r\nContent-Length: 100\r\n\r\n");
        SendAll(connection, std::string(10, '\0'));
        break;
    case Mode::Reply:
        SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/x-protobuf\r\nContent-Length: " +
                                std::to_string(payload.size()) + "\r\nConnection: close\r\n\r\n");
        SendAll(connection, payload);
        break;
    }
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}
} // namespace zev::testing
