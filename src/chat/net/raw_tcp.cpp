/*
 * Runs one TCP link that carries frames of a four-byte big-endian length and a body. Create sets
 * up the socket and starts a supervisor thread, which waits for the connection, starts a reader
 * and a writer, sleeps until the state leaves Connected and then closes the socket. State changes
 * are made under connect.monitor and never lead back to an earlier state, so an instance serves
 * one connection. Outgoing messages wait in inMsg under inMonitor; the connected flag, received
 * bodies and error texts all reach the owner through outMsg, which TryGet empties.
 */
#include "chat/net/raw_tcp.h"

#include <chrono>
#include <ctime>
#include <sstream>

namespace zev
{
namespace
{
std::string LocalNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a buffer of the caller's own, unlike localtime with its shared one; the supervisor,
    // reader and writer threads can all get here.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string SocketFailureText(const SocketError& error)
{
    return "msg :" + error.message + "\nerrCode: " + std::to_string(error.code) + "\nstacktrace: \ntime: " + LocalNow();
}

std::string TimeOutText(int32_t timeoutMillisec)
{
    std::ostringstream seconds;
    // The stream drops trailing zeros, so 10000 gives "10" and 1500 gives "1.5", where
    // std::to_string would print six decimals.
    seconds << timeoutMillisec * 0.001;
    return "Socket: 建立连接超时, TimeOut = " + seconds.str() + "秒";
}

// Both states count as ended, because a link that was up stays at ToClose after its socket is
// closed; nothing moves it on to Closed.
bool Ending(RawTCP::ConnectState s)
{
    return s == RawTCP::ConnectState::ToClose || s == RawTCP::ConnectState::Closed;
}
} // namespace

RawTCP::RawTCP(int32_t timeoutMillisec, int32_t maxBodyLength)
    : TIMEOUT_MILLISEC(timeoutMillisec), maxBody(maxBodyLength)
{
}

std::shared_ptr<RawTCP> RawTCP::Create(const std::string& host, int32_t port, int32_t buffSize, int32_t timeoutMillisec,
                                       int32_t maxBodyLength)
{
    // Starting is a separate step because Start calls shared_from_this, which works only once a
    // shared_ptr owns the object. A failed start still returns the instance, already Closed and
    // with the error queued.
    std::shared_ptr<RawTCP> tcp(new RawTCP(timeoutMillisec, maxBodyLength));
    tcp->Start(host, port, buffSize);
    return tcp;
}

void RawTCP::Start(const std::string& host, int32_t port, int32_t buffSize)
{
    auto fail = [this](const SocketError& error)
    {
        {
            auto lock = connect.monitor.Lock();
            SetState(ConnectState::Closed);
        }
        OutputErr(error);
    };
    auto ep = TcpEndPoint::Parse(host, port);
    if (!ep)
        return fail(ep.error());
    remoteHost = *ep;
    auto created = TcpSocket::Create(remoteHost);
    if (!created)
        return fail(created.error());
    socket = *created;
    // All three options are set while the list is built, before the first result is looked at; the
    // first failure in list order is the one reported.
    for (auto r : {socket->SetNoDelay(true), socket->SetSendTimeoutMs(TIMEOUT_MILLISEC),
                   socket->SetBufferSizes(buffSize, buffSize)})
    {
        if (!r)
        {
            socket->Close();
            return fail(r.error());
        }
    }
    // The thread holds a reference until DoConnect returns, so dropping the owner's pointer does
    // not end the link; CloseAsync does.
    Thread::StartBackground("chat-connect", [self = shared_from_this()] { self->DoConnect(); });
}

void RawTCP::SetState(ConnectState state)
{
    connect.state.store(static_cast<int32_t>(state));
}

void RawTCP::Output(Message message)
{
    outMsg.Push(std::move(message));
}

void RawTCP::OutputErr(const SocketError& error)
{
    Output(SocketFailureText(error));
}

void RawTCP::DoConnect()
{
    // The connect callback holds only a weak reference, so a late outcome neither prolongs the
    // instance's life nor touches a destroyed one.
    std::weak_ptr<RawTCP> weak = weak_from_this();
    auto started = socket->ConnectAsync(remoteHost,
                                        [weak](Result<void> outcome)
                                        {
                                            if (auto self = weak.lock())
                                                self->Connectcallback(std::move(outcome));
                                        });
    if (!started)
    {
        // Closed before the error is posted, so whoever reads the error sees the link closed.
        {
            auto lock = connect.monitor.Lock();
            SetState(ConnectState::Closed);
        }
        OutputErr(started.error());
        return;
    }

    {
        auto lock = connect.monitor.Lock();
        // A fixed deadline, so that a wake-up which leaves the state at ToConnect shortens the
        // next wait and does not restart the full time-out.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TIMEOUT_MILLISEC);
        while (State() == ConnectState::ToConnect)
        {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || Thread::IsStopRequested())
            {
                SetState(ConnectState::Closed);
                Output(TimeOutText(TIMEOUT_MILLISEC));
                break;
            }
            (void)connect.monitor.Wait(lock, left);
        }
        // A CloseAsync during the connect also ends here, with the state at ToClose and no error
        // posted.
        if (State() != ConnectState::Connected)
        {
            lock.unlock();
            // Stops the connect helper too; the instance is done either way.
            socket->Close();
            return;
        }
    }

