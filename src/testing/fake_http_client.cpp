/*
 * Plays the server side of HTTP for tests: requests go into a log, wait in a list and finish while
 * the client is polled. Start logs the request and may take a reply from the handler at once;
 * Answer supplies one later. Advance counts the latency down and then finishes the request. An
 * entry's index points into the log, which only grows, so it stays valid after other entries have
 * left the waiting list.
 */
#include "testing/fake_http_client.h"

#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace zev
{
FakeHttpClient::~FakeHttpClient()
{
    for (auto& entry : inFlight)
        entry.request->Abort();
}

void FakeHttpClient::Answer(size_t index, FakeHttpReply reply)
{
    // An entry with a reply still counting down no longer matches, so a second Answer cannot
    // replace the first.
    const auto it = std::find_if(inFlight.begin(), inFlight.end(),
                                 [index](const InFlight& entry)
                                 { return entry.index == index && !entry.reply && !entry.request->IsDone(); });
    if (it == inFlight.end())
    {
        LogWarning("FakeHttpClient: request " + std::to_string(index) + " is not waiting for an answer");
        return;
    }
    // Read before the move below. A negative latency counts as 0.
    it->framesLeft = std::max(reply.latencyFrames, 0);
    it->reply = std::move(reply);
}

bool FakeHttpClient::IsWaiting(size_t index) const
{
    return std::any_of(inFlight.begin(), inFlight.end(),
                       [index](const InFlight& entry)
                       { return entry.index == index && !entry.reply && !entry.request->IsDone(); });
}

void FakeHttpClient::Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing)
{
    InFlight entry;
    entry.index = exchanges.size();
    entry.request = std::move(request);
    exchanges.push_back(std::move(outgoing));
    // The request is logged first, so the handler already finds it in sent().
    if (handler)
        entry.reply = handler(exchanges.back());
    if (entry.reply)
        entry.framesLeft = std::max(entry.reply->latencyFrames, 0);
    inFlight.push_back(std::move(entry));
}

void FakeHttpClient::Advance()
{
    // Rebuilt rather than edited in place: entries leave as they finish.
    auto current = std::move(inFlight);
    inFlight.clear();
    for (auto& entry : current)
    {
        // A use count of 1 means that this list holds the last reference and nobody can read the
        // result.
        if (entry.request->IsDone() || entry.request.use_count() == 1)
        {
            entry.request->Abort();
            continue;
        }
        // With a latency of 2, two polls count down and the third delivers.
        if (!entry.reply || entry.framesLeft > 0)
        {
            if (entry.reply)
                --entry.framesLeft;
            inFlight.push_back(std::move(entry));
            continue;
        }
        FakeHttpReply& reply = *entry.reply;
        // The limit is the request's own, and a body of exactly that size still passes.
        const int64_t limit = exchanges[entry.index].limits.maxReplyBytes;
        if (!reply.failure.empty())
            FinishWithFailure(*entry.request, std::move(reply.failure));
        else if (static_cast<int64_t>(reply.body.size()) > limit)
            FinishWithFailure(*entry.request, std::string(HttpFailure::ReplyTooLarge));
        else
            FinishWithReply(*entry.request, reply.status, reply.reason, std::move(reply.headers),
                            std::move(reply.body));
    }
}

bool FakeHttpClient::HasExchanges() const
{
    // An aborted entry stays listed until the next Advance, so it must not count here.
    return std::any_of(inFlight.begin(), inFlight.end(),
                       [](const InFlight& entry) { return !entry.request->IsDone(); });
}
} // namespace zev
