/*
 * Maps request names to handlers and runs a handler inside a database transaction. A refused or
 * replacing registration does not stop the program: it goes into a list that CheckOneOwnerEach
 * later turns into a startup error. The marks set by ReadsPassword, ReadsFirst and LogsIn belong
 * to an existing entry, so they come after its registration. AnswerInTransaction commits or rolls
 * back by the reply's code, while AnswerOnReader rolls back either way; both run the handler
 * through Called, which turns a std::exception into an error reply.
 */
#include "devserver/server/handler_table.h"

#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"

#include <algorithm>
#include <exception>

namespace zev::devserver
{
// Defined here because returning a StaminaRule by value needs the complete type, which the header
// only forward declares.
StaminaRule RequestContext::Stamina() const
{
    return stamina ? *stamina : StaminaRule{};
}

// The first match wins when a header is repeated. The view points into the list, and a header sent
// with an empty value looks the same as a missing one.
std::string_view FindHeader(const HeaderList& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
        if (AsciiEqualsIgnoreCase(key, name))
            return value;
    return {};
}

bool HandlerTable::Register(std::string name, Handler handler, Access access)
{
    if (entries.contains(name))
    {
        LogError("devserver: a second handler of \"" + name + "\" refused; the first stays");
        refused.push_back(std::move(name));
        return false;
    }
    entries.emplace(std::move(name), Entry{std::move(handler), access, {}});
    return true;
}

// The whole entry is swapped, so a password reader, readsFirst or logsIn set earlier is lost and
// must be set again. A name that had no handler is recorded as replaced too.
void HandlerTable::ReplaceForTest(std::string name, Handler handler, Access access)
{
    replaced.push_back(name);
    entries.insert_or_assign(std::move(name), Entry{std::move(handler), access, {}});
}

Result<void> HandlerTable::CheckOneOwnerEach() const
{
    if (!refused.empty())
        return MakeError("the request \"" + refused.front() + "\" is registered twice");
    if (!replaced.empty())
        return MakeError("the request \"" + replaced.front() + "\" is replaced by the server's own registration");
    return {};
}

Result<void> HandlerTable::CheckEveryNameDescribed() const
{
    // The map is sorted, so the name reported is the first in string order, not the first
    // registered.
    for (const auto& [name, entry] : entries)
        if (!FindRequest(name))
            return MakeError("the request \"" + name + "\" is no request of the protocol");
    return {};
}

std::vector<std::string_view> HandlerTable::Names() const
{
    // The views point at the map's keys, which later insertions do not move.
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const auto& [name, entry] : entries)
        names.emplace_back(name);
    return names;
}

void HandlerTable::ReadsPassword(std::string_view name, PasswordReader reader)
{
    // An unregistered name is passed over without a log line.
    if (const auto it = entries.find(name); it != entries.end())
        it->second.passwordOf = std::move(reader);
}

void HandlerTable::ReadsFirst(std::string_view name)
{
    if (const auto it = entries.find(name); it != entries.end())
        it->second.readsFirst = true;
}

void HandlerTable::LogsIn(std::string_view name)
{
    if (const auto it = entries.find(name); it != entries.end())
        it->second.logsIn = true;
}

const HandlerTable::Entry* HandlerTable::Find(std::string_view name) const
{
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

namespace
{
// The handler's reply; an exception is logged and answers the generic server error.
HandlerReply Called(const Handler& handler, RequestContext& context)
{
    // WriteRefused has to pass through this catch to reach AnswerOnReader, so it must not derive
    // from std::exception.
    try
    {
        return handler(context);
    }
    catch (const std::exception& e)
    {
        LogError("devserver: the handler of \"" + std::string(context.name) + "\" failed: " + e.what());
        return HandlerReply::Error(ServerCode::unkownError, "the server failed");
    }
}
} // namespace

HandlerReply AnswerInTransaction(const Handler& handler, RequestContext& context)
{
    const std::string name(context.name);
    Database& db = context.database;
    db.SetRequestTime(context.now);
    // In SQLite, IMMEDIATE takes the write lock at once. A plain BEGIN would take it at the first
    // write, where the handler could find the database busy after it had already read.
    if (auto begun = db.Execute("BEGIN IMMEDIATE"); !begun)
    {
        LogError("devserver: \"" + name + "\" cannot begin its transaction: " + begun.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the server failed");
    }
    HandlerReply reply = Called(handler, context);
    if (!reply.IsError())
    {
        if (auto committed = db.Execute("COMMIT"); committed)
            return reply;
        else
            LogError("devserver: \"" + name + "\" cannot commit: " + committed.error().message);
        // The handler's reply tells of writes that were not kept, so a failed commit must not send
        // it.
        reply = HandlerReply::Error(ServerCode::unkownError, "the server failed");
    }
    // Reached by an error reply and by a failed commit. SQLite ends the transaction by itself on
    // some errors, and a ROLLBACK without one would only fail.
    if (db.InTransaction())
        if (auto undone = db.Execute("ROLLBACK"); !undone)
            LogError("devserver: \"" + name + "\" cannot roll back: " + undone.error().message);
    return reply;
}

HandlerReply AnswerOnReader(const Handler& handler, RequestContext& context)
{
    const std::string name(context.name);
    Database& db = context.database;
    db.SetRequestTime(context.now);
    // One snapshot for the whole answer, as the writer's transaction gives.
    if (auto begun = db.Execute("BEGIN"); !begun)
    {
        LogError("devserver: \"" + name + "\" cannot begin its read: " + begun.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the server failed");
    }
    HandlerReply reply;
    try
    {
        reply = Called(handler, context);
    }
    catch (const WriteRefused&)
    {
        (void)db.Execute("ROLLBACK");
        // The transaction is closed before the exception leaves, so the reader can begin its next
        // request.
        throw;
    }
    // There is nothing to commit. A failure here is only logged, since the reply was already made
    // from what was read.
    if (auto ended = db.Execute("ROLLBACK"); !ended)
        LogError("devserver: \"" + name + "\" cannot end its read: " + ended.error().message);
    return reply;
}

Failure BadRequestReply(const RequestContext& context, std::string_view why)
{
    return HandlerReply::Error(ServerCode::WRONG_PB, "the message of \"" + std::string(context.name) +
                                                         "\" cannot be read: " + std::string(why));
}

Failure ServerFailure(std::string_view request, std::string_view cause)
{
    LogError("devserver: " + std::string(request) + ": " + std::string(cause));
    return {ServerCode::unkownError, "\"" + std::string(request) + "\" cannot be answered: the server's state cannot be read"};
}

Failure ServerFailure(std::string_view request, const Error& cause)
{
    // Here the client's message is at fault, not the server: it is logged as information, and the
    // text is passed on so the caller learns what was wrong.
    if (cause.code == ServerCode::WRONG_PB)
    {
        LogInfo("devserver: " + std::string(request) + " refused: " + cause.message);
        return {ServerCode::WRONG_PB, cause.message};
    }
    return ServerFailure(request, cause.message);
}
} // namespace zev::devserver
