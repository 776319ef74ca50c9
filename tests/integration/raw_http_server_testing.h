#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace zev::testing
{
/// A loopback HTTP server that misbehaves on purpose, one connection at a time, for the failures
/// that a real game server cannot be made to show: never answering, closing mid-reply, answering
/// with bytes the test chose. Runs one thread; every wait is bounded, Stop ends it.
class RawHttpServer final
{
public:
    enum class Mode
    {
        NeverAnswer,   // reads the request, then keeps the connection open without a word
        CloseMidReply, // announces a body, sends part of it and closes
        Reply,         // a whole 200 reply with the given body
    };

    RawHttpServer(Mode mode, std::vector<uint8_t> body = {});
    ~RawHttpServer(); // stops
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    [[nodiscard]] bool IsListening() const { return listener >= 0; }
    [[nodiscard]] std::string Url() const;
    void Stop();

private:
    void Serve();
    void Answer(int connection);

    Mode mode;
    std::vector<uint8_t> body;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::vector<int> held; // connections kept open by NeverAnswer, closed at Stop
    std::thread thread;
};
} // namespace zev::testing
