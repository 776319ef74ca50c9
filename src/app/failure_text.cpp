/*
 * Turns failure text into something a person can read and makes foreign text fit for a terminal. A
 * failure that is wholly a decimal number is looked up in a table first, then matched against
 * number ranges, and the number itself stays in front of whatever is added. Everything else passes
 * through DescribeFailure unchanged and unescaped, so a caller that prints server text needs
 * EscapedText as well.
 */
#include "app/failure_text.h"

#include "engine/net/http_client.h"
#include "protocol/transport/http_behaviour.h"

#include <charconv>
#include <cstdint>
#include <span>

namespace zev
{
namespace
{
struct Meaning
{
    int32_t code;
    std::string_view text;
};

using Codes = HttpBehaviour::ExceptionConst;

// Searched from the top, so if two rows had the same code the first would win. A code without a
// row still gets the general wording of its range in DescribeFailure.
constexpr Meaning Meanings[] = {
    {HttpBehaviour::TimeOutCode, "no answer in time, or the server could not be reached"},
    {HttpBehaviour::EmptyReplyCode, "the reply was empty or could not be read"},
    {Codes::ID_SERVER_FAILED, "the server failed"},
    {Codes::CLIENT_LOGIN_ERR, "the session's proof or the login is missing"},
    {Codes::REPEATED_SESSION_ID, "the session id is in use already"},
    {Codes::USER_NOT_EXIST, "no such account"},
    {Codes::ZONE_NOT_EXIST, "no such zone"},
    {Codes::PLAYER_CANNT_CHOOSE_FIRST_WUJIANG, "the first general cannot be chosen"},
    {Codes::PLAYER_FIRST_WUJIANG_NOT_IN_LIST, "that general is not among the first ones"},
    {Codes::ACCOUNT_LOGIN_DIFFERENT_ZONE, "the account is logged in in another zone"},
    {Codes::WRONG_PB, "the server could not read the request"},
    {Codes::PLAYER_WUJIANG_EXIST, "the player has that general already"},
    {Codes::PLAYER_CANNT_PASS_STAGE, "the stage cannot be passed"},
    {Codes::NEW_VERSION, "a newer client version is needed"},
    {Codes::PLAYER_MAIL_ATTACHEMENT_NOT_FOUND, "the mail's attachment is gone"},
    {Codes::NO_SUCH_LEVEL, "no such level"},
    {Codes::SessionExpired, "the session expired or is unknown; connect again"},
    {Codes::InvalidURL, "the server does not know the request"},
    {Codes::unkownError, "an error of the server"},
    {Codes::pvpError, "an arena error"},
    {Codes::unuseableItem, "the item cannot be used"},
    {Codes::noPower, "not enough stamina"},
    {Codes::noSoul, "not enough soul"},
    {Codes::noItem, "no such item"},
    {Codes::lockedGuanQia, "the stage is locked"},
    {Codes::noCount, "no tries left"},
    {Codes::userNameUsed, "the name is taken"},
    {Codes::unsupportEnum, "a value the server does not support"},
    {Codes::wrongPwd, "wrong password"},
    {Codes::TongTianError, "a tower error"},
    {Codes::WangZheError, "a champions' contest error"},
    {Codes::InvalidSession, "the session is not valid"},
    {Codes::ForceRestartAPP, "the server asks for a restart of the program"},
};
} // namespace

std::string DescribeFailure(std::string_view failure)
{
    int32_t code = 0;
    const char* end = failure.data() + failure.size();
    const auto [stop, error] = std::from_chars(failure.data(), end, code);
    // The emptiness test comes first because front() needs a character. The digit test turns away
    // "-5", which from_chars would accept; "12 ms" fails because parsing stops before the end, and
    // "99999999999" because it overflows 32 bits. Each of these is returned as it came.
    if (failure.empty() || failure.front() < '0' || failure.front() > '9' || error != std::errc() || stop != end)
        return std::string(failure);
    // The table goes before the ranges, so a code with its own meaning keeps it even where its
    // number lies within one of them.
    for (const auto& meaning : Meanings)
    {
        if (meaning.code == code)
            return std::string(failure) + " (" + std::string(meaning.text) + ")";
    }
    // A 404 without a row becomes "404 (HTTP ...)", with the status text in place of the dots.
    if (code >= 100 && code <= 599)
        return std::string(failure) + " (HTTP " + HttpStatusErrorText(code, "") + ")";
    // Both ends belong to the range; a number that fits neither range falls through to the unknown
    // wording.
    if (code >= Codes::ID_SERVER_FAILED && code <= 1154)
        return std::string(failure) + " (a server error code)";
    return std::string(failure) + " (an unknown code)";
}

std::string EscapedText(std::string_view text)
{
    // The length travels with the pointer, so the view need not end in a null character.
    return HttpBehaviour::ShowableText(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
} // namespace zev
