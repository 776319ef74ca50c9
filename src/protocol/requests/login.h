/*
 * Names two login calls with separate message pairs; UserLoginResponse also answers genLogin in
 * platform.h, so changes reach both.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LoginRequest;
struct LoginResponse;
struct UserLoginRequest;
struct UserLoginResponse;

namespace Requests
{
ZEV_REQUEST(FirstConnect, "firstConnect", LoginRequest, LoginResponse);
ZEV_REQUEST(NewUserLogin, "newUserLogin", UserLoginRequest, UserLoginResponse);
} // namespace Requests
} // namespace zev
