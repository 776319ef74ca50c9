/*
 * Answers the client's resource check from a scenario that tests can set, and serves pack files
 * over HTTP with faults switched per pack name. One mutex guards the shared state except the stall
 * epoch, which a stalled reply polls without the lock. A GET copies the bytes and the fault out
 * under the lock and builds its reply after letting it go, so a slow download holds up no other
 * call.
 */
#include "devserver/resources/resource_handlers.h"

#include "devserver/server/handler_table.h"
#include "protocol/requests/startup.h"

#include <chrono>
#include <httplib.h>
#include <thread>

namespace zev::devserver
{
namespace
{
constexpr const char* PackType = "application/zip";
// Bounds a stalled reply that nobody releases, so that it does not hold its server thread for
// ever.
constexpr auto StallLimit = std::chrono::seconds(120);
} // namespace

void ResourceStore::SetScenario(const CheckResourceResp& answer)
{
    std::lock_guard lock(mutex);
    scenario = answer;
}

CheckResourceResp ResourceStore::Scenario() const
{
    std::lock_guard lock(mutex);
    return scenario;
}

std::optional<CheckResourceReq> ResourceStore::LastCheck() const
{
    std::lock_guard lock(mutex);
    return lastCheck;
}

int32_t ResourceStore::CheckCount() const
{
    std::lock_guard lock(mutex);
    return checks;
}

void ResourceStore::RecordCheck(const CheckResourceReq& request)
{
    std::lock_guard lock(mutex);
    lastCheck = request;
    ++checks;
}

void ResourceStore::ServePack(const std::string& name, std::vector<uint8_t> bytes)
{
    std::lock_guard lock(mutex);
    files[name] = std::move(bytes);
}

void ResourceStore::SetFault(const std::string& name, PackFault fault)
{
    {
        std::lock_guard lock(mutex);
        faults[name] = fault;
    }
    // A stalled reply works on its own copy of the fault and watches only the epoch, so a changed
    // fault reaches it through this call. It ends the stalled replies of the other names too.
    ReleaseStalls();
}

int32_t ResourceStore::Gets(const std::string& name) const
{
    std::lock_guard lock(mutex);
    const auto it = gets.find(name);
    return it == gets.end() ? 0 : it->second;
}

void ResourceStore::ReleaseStalls()
{
    ++stallEpoch;
}

void ResourceStore::AnswerGet(const std::string& name, httplib::Response& response)
{
    std::vector<uint8_t> bytes;
    PackFault fault;
    {
        std::lock_guard lock(mutex);
        // Counted before the lookup, so a GET of an unknown name counts as well.
        ++gets[name];
        const auto file = files.find(name);
        // A name with no fault set gets a default entry here. With notFoundTimes 2, two GETs
        // answer 404 and the third goes on to the other fields.
        auto& stored = faults[name];
        if (file == files.end() || stored.notFoundTimes > 0)
        {
            if (stored.notFoundTimes > 0)
                --stored.notFoundTimes;
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        bytes = file->second;
        fault = stored;
    }
    const std::string body(bytes.begin(), bytes.end());
    // Rounds down: 16 bytes give 8.
    const size_t half = body.size() / 2;
    if (fault.stall)
    {
        // Any later increment of the epoch ends this reply's wait.
        const int64_t epoch = stallEpoch.load();
        response.status = 200;
        // The full size is announced but only half is written, so the client can tell that the
        // body is incomplete. The first call of the provider writes that half; the next one waits.
        response.set_content_provider(
            body.size(), PackType,
            [this, body, half, epoch, sent = false](size_t, size_t, httplib::DataSink& sink) mutable
            {
                if (!sent)
                {
                    sent = true;
                    return sink.write(body.data(), half);
                }
                const auto until = std::chrono::steady_clock::now() + StallLimit;
                while (stallEpoch.load() == epoch && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false; // the connection closes with the rest unsent
            });
        return;
    }
    if (fault.partial)
    {
        response.status = 206;
        // The range's end is inclusive: of 16 bytes the half is 8, which gives "bytes 0-7/16".
        response.set_header("Content-Range",
                            "bytes 0-" + std::to_string(half == 0 ? 0 : half - 1) + "/" + std::to_string(body.size()));
        response.set_content(body.substr(0, half), PackType);
        return;
    }
    response.status = 200;
    response.set_content(fault.truncated ? body.substr(0, half) : body, PackType);
}

void RegisterResourceHandlers(HandlerTable& table, ResourceStore& store)
{
    table.RegisterTyped<CheckResourceReq>(
        Requests::CheckResource,
        [&store](CheckResourceReq& request, RequestContext&) -> ReplyOf<CheckResourceResp>
        {
            store.RecordCheck(request);
            return ReplyOf(store.Scenario());
        },
        Access::Session);
}
} // namespace zev::devserver
