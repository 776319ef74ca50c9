#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "protocol/transport/request_flags.h"
#include "scripting/lua_pb_info.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zev
{
class HttpBehaviour;
class ZevHttpWrapper;
struct ZevFormation;
} // namespace zev

namespace zev::Client::Library
{
/// The scripts' face of the API facade, a singleton component beside it on "httpWrapper". Each enable takes the
/// current facade and transport and points the battle screens' script battle end and the formation screens'
/// script team at this component; its destruction lets them go. Scripts reach it through `HttpAdapter.instance()`:
/// the facade's mirrored values, lookups and red dots, the request wrappers (script_wrappers.h), the battle start
/// from bytes, the cache accessors and the raw requests below. Main thread only.
///
/// Raw requests: a request message that the script encoded goes out through the transport's script entry (past
/// the facade's queue), and the reply comes back to the script as bytes in a LuaPbInfo. A failure that the
/// transport hands on shows the warning, hides the busy indicator and its collider and is logged; the script gets
/// ServerError and no Bytes. A reply whose payload is not Base64 gives ServerError = BadPayload and no Bytes. A name
/// that is no request of the protocol (protocol/requests/) is not sent: it is logged and answered at once with
/// ServerError = UnknownRequest.
class HttpAdapter final : public SingletonBehaviour<HttpAdapter>
{
public:
    using HttpByteResponseAction = std::function<void(std::shared_ptr<LuaPbInfo>)>;
    using BattleEndAction = std::function<void(const Variant& obj)>;

    /// What the script gets for a reply whose payload is not Base64 text.
    static constexpr const char* BadPayload = "bad payload: the reply is not Base64";
    /// What the script gets for a raw request whose name no descriptor bears.
    static constexpr const char* UnknownRequest = "unknown request";

    Handle<ZevHttpWrapper> httpWrapper;    ///< taken on every enable
    Handle<HttpBehaviour> httpBehavior;    ///< taken on every enable
    BattleEndAction battleEndForLuaAction; ///< unset until a script sets it
    Ref<ZevFormation> formation;           ///< a team for the campaign formation window opened by a script

    void OnEnable() override;
    void OnDestroy() override;

    [[nodiscard]] const BattleEndAction& BattleEndLuaAction() const { return battleEndForLuaAction; }
    void SetBattleEndLuaAction(BattleEndAction v) { battleEndForLuaAction = std::move(v); }
    [[nodiscard]] const Ref<ZevFormation>& Formation() const { return formation; }
    void SetFormation(Ref<ZevFormation> v) { formation = std::move(v); }

    /// The facade this component took; throws (an error for the calling script) when there is none.
    [[nodiscard]] ZevHttpWrapper& Facade() const;

    /// Decodes the bytes as the start request named `url` and starts its battle as the launcher does; a name
    /// outside the table goes out raw. Throws, with nothing decoded or sent, for bytes that do not decode.
    void startLevel(const Text& url, const std::vector<uint8_t>& datas);
    /// The battle windows' door: hands a script battle's [BattleEndInfo, duration, damage records] to the
    /// script's battle-end action; without one the result is dropped and logged.
    void ZevOnLuaBattleEnd(const Variant& obj);

    /// The reply is a bare message.
    static void httpSingleRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                                  RequestFlags flags = {});
    /// The reply comes in the envelope, whose side data reaches the facade's caches before the script.
    static void httpRequest(const Text& url, std::vector<uint8_t> req, HttpByteResponseAction onFinished,
                            RequestFlags flags = {});

private:
    bool filledHooks = false; ///< the hooks point at this component
};
} // namespace zev::Client::Library
