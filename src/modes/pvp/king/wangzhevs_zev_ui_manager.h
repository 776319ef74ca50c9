#pragma once

#include "engine/base/variant.h"
#include "modes/pvp/king/king_match.h"

#include <cstdint>

namespace zev
{
/// The versus window "ui_win_wangzhevs" of a revenge: one fixed opponent against the player's boards.
/// Parameters: [a copy of the king state, the opponent, windows to go back before the battle].
class wangzhevsZevUIManager final : public KingMatchOf<UIManager>
{
public:
    int32_t backLevel = 1;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheVs"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);

protected:
    [[nodiscard]] int32_t BackLevel() const override { return backLevel; }
};
} // namespace zev
