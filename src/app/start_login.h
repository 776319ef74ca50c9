#pragma once

#include "core/ref.h"

#include <cstdio>
#include <string>

namespace zev
{
class Engine;
class RequestLog;
class startZevUIManager;
struct UserLoginResponse;

/// The start window the window manager shows: under its own name, or under the review-mode first window's
/// ("ui_win_strategy"), whose template carries the start window's behaviour. Null when neither is shown.
[[nodiscard]] startZevUIManager* ShownStartWindow(Engine& engine);

/// Registers a fresh account and logs it in through the start window's widgets, as a player would: the window
/// the boot opened, else one made from its template. Steps the engine (at most maxFrames per exchange) and
/// returns the accepted login, or null with the reason on `err` (a refusal by its request's code, read from
/// `requests`). Main thread.
[[nodiscard]] Ref<UserLoginResponse> RegisterThroughStartWindow(Engine& engine, const RequestLog& requests,
                                                                const std::string& account, const std::string& password,
                                                                int maxFrames, std::FILE* out, std::FILE* err);

/// Logs in as the account whose credentials the start window remembers (RememberedAccount set them up), as it
/// logs a returning player in by itself once it is connected: no widget is touched. Steps the engine at most
/// 3 * maxFrames and returns the accepted login, or null with the reason on `err` (a refusal by its request's code,
/// or the account panel shown: the remembered credentials did not log in). Main thread.
[[nodiscard]] Ref<UserLoginResponse> LogInThroughStartWindow(Engine& engine, const RequestLog& requests,
                                                             const std::string& account, int maxFrames, std::FILE* out,
                                                             std::FILE* err);
} // namespace zev
