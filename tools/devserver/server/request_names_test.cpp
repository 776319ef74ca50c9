/*
 * Holds the development server's handler table against the protocol's catalogue of requests, in
 * both directions. ComposedTable fills a table with handlers without starting a server; the tests
 * then compare its names with AllRequests and FindRequest, and NotAnswered lists the requests that
 * may stay without a handler. A new request therefore fails here until it gets a handler or an
 * entry with a reason.
 */
#include "devserver/server/dev_server.h"
#include "devserver/server/game.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/validation_handlers.h"
#include "engine/base/log.h"
#include "protocol/request_descriptor.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
namespace
{
// One request left out on purpose; name must match the descriptor's name exactly.
struct LeftOut
{
    std::string_view name;
    std::string_view why;
};

// The requests of the protocol that the development server does not answer, each with why. A name joins this
// list only with its reason; a name the server comes to answer leaves it.
constexpr LeftOut NotAnswered[] = {
    {"firstConnect", "the handshake: the server answers it itself before any session exists, not from the table"},
    {"hobbinLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"TolveyLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"CorvaleLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"QuessaLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"MardleLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"OstrelLogin", "a publisher's login: the development server has its own accounts and the platform login only"},
    {"ChooseMardleZone", "that publisher's zone choice: the development server has the standard doChooseZone only"},
    {"quickHorseConcise", "the quick horse refinement: the development server does not answer it yet"},
};

struct ComposedTable
{
    // The table alone: no server runs behind it.
    struct NoServer final : ServerDoor
    {
        // Composing needs a door to pass on, but only the names are looked at here. A handler that
        // did go through it would get this error, and the function it passed would not run.
        Result<void> Run(const std::function<Result<void>(DoorContext&)>&) override
        {
            return MakeError("no server runs behind this table");
        }
    };
    // The order of the members matters: game is composed with references to table and door, and
    // being declared last it is destroyed first, while both still exist.
    HandlerTable table;
    NoServer door;
    std::unique_ptr<Game> game;

    ComposedTable()
    {
        LogCapture quiet;
        game = ComposeGame(table, FeatureOptions{}, door);
        // Registered by a call of its own, after the game's handlers; without it the table would
        // lack the names it adds.
        RegisterValidationHandlers(table, std::make_shared<ValidationLogs>());
    }
};

bool IsListed(std::string_view name)
{
    return std::ranges::any_of(NotAnswered, [&](const LeftOut& l) { return l.name == name; });
}

std::string Lines(const std::vector<std::string_view>& names)
{
    std::string lines;
    for (std::string_view name : names)
        lines += "\n  \"" + std::string(name) + "\"";
    return lines;
}

// A request must be either answered or listed, not both and not neither.
TEST(RequestNamesTest, TheServerAnswersEveryRequestOfTheProtocolButTheListedOnes)
{
    const ComposedTable composed;
    std::vector<std::string_view> unanswered;
    std::vector<std::string_view> answeredButListed;
    for (const RequestInfo* request : AllRequests())
    {
        const bool answered = composed.table.Find(request->name) != nullptr;
        if (!answered && !IsListed(request->name))
            unanswered.push_back(request->name);
        if (answered && IsListed(request->name))
            answeredButListed.push_back(request->name);
    }
    EXPECT_TRUE(unanswered.empty()) << "sent by the client, answered by nobody:" << Lines(unanswered);
    EXPECT_TRUE(answeredButListed.empty()) << "answered, yet listed as left out:" << Lines(answeredButListed);
    // Catches what the loop above can't: an entry whose request has left the protocol is never
    // visited there, so it would stay in the list unnoticed.
    std::vector<std::string_view> unknown;
    for (const LeftOut& l : NotAnswered)
        if (!FindRequest(l.name))
            unknown.push_back(l.name);
    EXPECT_TRUE(unknown.empty()) << "listed, but no request of the protocol:" << Lines(unknown);
}

// The opposite direction: starts from the registered names and looks for a descriptor of each.
TEST(RequestNamesTest, TheServerAnswersOnlyRequestsOfTheProtocol)
{
    const ComposedTable composed;
    std::vector<std::string_view> undescribed;
    for (std::string_view name : composed.table.Names())
        if (!FindRequest(name))
            undescribed.push_back(name);
    EXPECT_TRUE(undescribed.empty()) << "registered without a descriptor:" << Lines(undescribed);
    // The loop above names the offenders; this runs the table's own check, which must agree with
    // it.
    EXPECT_TRUE(composed.table.CheckEveryNameDescribed());
}
} // namespace
} // namespace zev::devserver
