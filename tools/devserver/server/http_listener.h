#pragma once

// Included by dev_server.cpp only: it brings in <httplib.h>.
#include "devserver/server/connections.h"

#include <httplib.h>
#include <map>
#include <mutex>
#include <string>

namespace zev::devserver
{
/// cpp-httplib's server with connections of our own making: each connection has a thread of its
/// own (so idle connections never hold up others), waits at most its ConnectionLimits, and ends
/// at once when Wake is called, instead of waiting out its keep-alive time. The listening socket is
/// made without port reuse, so binding a port that another server holds fails. Handlers run on
/// the connection's thread.
class HttpListener final : public httplib::Server
{
public:
    HttpListener(ConnectionLimits limits, ConnectionCounters& counters);
    ~HttpListener() override;
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Ends every connection that waits for bytes (and every later one) at once; a request being
    /// answered is finished first. Call before stop(); any thread.
    void Wake();

    /// After binding: cpp-httplib listens with a backlog of 5, past which a burst of new
    /// connections waits for the client's connection retries (a second or more each).
    void WidenBacklog();

    /// From a handler: the connection it runs on closes once the reply is sent (a body left unread).
    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;
    /// Counts the connection against its address's limit; false (nothing counted) past it.
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    ConnectionLimits limits;
    ConnectionCounters& counters;
    std::mutex addressesMutex;
    std::map<std::string, std::size_t, std::less<>> openPerAddress; // only addresses with a connection open
    int wakeRead = -1;                                              // readable once Wake ran; never drained
    int wakeWrite = -1;
};
} // namespace zev::devserver
