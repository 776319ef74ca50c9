#pragma once

#include "protocol/messages/startup.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib
{
struct Request;
struct Response;
} // namespace httplib

namespace zev::devserver
{
class HandlerTable;

/// Faults a served pack can be switched to, for the client's download tests.
struct PackFault
{
    int32_t notFoundTimes = 0; // the next GETs answer 404, counting down
    bool truncated = false;    // a 200 with the first half of the file only
    bool partial = false;      // a 206 with the first half and its Content-Range
    bool stall = false;        // half the body, then nothing until the fault is cleared or the server stops
};

/// The resource check's scenario and the pack files served by GET under "/packs/<name>". Every
/// function may be called from any thread.
class ResourceStore final
{
public:
    /// The answer of "CheckResource" from now on (by default status 0 and empty lists).
    void SetScenario(const CheckResourceResp& answer);
    [[nodiscard]] CheckResourceResp Scenario() const;
    /// The last "CheckResource" request received.
    [[nodiscard]] std::optional<CheckResourceReq> LastCheck() const;
    [[nodiscard]] int32_t CheckCount() const;

    void ServePack(const std::string& name, std::vector<uint8_t> bytes);
    void SetFault(const std::string& name, PackFault fault);
    /// GETs of that name so far, answered or not.
    [[nodiscard]] int32_t Gets(const std::string& name) const;
    /// Ends every stalled reply (the server's stop calls it too).
    void ReleaseStalls();

    // Used by the server.
    void RecordCheck(const CheckResourceReq& request);
    void AnswerGet(const std::string& name, httplib::Response& response);

private:
    mutable std::mutex mutex;
    CheckResourceResp scenario;
    std::optional<CheckResourceReq> lastCheck;
    int32_t checks = 0;
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, PackFault> faults;
    std::map<std::string, int32_t> gets;
    std::atomic<int64_t> stallEpoch{0};
};

/// "CheckResource" (a proved session is enough) answered from the store's scenario.
void RegisterResourceHandlers(HandlerTable& table, ResourceStore& store);
} // namespace zev::devserver
