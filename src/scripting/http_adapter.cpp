/*
 * Carries requests that scripts name at run time to the HTTP transport and hands the replies back
 * as bytes, which scripts then turn into records. A request is first checked against the
 * protocol's descriptors, then sent; its reply is decoded from Base64 into a LuaPbInfo that goes
 * to the script's callback, with failures told in ServerError. Scripts pass those bytes with a
 * message class name to SerializerData or SerializerDataList. While enabled, the component also
 * serves two global hooks, for a script battle's end and the current formation. Registration with
 * Lua is deferred.
 */
#include "scripting/http_adapter.h"

#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/crypto/base64.h"
#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "protocol/alert_hooks.h"
#include "protocol/codec.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/message_info.h"
#include "protocol/messages/envelope.h"
#include "protocol/request_descriptor.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/lua_resp.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "scripting/script_checks.h"
#include "scripting/script_wrappers.h"
#include "ui/script_values.h"

#include <lua.hpp>
#include <stdexcept>

namespace zev::Client::Library
{
namespace
{
using ByteResponseAction = HttpAdapter::HttpByteResponseAction;

Text Localized(const Text& key)
{
    return LocalTextHooks::getLocalStr(key);
}

// The failure that reached us: the warning, the busy indicator and its collider down, the log.
void ReportFailure(const Text& url, const Text& error)
{
    // The error doubles as the key of its own localized message, so the player reads a text and
    // the log below keeps the raw code.
    AlertHooks::showWarning(Localized(Text("error")), Localized(error), Localized(Text("sure")), nullptr, false);
    LoadingHooks::hideLoading();
    LoadingHooks::hideLoadCollider();
    Debuger::LogFormat("Url: {0}  收到的服务器消息为空,错误码 {1}", {url.str(), error.str(), LogLevel::Error});
}

// Bytes of the payload, never partial ones: bad Base64 leaves Bytes empty and says so.
void TakePayload(const Text& url, const Ref<LuaResp>& reply, LuaPbInfo& info)
{
    // An envelope can arrive without its inner object. That is no payload error: Bytes stays empty
    // and ServerError keeps what the transport gave.
    if (!reply)
        return;
    auto bytes = Base64Decode(reply->base64Val.str());
    if (!bytes)
    {
        LogError("HttpAdapter: the reply of " + url.str() + " is not Base64 (" + bytes.error().message + ")");
        // Replaces the error that came with the reply, so a script has a single field to check
        // before it uses Bytes.
        info.ServerError = Text(HttpAdapter::BadPayload);
        return;
    }
    info.Bytes = std::move(bytes.value());
}

// ResponseT decides whether the reply is read as a bare LuaResp or as one inside an envelope.
// onResponse must not be empty, since it is called here without a check when there is no
// transport.
template <class ResponseT>
void Send(const Text& url, std::vector<uint8_t> req, OnServerResponse<ResponseT> onResponse, RequestFlags flags)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("HttpAdapter: no transport for " + url.str());
        // Answers within the call, with the timeout code and no reply, so the caller's callback
        // takes the same path as for a request that failed on the way.
        onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    http->RequestForLua<ResponseT>(url, std::move(req), std::move(onResponse), flags);
}

// Scripts name their requests at run time: a name that no descriptor bears is answered at once, never sent.
bool IsRequestOfTheProtocol(const Text& url, const ByteResponseAction& onFinished)
{
    if (FindRequest(url.str()))
        return true;
    LogError("HttpAdapter: \"" + url.str() + "\" is no request of the protocol; not sent");
    // The callback is optional. It runs before the request method returns, so a script must be
    // ready for an answer inside its own call; no warning is shown to the player.
    if (onFinished)
    {
        auto info = std::make_shared<LuaPbInfo>();
        info->ServerError = Text(HttpAdapter::UnknownRequest);
        onFinished(info);
    }
    // By now the callback has had its answer, so a caller that gets false must return without
    // calling it again.
    return false;
}
} // namespace

