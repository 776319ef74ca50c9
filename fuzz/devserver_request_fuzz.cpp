// Feeds bytes to the development server's request reader: the body of "firstConnect" (under the
// default key) or of a request of a proved session (under its key), deciphered, checked and
// parsed into the typed request of each handler, which then runs. The first byte chooses the
// request and whether the harness enciphers the rest first (so the fuzzer reaches the message
// parsers through a valid cipher text). Every body must give a reply, never a crash.
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "devserver/boot/login_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/first_connect.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "fuzz_support.h"
#include "protocol/messages/login.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace
{
using namespace zev;
using namespace zev::devserver;

constexpr std::array<std::string_view, 2> Requests = {"newUserLogin", "syncMainInfo"};

struct Harness
{
    Harness() : constants(testing::FixtureSessionConstants()), sessions(64)
    {
        auto opened = Database::OpenInMemory();
        if (!opened)
            std::abort();
        database = std::move(opened.value());
        accounts = std::make_unique<AccountStore>(*database);
        if (!accounts->Prepare(DevServerOptions::DefaultZones()))
            std::abort();
        RegisterLoginHandlers(table);
        RegisterMainDataHandlers(table);
        switches.defaultLanguage = Text("en");
        switches.notice = Text("");
        switches.activity = Text("");
    }

    // The session the requests come in; opened again when proved connects have pushed it out.
    Session& CurrentSession()
    {
        if (Session* session = sessions.Find(sessionId))
            return *session;
        Digest16 key{};
        for (std::size_t i = 0; i < key.size(); ++i)
            key[i] = static_cast<uint8_t>(i * 7 + 1);
        auto opened = sessions.Open(key, key, "fuzz-device");
        if (!opened)
            std::abort();
        sessionId = opened.value()->id;
        return *opened.value();
    }

    // What the server does past the header look-up for a request of a known name.
    void Answer(std::string_view name, std::span<const uint8_t> body)
    {
        const HandlerTable::Entry* entry = table.Find(name);
        if (!entry)
            std::abort();
        Session& session = CurrentSession();
        auto message = Wire::OpenRequest(body, session.key);
        if (!message)
            return;
        const HeaderList headers = {{"URL", std::string(name)}, {"Session", sessionId}};
        // The server's road around a login: asked and counted first, taken into the table after.
        now += 1000;
        if (entry->logsIn)
        {
            if (!sessions.MayLogIn(session, now))
                return;
            sessions.LoginTried(session, now);
        }
        const std::optional<int64_t> before = session.accountId;
        RequestContext context{name, *message, session, *accounts, *database, "127.0.0.1", headers};
        (void)entry->handler(context);
        if (session.accountId && session.accountId != before)
            (void)sessions.LoggedIn(session.id, now);
    }

    SessionConstants constants;
    ConnectServer switches;
    SessionTable sessions;
    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    HandlerTable table;
    std::string sessionId;
    int64_t now = 0; // the server's clock, a second a request
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    static Harness harness;
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const bool seal = (mode & 1) != 0;
    const std::size_t request = (mode >> 1) % (Requests.size() + 1);
    const std::span<const uint8_t> rest(data + 1, size - 1);
    if (request == Requests.size())
    {
        // "firstConnect": a connect that proves itself opens a session; the table stays bounded.
        const auto key = DefaultSessionKey(harness.constants.defaultKeyWord);
        const std::vector<uint8_t> body =
            seal ? Wire::SealRequest(rest, key) : std::vector<uint8_t>(rest.begin(), rest.end());
        FirstConnectHeaders headers;
        headers.session = "null";
        const auto reply = AnswerFirstConnect(body, headers, harness.constants, harness.switches, harness.sessions);
        if (reply.empty())
            std::abort(); // every request gets a reply body
        return 0;
    }
    const Session& session = harness.CurrentSession();
    const std::vector<uint8_t> body =
        seal ? Wire::SealRequest(rest, session.key) : std::vector<uint8_t>(rest.begin(), rest.end());
    harness.Answer(Requests[request], body);
    return 0;
}
