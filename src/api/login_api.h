#pragma once

// The start windows' requests before the game (the guest login, the account's register, bind and login, the zone,
// the first general and the nickname): sent as the logins are, past the queue and its guard, with no envelope and
// the flags of their descriptors. The caller hears the transport's error text or the bare reply; without a
// transport, "800". Main thread only.

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/requests.h"

namespace zev
{
class ZevHttpWrapper;
struct ConnectServer;
struct FirstWuJiangList;
struct RegisterRequest;
struct ServerAccept;
struct UserLoginResponse;
struct ZevAnonLoginReq;
struct ZevAnonLoginResp;
struct ZevBindUserReq;
struct ZevBindUserResp;
struct ZevLoginZoneResponse;
struct ZevSetNicknameRequest;
struct ZevSetNicknameResponse;

/// "newAnonLogin": the device's guest login.
void ZevNewAnonLogin(ZevHttpWrapper& facade, Ref<ZevAnonLoginReq> req, OnServerResponse<ZevAnonLoginResp> onResponse);
/// "newRegister": a new account, logged in.
void ZevNewRegister(ZevHttpWrapper& facade, Ref<RegisterRequest> req, OnServerResponse<UserLoginResponse> onResponse);
/// "newBindUser": the guest account given a name and password.
void ZevNewBindUser(ZevHttpWrapper& facade, Ref<ZevBindUserReq> req, OnServerResponse<ZevBindUserResp> onResponse);
/// The first connect and the account login: the transport's own session handshake, which takes no facade.
void ZevFirstConnect(OnServerResponse<ConnectServer> onResponse, bool showLoading);
void ZevAccountLogin(const Text& user, const Text& password, OnServerResponse<UserLoginResponse> onResponse);

/// "doChooseZone", "ChooseMardleZone", or the zone choice at the address the platform names (`url`), with every
/// flag on as the other start requests.
void ZevDoChooseZone(ZevHttpWrapper& facade, const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse);
void ZevChooseMardleZone(ZevHttpWrapper& facade, const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse);
void ZevChooseZoneAt(ZevHttpWrapper& facade, const Text& url, const Text& zone,
                     OnServerResponse<ZevLoginZoneResponse> onResponse);

/// "getPlayerFirstWujiangList": the generals a new role chooses from.
void ZevGetPlayerFirstWujiangList(ZevHttpWrapper& facade, OnServerResponse<FirstWuJiangList> onResponse);
/// "confirmFirstWujiang": the chosen general, with its portrait's name.
void ZevConfirmFirstWujiang(ZevHttpWrapper& facade, const Text& general, const Text& headFullName,
                            OnServerResponse<ServerAccept> onResponse);
/// "confirmNickName": the new role's name.
void ZevConfirmNickName(ZevHttpWrapper& facade, Ref<ZevSetNicknameRequest> req,
                        OnServerResponse<ZevSetNicknameResponse> onResponse);
} // namespace zev