void HttpAdapter::OnEnable()
{
    httpWrapper = Handle<ZevHttpWrapper>(ZevHttpWrapper::instance());
    httpBehavior = Handle<HttpBehaviour>(HttpBehaviour::instance());
    // The hooks are global and may be called after this component is gone, so they capture a
    // handle and look the adapter up on each call; a captured this could dangle.
    Handle<HttpAdapter> self(*this);
    BattleScreenHooks::onLuaBattleEnd = [self](const Variant& obj)
    {
        if (HttpAdapter* adapter = self.Get())
            adapter->ZevOnLuaBattleEnd(obj);
        else
            Debuger::Log("HttpAdapter: gone; a script battle's end is dropped", LogLevel::Warning);
    };
    // Reads the field at the time of each call, so a formation set later is seen without filling
    // the hook again; with the adapter gone the answer is null.
    ScriptValueHooks::formation = [self]() -> Ref<ZevFormation>
    {
        HttpAdapter* adapter = self.Get();
        return adapter ? adapter->formation : nullptr;
    };
    filledHooks = true;
}

void HttpAdapter::OnDestroy()
{
    // A component that was never enabled has filled no hooks and must not empty those that another
    // one filled.
    if (!filledHooks)
        return;
    filledHooks = false;
    BattleScreenHooks::onLuaBattleEnd = {};
    ScriptValueHooks::formation = {};
}

// Returns a reference and raises when the facade is missing, so callers need no null check of
// their own.
ZevHttpWrapper& HttpAdapter::Facade() const
{
    if (ZevHttpWrapper* facade = httpWrapper.Get())
        return *facade;
    throw std::runtime_error("HttpAdapter: no API facade (the component takes it when it is enabled)");
}

// For requests answered by a bare LuaResp. The callback gets a LuaPbInfo on failure too, with the
// error set and Bytes empty, so it never has to handle a null info.
void HttpAdapter::httpSingleRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                                    RequestFlags flags)
{
    if (!IsRequestOfTheProtocol(url, onFinished))
        return;
    // Captures copies of the url and the callback, because the reply usually comes after this
    // method has returned.
    OnServerResponse<LuaResp> onResponse = [url, onFinished](const Text& error, const Ref<LuaResp>& reply)
    {
        auto info = std::make_shared<LuaPbInfo>();
        info->ServerError = error;
        // Whether a reply came decides between the two paths, not the error text, which is passed
        // on in either case.
        if (reply)
            TakePayload(url, reply, *info);
        else
            ReportFailure(url, error);
        if (onFinished)
            onFinished(info);
    };
    // A bare reply carries no side data.
    flags.includeOther = false;
    flags.isRetrying = false;
    Send<LuaResp>(url, std::move(req), std::move(onResponse), flags);
}

// As httpSingleRequest, but the payload comes inside an envelope whose side data, such as finished
// tasks and the team's fighting strength, is applied to the client's state as well.
void HttpAdapter::httpRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                              RequestFlags flags)
{
    if (!IsRequestOfTheProtocol(url, onFinished))
        return;
    using Package = ZevObjPackage<LuaResp>;
    OnServerResponse<Package> onResponse = [url, onFinished](const Text& error, const Ref<Package>& reply)
    {
        auto info = std::make_shared<LuaPbInfo>();
        info->ServerError = error;
        if (reply)
        {
            TakePayload(url, reply->obj, *info);
            // Looked up when the reply arrives. The side data is applied before the callback runs,
            // so the script already sees the new state, and also when the payload is bad Base64.
            // Without a facade it is dropped and the payload still goes on.
            if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
                ApplyEnvelopeSideData(reply->finishTask, reply->taskContents, reply->countryTask,
                                      reply->activeConditionInfo, reply->teamFightSum, facade->ZevEnvelopeSink());
        }
        else
            ReportFailure(url, error);
        if (onFinished)
            onFinished(info);
    };
    Send<Package>(url, std::move(req), std::move(onResponse), flags);
}

