/*
 * Declares the requests for logging in, registering, binding an account, changing a password and
 * the real-name check. Most logins take a record of their own or a shared one and answer with
 * `UserLoginResponse`, so one reply path can serve them; `NewAnonLogin` has its own reply.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
// Forward declarations are enough, since a descriptor only aliases its records; code that fills or
// reads one needs the full definition.
struct RealNameInfo;
struct RealNameReq;
struct RegisterRequest;
struct UserLoginResponse;
struct ZevAnonLoginReq;
struct ZevAnonLoginResp;
struct ZevBindUserReq;
struct ZevBindUserResp;
struct ZevChangePasswordReq;
struct ZevChangePasswordResp;
struct ZevCorvaleLoginRequest;
struct ZevHobbinLoginRequest;
struct ZevJOVLoginReq;
struct ZevLindupLoginReq;

namespace Requests
{
ZEV_REQUEST(CorvaleLogin, "CorvaleLogin", ZevCorvaleLoginRequest, UserLoginResponse, .retry = false);
ZEV_REQUEST(HobbinLogin, "hobbinLogin", ZevHobbinLoginRequest, UserLoginResponse, .retry = false);
ZEV_REQUEST(JovLogin, "jovLogin", ZevJOVLoginReq, UserLoginResponse, .retry = false);
// Has the same C++ type as `CorvaleLogin`, so only the name on the wire tells the two apart.
ZEV_REQUEST(MardleLogin, "MardleLogin", ZevCorvaleLoginRequest, UserLoginResponse, .retry = false);
// Designated initialisers must follow the field order of `RequestFlags`: `.showLoading` before
// `.retry`.
ZEV_REQUEST(NewAnonLogin, "newAnonLogin", ZevAnonLoginReq, ZevAnonLoginResp, .showLoading = false, .retry = false);
ZEV_REQUEST(NewBindUser, "newBindUser", ZevBindUserReq, ZevBindUserResp);
ZEV_REQUEST(NewRegister, "newRegister", RegisterRequest, UserLoginResponse);
ZEV_REQUEST(OstrelLogin, "OstrelLogin", ZevCorvaleLoginRequest, UserLoginResponse, .retry = false);
ZEV_REQUEST(QuessaLogin, "QuessaLogin", ZevCorvaleLoginRequest, UserLoginResponse, .retry = false);
ZEV_REQUEST(RealNameAuth, "realNameAuth", RealNameReq, RealNameInfo, .retry = false);
ZEV_REQUEST(Repassword, "repassword", ZevChangePasswordReq, ZevChangePasswordResp);
ZEV_REQUEST(TolveyLogin, "TolveyLogin", ZevLindupLoginReq, UserLoginResponse, .retry = false);
} // namespace Requests
} // namespace zev