    auto self = shared_from_this();
    reader = Thread::StartBackground("chat-reader", [self] { self->ReadLoop(); });
    writer = Thread::StartBackground("chat-writer", [self] { self->WriteLoop(); });

    {
        auto lock = connect.monitor.Lock();
        while (State() == ConnectState::Connected)
        {
            if (connect.monitor.Wait(lock) == WaitResult::Interrupted)
            {
                // The engine's shutdown: close as if asked, so the blocked reader is released.
                SetState(ConnectState::ToClose);
                break;
            }
        }
    }
    // The state has already left Connected, so a woken loop finds that out and returns. The pulse
    // reaches a writer waiting for messages, and the shutdown below releases a reader blocked in a
    // receive.
    reader->Interrupt();
    writer->Interrupt();
    {
        auto lock = inMonitor.Lock();
        inMonitor.PulseAll();
    }
    if (socket->IsConnected())
        socket->ShutdownBoth();
    socket->Close();
}

void RawTCP::Connectcallback(Result<void> outcome)
{
    if (!outcome)
        return; // the supervisor's time-out reports it
    auto lock = connect.monitor.Lock();
    // Checked under the lock that the time-out also takes, so just one of them decides: a
    // connection completed after the deadline finds Closed and is ignored.
    if (State() == ConnectState::ToConnect)
    {
        SetState(ConnectState::Connected);
        // Queued while the lock is held, so before the supervisor can start the reader; the owner
        // gets the connected flag ahead of any body.
        Output(Message(true));
        connect.monitor.PulseAll();
    }
}

Result<void> RawTCP::DoSend(const std::vector<uint8_t>& buffer, size_t size)
{
    return socket->SendAll(std::span<const uint8_t>(buffer.data(), size));
}

Result<void> RawTCP::DoReceive(std::vector<uint8_t>& buffer, size_t offset, size_t size)
{
    return socket->ReceiveExact(std::span<uint8_t>(buffer.data() + offset, size));
}

void RawTCP::WriteLoop()
{
    std::vector<uint8_t> buffer(InitialBufferSize);
    for (;;)
    {
        if (State() != ConnectState::Connected)
            return;
        Message message;
        {
            auto lock = inMonitor.Lock();
            // The continue leads back to the state check, so a pulse sent for closing ends the
            // loop and a wake-up without a message just waits again. The lock is released before
            // the send, so SendAsync never waits for the network.
            if (inMsg.empty())
            {
                (void)inMonitor.Wait(lock);
                continue;
            }
            message = std::move(inMsg.front());
            inMsg.pop_front();
        }
        if (!message.bytes || message.bytes->empty())
            continue;
        const size_t n = message.bytes->size();
        size_t capacity = buffer.size();
        // Doubles until head and body fit: with a capacity of 4096, a body of 10000 bytes needs
        // 10004 and gets 16384. The buffer is kept for later messages and never shrinks.
        while (n + 4 > capacity)
            capacity *= 2;
        if (capacity != buffer.size())
            buffer.resize(capacity);
        // The length counts the body without these four bytes, highest byte first: 300 becomes 0,
        // 0, 1, 44.
        buffer[0] = static_cast<uint8_t>(n >> 24);
        buffer[1] = static_cast<uint8_t>(n >> 16);
        buffer[2] = static_cast<uint8_t>(n >> 8);
        buffer[3] = static_cast<uint8_t>(n);
        std::copy(message.bytes->begin(), message.bytes->end(), buffer.begin() + 4);
        if (auto sent = DoSend(buffer, n + 4); !sent)
        {
            // Has to be read before CloseAsync, which sets ToClose itself and would make every
            // failure look requested.
            const bool asked = Ending(State()); // a failure of a requested close is no news
            CloseAsync();
            if (!asked)
                OutputErr(sent.error());
            return;
        }
    }
}

