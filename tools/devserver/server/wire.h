#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zev::devserver
{
/// The server's error codes that the development server sends (the client's constant table names
/// them all; a reply carries code - 899 as its status byte).
namespace ServerCode
{
constexpr int32_t First = 900;
constexpr int32_t Last = 1154;
constexpr int32_t CLIENT_LOGIN_ERR = 901;
constexpr int32_t USER_NOT_EXIST = 903;
constexpr int32_t ZONE_NOT_EXIST = 904;
constexpr int32_t WRONG_PB = 908;
constexpr int32_t SessionExpired = 921;
constexpr int32_t InvalidURL = 922;
constexpr int32_t unkownError = 923;
constexpr int32_t noPower = 926;
constexpr int32_t userNameUsed = 931;
constexpr int32_t wrongPwd = 933;
} // namespace ServerCode

/// The framing of request and reply bodies, the same on both sides of the wire.
namespace Wire
{
/// A status byte of code - 899, then the text in UTF-8 (never enciphered). Codes outside
/// 900 .. 1154 cannot travel and become 923.
[[nodiscard]] std::vector<uint8_t> ErrorReply(int32_t code, std::string_view text);
/// A status byte 0, then the message enciphered under the session key (an empty message stays empty).
[[nodiscard]] std::vector<uint8_t> MessageReply(std::span<const uint8_t> message, std::span<const uint8_t> key);

/// What a client sends: one zero byte, then the message, enciphered.
[[nodiscard]] std::vector<uint8_t> SealRequest(std::span<const uint8_t> message, std::span<const uint8_t> key);
/// The message of a request body: deciphered, its leading zero byte checked and removed. The body
/// of four zero bytes (a request without a message, never enciphered) gives an empty message.
[[nodiscard]] Result<std::vector<uint8_t>> OpenRequest(std::span<const uint8_t> body, std::span<const uint8_t> key);

/// The reply envelope around a serialised reply proper, with no side data.
[[nodiscard]] std::vector<uint8_t> WrapInEnvelope(std::span<const uint8_t> message);
/// The reply of a script request: the reply proper as Base64 text in a one-text message.
[[nodiscard]] std::vector<uint8_t> WrapForScript(std::span<const uint8_t> message);
} // namespace Wire
} // namespace zev::devserver
