/*
 * Packs a payment order and its result callback into a flat list of variants, and unpacks such a
 * list again. Writer and reader agree by position alone, so a change to the order or number of
 * slots has to be made in both functions.
 */
#include "boot/pay_order_pars.h"

#include "api/pay_hooks.h"

#include <memory>
#include <string>

namespace zev
{
namespace
{
// A null text is sent as an empty string, because the reader refuses a slot that is not of the
// String kind.
Variant BoxedText(const Text& text)
{
    return Variant(text.IsNull() ? std::string() : text.str());
}
} // namespace

List<Variant> PayOrderPars(const PayOrder& values, PayResultBack onBack)
{
    auto pars = List<Variant>::New();
    for (const Text* text : {&values.serverId, &values.serverName, &values.playerId, &values.playerName})
        pars.Add(BoxedText(*text));
    pars.Add(Variant(values.level));
    pars.Add(Variant(values.vipLevel));
    for (const Text* text :
         {&values.order, &values.productId, &values.productName, &values.productText, &values.money, &values.point})
        pars.Add(BoxedText(*text));
    pars.Add(Variant::Shared(std::make_shared<PayResultBack>(std::move(onBack))));
    return pars;
}

bool ReadPayOrderPars(const List<Variant>& pars, PayOrder& values, PayResultBack& onBack)
{
    if (!pars || pars.Count() != 13)
        return false;
    const auto text = [&pars](int32_t i, Text& into)
    {
        if (pars[i].kind() != Variant::Kind::String)
            return false;
        into = Text(pars[i].AsString());
        return true;
    };
    const auto number = [&pars](int32_t i, int32_t& into)
    {
        if (pars[i].kind() != Variant::Kind::Int)
            return false;
        into = pars[i].AsInt();
        return true;
    };
    // The readers below write as they go, so a wrong kind in slot 6 is found when slots 0 to 3 are
    // already filled. Collecting into a local keeps the caller's order whole.
    PayOrder read;
    const std::shared_ptr<PayResultBack> back = pars[12].AsShared<PayResultBack>();
    const bool ok = text(0, read.serverId) && text(1, read.serverName) && text(2, read.playerId) &&
                    text(3, read.playerName) && number(4, read.level) && number(5, read.vipLevel) &&
                    text(6, read.order) && text(7, read.productId) && text(8, read.productName) &&
                    text(9, read.productText) && text(10, read.money) && text(11, read.point) && back;
    if (!ok)
        return false;
    values = read;
    onBack = *back;
    return true;
}
} // namespace zev