void RawTCP::ReadLoop()
{
    std::vector<uint8_t> buffer(InitialBufferSize);
    ReadState readState = ReadState::ReadHead;
    size_t length = 0;
    // The close first: whoever takes the error already sees the link closing.
    auto fail = [this](std::string text)
    {
        CloseAsync();
        Output(std::move(text));
    };
    for (;;)
    {
        if (State() != ConnectState::Connected)
            return;
        if (readState == ReadState::ReadHead)
        {
            if (auto got = DoReceive(buffer, 0, 4); !got)
                return fail(SocketFailureText(got.error()));
            // Each byte is widened to unsigned before the shift, so a first byte of 128 or more
            // does not overflow a signed int; it turns up as a negative length in the check below.
            const auto raw = (uint32_t(buffer[0]) << 24) | (uint32_t(buffer[1]) << 16) | (uint32_t(buffer[2]) << 8) |
                             uint32_t(buffer[3]);
            const auto n = static_cast<int32_t>(raw);
            if (n < 0)
                return fail("msg: frame body length is negative: " + std::to_string(n) +
                            "\nstacktrace: \ntime: " + LocalNow());
            // Refused before the buffer grows, so the length a peer announces cannot by itself
            // cause a huge allocation.
            if (n > maxBody)
                return fail("msg: frame body length " + std::to_string(n) + " is above the limit of " +
                            std::to_string(maxBody) + "\nstacktrace: \ntime: " + LocalNow());
            length = static_cast<size_t>(n);
            size_t capacity = buffer.size();
            while (length > capacity)
                capacity *= 2;
            if (capacity != buffer.size())
            {
                // A new vector and not a resize, since the old bytes, the head included, are no
                // longer needed and would only be copied.
                buffer = std::vector<uint8_t>(capacity);
                readCapacity.store(capacity);
            }
            readState = ReadState::ReadBody;
        }
        else
        {
            if (auto got = DoReceive(buffer, 0, length); !got)
                return fail(SocketFailureText(got.error()));
            // The body is copied out because the next frame overwrites the buffer.
            Output(Message(std::vector<uint8_t>(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(length))));
            readState = ReadState::ReadHead;
        }
    }
}

void RawTCP::SendAsync(std::vector<uint8_t> bytes)
{
    SendAsync(Message(std::move(bytes)));
}

void RawTCP::SendAsync(Message message)
{
    // Messages sent while still connecting are queued and leave once the writer runs; after the
    // end they are dropped silently.
    const auto state = State();
    if (Ending(state))
        return;
    auto lock = inMonitor.Lock();
    inMsg.push_back(std::move(message));
    // Also while connecting: the writer may start and wait between the state read and this append.
    inMonitor.PulseAll();
}

// Does not look at the state, so bodies and the final error can still be fetched after the link
// has closed. With nothing queued, message is reset and does not keep its old value.
bool RawTCP::TryGet(Message& message)
{
    auto taken = outMsg.TryPop();
    if (!taken)
    {
        message = Message();
        return false;
    }
    message = std::move(*taken);
    return true;
}

// Only marks the link and wakes the supervisor, which does the actual closing, so the reader and
// writer can call it on themselves. A repeated call has no effect.
void RawTCP::CloseAsync()
{
    auto lock = connect.monitor.Lock();
    if (Ending(State()))
        return;
    SetState(ConnectState::ToClose);
    connect.monitor.PulseAll();
}
} // namespace zev
