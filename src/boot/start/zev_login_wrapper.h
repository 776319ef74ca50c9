#pragma once

#include "core/text.h"
#include "protocol/messages/requests.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
struct UserLoginResponse;
struct ZevLoginZoneResponse;
struct ZevSetNicknameResponse;

/// The character rule of account names; lengths and the word filter are the callers' checks.
class ZevAccountValidator final
{
public:
    static constexpr std::array<std::string_view, 10> ZevuncludeChar = {"%", "#", "$", "&", "+",
                                                                        ":", "?", "<", ">", "^"};
    [[nodiscard]] static bool ZevIsValidAccount(const Text& acc);
    /// The key of the first check that a registration or binding form fails, in this order: account empty,
    /// password empty, password or account outside 2 to 32 UTF-16 units, a forbidden character, the repeated
    /// password differs; null when all pass. The word filter is checked after these by the caller.
    [[nodiscard]] static Text FirstFormFailure(const Text& acc, const Text& pwd, const Text& repeated);
};

/// The password digest that the login sends and the device keeps instead of the typed password: MD5 of its
/// UTF-8 bytes followed by the login salt (setting "PasswordSalt", shared with the server; default "#k8Q!"),
/// as 32 lower-case hexadecimal digits.
[[nodiscard]] Text ZevMd5Pwd(const Text& typed);
/// What a `pwd` field carries for a digest: the UTF-8 bytes of the Base64 text of its UTF-8 bytes.
[[nodiscard]] std::vector<uint8_t> PasswordBytes(const Text& digest);

/// The account, zone and nickname requests of the login phase, sent straight to the transport (not through the
/// facade's queue) with bare replies. An empty error text in the callback means success. Main thread only.
class ZevLoginWrapper final
{
public:
    static constexpr const char* DefaultSalt = "#k8Q!";

    /// "newUserLogin" with the digest `pwd`; the transport adds the device fields.
    static void ZevLogin(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse);
    /// "newRegister" with the digest `pwd` and the bridge's channel and device identifiers.
    static void ZevRegister(const Text& usr, const Text& pwd, OnServerResponse<UserLoginResponse> onResponse);
    static void ZevChooseZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse);
    /// Under the request name that the bridge's chooseZoneUrl gives.
    static void ZevChooseGenZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse);
    static void ZevChooseMardleZone(const Text& zone, OnServerResponse<ZevLoginZoneResponse> onResponse);
    static void ZevSetNickName(const Text& nickName, OnServerResponse<ZevSetNicknameResponse> onResponse);
};
} // namespace zev
