#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"

#include <cstddef>
#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// What the king's opponent and versus windows share, over the window's own base `Base`: the opponent's name, both
/// boards and the versus effects played on each show, the king state and the opponent, the battle's levels, and
/// the detail and fight buttons.
template <class Base> class KingMatchOf : public Base
{
public:
    Handle<ui::Label> oppName;
    Handle<ZevWangZheBaseWindow> oppWindow, myWindow;
    Handle<UI3DFX> fx, vsFx1, vsFx2;
    Ref<ZevWangZhePB> info;
    Ref<ZevWangZheOpp> opp;
    List<Ref<LevelInfo>> levelInfos = List<Ref<LevelInfo>>::New();

    void ZevDoShowUI() override
    {
        Base::ZevDoShowUI();
        this->StopRoutine("ShowFx");
        this->StartRoutine("ShowFx", ShowFx(fx, vsFx1, vsFx2));
    }
    void OnOppDetailZevClick(const Variant&) { wangzhe::OpenDetail(*this, opp); }
    void OnFightBtnZevClick(const Variant&)
    {
        const bool changed = myWindow && myWindow->ZevFormationChanged();
        wangzhe::StartBattle(*this, opp, info, changed, BackLevel(), &levelInfos);
    }

protected:
    /// The name at label 0, the two boards at the template's objects `firstBoard` and the next, the effects.
    void InitMatch(size_t firstBoard)
    {
        const GameObject& root = this->gameObject();
        oppName = pvp::LabelAt(root, 0);
        oppWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, firstBoard));
        myWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, firstBoard + 1));
        const auto effects = wangzhe::VersusEffects(root);
        fx = effects[0];
        vsFx1 = effects[1];
        vsFx2 = effects[2];
    }
    /// The windows that go back before the battle starts.
    [[nodiscard]] virtual int32_t BackLevel() const { return 1; }
};
} // namespace zev
