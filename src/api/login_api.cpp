/*
 * Sends login, zone, guide and first-start requests beside the facade's request queue. Publisher
 * logins go through SendLogin, which splits the outcome into an error alert or onFinished, while
 * most of the free functions go through SendStart and answer through one callback. The first
 * connect and the account login take no facade and use the transport's own instance. Replies
 * arrive later, so callbacks that touch the facade hold a Handle and test it first. The guide step
 * report differs: it waits until no queued request is running and then merges the rewards into the
 * caches.
 */
#include "api/login_api.h"

#include "api/answer.h"
#include "api/direct_request.h"
#include "api/facade_fields.h"
#include "api/sdk_bridge_hooks.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/account.h"
#include "protocol/requests/signin.h"
#include "protocol/requests/zone.h"
#include "protocol/transport/http_behaviour.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace zev
{
namespace
{
using api::DirectRequest;

// Never replayed: it runs beside the queue, and the transport's one replay record belongs to the queued request.
// The publishers' logins are declared so; the platform's own login, named by the platform, is sent so too.
constexpr RequestFlags Direct{.retry = false};

// The type_identity_t parameters take no part in deduction, so ReqT and RespT come from the
// descriptor alone and a lambda or nullptr can convert to the callback type.
template <class ReqT, class RespT>
void SendStart(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
               std::type_identity_t<Ref<ReqT>> req, std::type_identity_t<OnServerResponse<RespT>> onResponse)
{
    facade.SendDirect(DirectRequest(request, std::move(req)), api::BareReply<RespT>(std::move(onResponse)));
}

// Each call makes a fresh request, so two zone choices never share one object.
Ref<ZevLoginZoneRequest> ZoneRequest(const Text& zone)
{
    auto req = MakeRef<ZevLoginZoneRequest>();
    req->zone = zone;
    return req;
}

/// The reply rule of every login: an error goes to the error alert (whose button runs onError), a reply to
/// onFinished.
template <class ReqT>
void SendLogin(ZevHttpWrapper& facade, ApiRequest request, ZevHttpWrapper::LoginFinished onFinished,
               ZevHttpWrapper::Action onError)
{
    // The reply can come after the facade has gone, so the callback keeps a handle and not a
    // pointer or reference.
    Handle<ZevHttpWrapper> host(facade);
    facade.SendDirect(std::move(request),
                      [host, onFinished = std::move(onFinished),
                       onError = std::move(onError)](const Text& httpErr, const detail::AnyReply& reply)
                      {
                          // An empty error text means success. Other text ends here, so onFinished
                          // never runs after an error.
                          if (!httpErr.IsNullOrEmpty())
                          {
                              // Without the facade there is no alert, and then onError does not
                              // run either, since it is reached only through the alert.
                              if (ZevHttpWrapper* wrapper = host.Get())
                                  wrapper->ZevShowError(httpErr, onError, false);
                              return;
                          }
                          // The cast is unchecked: each request sent through here must declare
                          // UserLoginResponse as its reply type. A null reply without an error
                          // calls neither callback.
                          auto login = std::static_pointer_cast<UserLoginResponse>(reply);
                          if (login && onFinished)
                              onFinished(login);
                      });
}
} // namespace

// Hands the request to the transport at once, without consulting isRequiring, so it can overlap a
// queued request. Replay behaviour comes from the flags carried in the request.
void ZevHttpWrapper::SendDirect(ApiRequest request, detail::AnyCallback onResponse)
{
    transport->Send(request, std::move(onResponse));
}

void ZevHttpWrapper::ZevGenLogin(Ref<ZevGenLoginReq> req, LoginFinished onFinished, Action onError)
{
    // The address is asked for at each call, so there is no fixed descriptor to use; the request
    // and reply types and the Direct flags are therefore given by hand.
    const Text url = SdkBridgeHooks::LoginUrl();
    SendLogin<ZevGenLoginReq>(*this, DirectRequest<ZevGenLoginReq, UserLoginResponse>(url, std::move(req), Direct),
                              std::move(onFinished), std::move(onError));
}

// SendLogin's ReqT appears in none of its parameters and cannot be deduced, so it is read from the
// descriptor. The other descriptor-based logins repeat this pattern; a new one must name the same
// descriptor in both places.
void ZevHttpWrapper::ZevHobbinLogin(Ref<ZevHobbinLoginRequest> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::HobbinLogin)>::Request>(
        *this, DirectRequest(Requests::HobbinLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevJovLogin(Ref<ZevJOVLoginReq> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::JovLogin)>::Request>(
        *this, DirectRequest(Requests::JovLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevTolveyLogin(Ref<ZevLindupLoginReq> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::TolveyLogin)>::Request>(
        *this, DirectRequest(Requests::TolveyLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevCorvaleLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::CorvaleLogin)>::Request>(
        *this, DirectRequest(Requests::CorvaleLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

// Uses the same request type as the login above and the two below, so the compiler will not notice
// a wrong descriptor; the descriptor alone tells these logins apart.
void ZevHttpWrapper::ZevQuessaLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::QuessaLogin)>::Request>(
        *this, DirectRequest(Requests::QuessaLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevMardleLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::MardleLogin)>::Request>(
        *this, DirectRequest(Requests::MardleLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevOstrelLogin(Ref<ZevCorvaleLoginRequest> req, LoginFinished onFinished, Action onError)
{
    SendLogin<typename std::remove_cvref_t<decltype(Requests::OstrelLogin)>::Request>(
        *this, DirectRequest(Requests::OstrelLogin, std::move(req)), std::move(onFinished), std::move(onError));
}

// Unlike the logins, a failure shows no alert from here and onError gets no code, so the caller
// cannot tell one error from another.
void ZevHttpWrapper::ZevCheckGuide(Ref<ZevGuideListPB> list, std::function<void(const Ref<ZevGuideListPB>&)> onFinished,
                                   Action onError)
{
    SendDirect(DirectRequest(Requests::CheckGuide, std::move(list)),
               [onFinished = std::move(onFinished), onError = std::move(onError)](const Text& httpErr,
                                                                                  const detail::AnyReply& reply)
               {
                   if (httpErr.IsNullOrEmpty())
                   {
                       // A null list without an error ends the check with neither callback called.
                       auto guides = std::static_pointer_cast<ZevGuideListPB>(reply);
                       if (guides && onFinished)
                           onFinished(guides);
                       return;
                   }
                   // A 942 is shown to nobody, but the caller still learns that its check ended.
                   if (onError)
                       onError();
               });
}

// Returns before anything is sent, and the caller gets no word of the outcome.
void ZevHttpWrapper::ZevGuideStepFinished(Ref<ZevGuideListPB> list)
{
    StartRoutineAlongside("DoGuideStepFinished", DoGuideStepFinished(this, std::move(list)));
}

// The list is taken by value so that the coroutine frame owns it across the waits. The facade is
// only a raw pointer, so it must stay alive until the request is sent.
Routine ZevHttpWrapper::DoGuideStepFinished(ZevHttpWrapper* self, Ref<ZevGuideListPB> list)
{
    co_await NextFrame();
    // Waits for the guard but does not take it: a request queued meanwhile may run beside the report.
    while (self->isRequiring())
        co_await NextFrame();
    // The routine ends right after sending, so the reply callback needs its own handle to the
    // facade.
    Handle<ZevHttpWrapper> host(*self);
    self->SendDirect(DirectRequest(Requests::GuideStepFinished, std::move(list)),
                     [host](const Text& httpErr, const detail::AnyReply& reply)
                     {
                         ZevHttpWrapper* wrapper = host.Get();
                         // Casting before the error check is fine, because casting a null reply
                         // just gives null, which the test below catches.
                         auto rewards = std::static_pointer_cast<ZevGuideStepFinishResp>(reply);
                         // A lost report is not repeated: the next guide check brings the server's list.
                         if (!wrapper || !httpErr.IsNullOrEmpty() || !rewards)
                             return;
                         FacadeState(*wrapper).wuJCache->ZevUpdatePackageItems(rewards->packageItems);
                         FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangs(rewards->wuJiangs);
                         // The new values are copied into the existing player record, so whoever
                         // already holds that record sees them. If either side is missing, the
                         // items and generals above are still applied.
                         if (rewards->playerInfo && FacadeState(*wrapper).playerInfo)
                             FacadeState(*wrapper).playerInfo->CopyFrom(rewards->playerInfo);
                     });
}

void ZevNewAnonLogin(ZevHttpWrapper& facade, Ref<ZevAnonLoginReq> req, OnServerResponse<ZevAnonLoginResp> onResponse)
{
    SendStart(facade, Requests::NewAnonLogin, std::move(req), std::move(onResponse));
}

void ZevNewRegister(ZevHttpWrapper& facade, Ref<RegisterRequest> req, OnServerResponse<UserLoginResponse> onResponse)
{
    SendStart(facade, Requests::NewRegister, std::move(req), std::move(onResponse));
}

void ZevNewBindUser(ZevHttpWrapper& facade, Ref<ZevBindUserReq> req, OnServerResponse<ZevBindUserResp> onResponse)
{
    SendStart(facade, Requests::NewBindUser, std::move(req), std::move(onResponse));
}

// Needs no facade, so it can run before one exists.
void ZevFirstConnect(OnServerResponse<ConnectServer> onResponse, bool showLoading)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("ZevHttpWrapper: no transport for the first connect");
        // The caller is answered even without a transport, with the timeout code as text and a
        // null reply, so it can treat this like a connection that timed out.
        api::Answer(onResponse, Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    http->ConnectServer(std::move(onResponse), showLoading);
}

// Follows the same rule as the first connect: a missing transport is answered as a timeout, not
// met with silence.
void ZevAccountLogin(const Text& user, const Text& password, OnServerResponse<UserLoginResponse> onResponse)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("ZevHttpWrapper: no transport for the login");
        api::Answer(onResponse, Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return;
    }
    http->Login(user, password, std::move(onResponse));
}

void ZevDoChooseZone(ZevHttpWrapper& facade, const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    SendStart(facade, Requests::DoChooseZone, ZoneRequest(zone), std::move(onResponse));
}

// Sends the same request and expects the same reply as ZevDoChooseZone; only the descriptor
// differs.
void ZevChooseMardleZone(ZevHttpWrapper& facade, const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    SendStart(facade, Requests::ChooseMardleZone, ZoneRequest(zone), std::move(onResponse));
}

// The address is known only at run time, so the request is built from explicit types and not from
// a descriptor.
void ZevChooseZoneAt(ZevHttpWrapper& facade, const Text& url, const Text& zone,
                     OnServerResponse<ZevLoginZoneResponse> onResponse)
{
    facade.SendDirect(DirectRequest<ZevLoginZoneRequest, ZevLoginZoneResponse>(url, ZoneRequest(zone), RequestFlags{}),
                      api::BareReply<ZevLoginZoneResponse>(std::move(onResponse)));
}

void ZevGetPlayerFirstWujiangList(ZevHttpWrapper& facade, OnServerResponse<FirstWuJiangList> onResponse)
{
    auto req = MakeRef<ServerAccept>();
    // The request has no data of its own to send, so the string field carries the request's name.
    req->accStr = Text(Requests::GetPlayerFirstWujiangList.name);
    SendStart(facade, Requests::GetPlayerFirstWujiangList, std::move(req), std::move(onResponse));
}

void ZevConfirmFirstWujiang(ZevHttpWrapper& facade, const Text& general, const Text& headFullName,
                            OnServerResponse<ServerAccept> onResponse)
{
    auto req = MakeRef<ServerAccept2>();
    // Both fields are plain texts, so swapping them would still compile: the general goes first
    // and the head's full name second.
    req->accStr1 = general;
    req->accStr2 = headFullName;
    SendStart(facade, Requests::ConfirmFirstWujiang, std::move(req), std::move(onResponse));
}

void ZevConfirmNickName(ZevHttpWrapper& facade, Ref<ZevSetNicknameRequest> req,
                        OnServerResponse<ZevSetNicknameResponse> onResponse)
{
    SendStart(facade, Requests::ConfirmNickName, std::move(req), std::move(onResponse));
}
} // namespace zev
