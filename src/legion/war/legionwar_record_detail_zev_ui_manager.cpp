/*
 * Shows one fight record with both players side by side. The widgets are looked up by index once
 * in ZevInitOther, and opening the window stores the record and binds it straight away, with no
 * asset caching step in between. Both sides go through the same BindGenerals helper, so their
 * cells behave alike. Without a record nothing is bound and the widgets keep what they had.
 */
#include "legion/war/legionwar_record_detail_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace legion;
using legionwar::BindShadeClose;

namespace
{
/// Binds a side's generals, at most five; cells past the side's generals show the empty cell.
void BindGenerals(const std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5>& cells,
                  const List<Ref<ZevLegionWarTeamWuJiang>>& generals)
{
    // The loop runs over the cells, not the generals, so every existing cell is bound again and no
    // earlier general lingers. With three generals, cells 0 to 2 get one and cells 3 and 4 get
    // null with has set to false; a sixth general would not be read.
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZevLegionWarBattleWuJiangProp* cell = cells[i].Get())
        {
            const bool has = i < generals.Count();
            cell->BindValue(has ? generals[i] : nullptr, has);
        }
}
} // namespace

using Detail = LegionwarRecordDetailZevUIManager;

void Detail::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    friendNameLbl = LabelAt(root, 0);
    friendLevelLbl = LabelAt(root, 1);
    enemyNameLbl = LabelAt(root, 2);
    enemyLevelLbl = LabelAt(root, 3);
    friendVipLevel = LabelAt(root, 4);
    enemyVipLevel = LabelAt(root, 5);
    win = LabelAt(root, 6);
    lose = LabelAt(root, 7);
    friendIcon = SpriteAt(root, 0);
    enemyIcon = SpriteAt(root, 1);
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        wuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, i));
        // The enemy's cells follow the five own ones: i = 2 takes object 2 for the own side and
        // object 7 for the enemy.
        enemyWuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, 5 + i));
    }
}

void Detail::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void Detail::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    record = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLegionWarFightRecord>() : nullptr;
    // Completion is reported before the record is bound, so the caller must not expect filled
    // labels inside onFinished.
    if (onFinished)
        onFinished();
    ZevBindrecordue();
}

void Detail::ZevBindrecordue()
{
    if (!record)
        return;
    // A side missing from the record is replaced by a default-constructed player, so the code
    // below can read both sides without null checks.
    const Ref<ZevLegionWarFightRecordPlayer> player = record->player ? record->player : MakeRef<ZevLegionWarFightRecordPlayer>();
    const Ref<ZevLegionWarFightRecordPlayer> enemy = record->enemy ? record->enemy : MakeRef<ZevLegionWarFightRecordPlayer>();
    SetPlayerText(friendNameLbl, player->nickName.str());
    SetText(friendLevelLbl, std::to_string(player->level));
    SetText(friendVipLevel, "VIP" + std::to_string(player->vipLevel));
    SetPlayerText(enemyNameLbl, enemy->nickName.str());
    SetText(enemyLevelLbl, std::to_string(enemy->level));
    SetText(enemyVipLevel, "VIP" + std::to_string(enemy->vipLevel));
    ZevAtlasHelper::ZevBindDropSprite(friendIcon.Get(), player->headTexture, true);
    ZevAtlasHelper::ZevBindDropSprite(enemyIcon.Get(), enemy->headTexture, true);
    // The two result labels get opposite states from the same flag, so a win shows one and a loss
    // the other.
    if (ui::Label* l = win.Get())
        l->gameObject().SetActive(record->isWin);
    if (ui::Label* l = lose.Get())
        l->gameObject().SetActive(!record->isWin);
    BindGenerals(wuJiangs, player->wuJiangs);
    BindGenerals(enemyWuJiangs, enemy->wuJiangs);
}

void Detail::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(LegionwarRecordDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LegionwarRecordDetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
