#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
/// A battle-end screen whose content the window's script view presents: the view's table holds this screen
/// under "BattleEndUI" and its "LoadValue" receives [the result record, the show's continuation]; the script
/// obtains its mode's answer and calls LoadValue back with it. Parameters: [record, duration, damage records].
/// A screen with no script "LoadValue" shows the local answer for the record's own generals instead of hanging.
class BattleEndLuaUI final : public BattleEndManager
{
public:
    static constexpr const char* ViewEntry = "BattleEndUI";

    List<Text> allWuJiangNames = List<Text>::New();

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    // What the script calls.
    /// Shows the answer (music, templates, the victory or defeat panel), then onFinshed; a missing answer
    /// shows the local one.
    void LoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinshed);
    void ShowHurtNumber(ui::Label* label, int64_t hurt);
    void LuaShowLevelUp();
};
} // namespace zev
