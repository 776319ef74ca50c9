#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
class ZevLegionWarBattleWuJiangProp;
struct ZevLegionWarFightRecord;
/// "ui_win_LegionwarRecordDetail". Pars: [0] the record. Labels 0-7 own name and level, enemy name and level,
/// own and enemy VIP, win, lose; sprites 0-1 the heads; objects 0-4 own generals, 5-9 the enemy's.
class LegionwarRecordDetailZevUIManager final : public UIManager
{
public:
    Ref<ZevLegionWarFightRecord> record;
    Handle<ui::Label> friendNameLbl, friendLevelLbl, enemyNameLbl, enemyLevelLbl, friendVipLevel, enemyVipLevel, win,
        lose;
    Handle<ui::Sprite> friendIcon, enemyIcon;
    std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5> wuJiangs, enemyWuJiangs;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevBindrecordue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