namespace
{
// A message class's record from payload bytes; unknown names and bytes that do not parse raise.
std::shared_ptr<void> DecodeRecord(const MessageInfo& info, const std::vector<uint8_t>& bytes)
{
    // The type is known only through info, so its own ops create the record and the void pointer
    // carries it; if parsing fails, the throw releases the half-filled record.
    std::shared_ptr<void> record = info.ops.create();
    if (auto read = ParseMessage(record.get(), info, bytes); !read)
        throw std::runtime_error("SerializerData: the bytes are no " + std::string(info.name) + " (" +
                                 read.error().message + ")");
    return record;
}

// Raises for an unknown class, so callers can use the reference without a null check.
const MessageInfo& Named(const std::string& className)
{
    const MessageInfo* info = FindMessage(className);
    if (!info)
        throw std::runtime_error("SerializerData: no message class \"" + className + "\"");
    return *info;
}

// Decoded records as script values; every element is decoded before any is handed over.
LuaRef Records(const MessageInfo& info, const std::vector<std::shared_ptr<void>>& records, bool asList)
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        throw std::runtime_error("SerializerData: the Lua host does not exist");
    lua_State* L = host->state();
    // The single form takes the first record and so needs at least one; its caller passes exactly
    // one.
    if (!asList)
    {
        lua::PushRecord(L, info, records.front());
        return LuaRef::Pop(L);
    }
    // Sized in advance for all records; an empty list gives an empty table, not nil.
    lua_createtable(L, static_cast<int>(records.size()), 0);
    for (size_t i = 0; i < records.size(); ++i)
    {
        lua::PushRecord(L, info, records[i]);
        // The pushed record lies on top with the table below it at -2. Storing it pops it, so the
        // table is on top again for the next round and for the final Pop. Lua lists start at 1:
        // record 0 goes to index 1.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
    }
    return LuaRef::Pop(L);
}

// Every part of the script face in one registration block, the wrapper slices as their tables.
void BindHttpAdapter()
{
    lua::Class<HttpAdapter> cls("HttpAdapter");
    cls.Static("instance", [] { return HttpAdapter::instance(); })
        .Static("httpSingleRequest",
                [](Text url, std::vector<uint8_t> req, HttpAdapter::HttpByteResponseAction onFinished, bool showLoading,
                   bool retry)
                {
                    // includeOther and isRetrying are not offered to scripts here, since
                    // httpSingleRequest clears both anyway.
                    HttpAdapter::httpSingleRequest(url, std::move(req), onFinished,
                                                   RequestFlags{.showLoading = showLoading, .retry = retry});
                })
        .Static("httpRequest",
                [](Text url, std::vector<uint8_t> req, HttpAdapter::HttpByteResponseAction onFinished, bool showLoading,
                   bool retry, bool includeOther, bool isRetrying)
                {
                    HttpAdapter::httpRequest(url, std::move(req), onFinished,
                                             RequestFlags{.showLoading = showLoading,
                                                          .retry = retry,
                                                          .includeOther = includeOther,
                                                          .isRetrying = isRetrying});
                })
        .Static("SerializerData",
                [](std::string className, std::vector<uint8_t> data)
                {
                    const MessageInfo& info = Named(className);
                    return Records(info, {DecodeRecord(info, data)}, false);
                })
        .Static("SerializerDataList",
                [](std::string className, std::vector<std::vector<uint8_t>> datas)
                {
                    // Resolved before the loop, so an unknown class raises even when the list is
                    // empty.
                    const MessageInfo& info = Named(className);
                    std::vector<std::shared_ptr<void>> records;
                    // One element that does not parse raises and ends the whole call; a script
                    // never gets a shortened list.
                    for (const auto& data : datas)
                        records.push_back(DecodeRecord(info, data));
                    return Records(info, records, true);
                });
    BindFacadeState(cls);
    BindBattleStart(cls);
    BindCacheAccessors(cls);
    BindPlayerCacheAccessors(cls);
    BindModeCacheAccessors(cls);
    for (const auto& slice : WrapperSlices())
        BindWrappers(cls, slice);
    BindScriptChecks(cls);
}
// Deferred: its hundreds of wrappers were a tenth of the start of a run that opens no script (`zev --help`,
// `zev simulate`).
const bool httpAdapterBinding = lua::DeferBinding(&BindHttpAdapter);
} // namespace

ZEV_REGISTER_TYPE(HttpAdapter);
} // namespace zev::Client::Library
