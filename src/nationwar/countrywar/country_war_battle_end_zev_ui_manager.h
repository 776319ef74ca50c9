#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ZevBattleEndItemList;
class ZevBattleEndWuJiangList;
struct CountryWarBattleEndResp;
struct ZevHurtRecord;
/// "ui_win_CountryWarBattleEnd": a fought nation-war battle's outcome, opened by the battle screen with [hurt
/// records, the team's general names, the end reply] after it sent the end request. Objects 0 the win panel, 1
/// the lose panel, 2 the general rows, 3 the reward rows, 4 the lost force; labels 0 own, 1 enemy force lost.
class CountryWarBattleEndZevUIManager final : public UIManager
{
public:
    Handle<GameObject> m_WinWindow, m_LoseWindow, m_DamageRoot;
    Handle<ui::Label> m_SelfDamageInfo, m_EnemyDamageInfo;
    Handle<ZevBattleEndWuJiangList> m_WuJiangList;
    Handle<ZevBattleEndItemList> m_RewardList;
    List<Ref<ZevHurtRecord>> m_HurtRecords = List<Ref<ZevHurtRecord>>::New();
    List<Text> m_WuJiangs = List<Text>::New();

    void ZevInitOther() override;
    void ZevDeActive() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue(const Ref<CountryWarBattleEndResp>& reply);
    void OnHurtInfoBtnZevClick(const Variant& sender);
    void OnToStrongZevClick(const Variant& sender);
    void OnStretchZevClick(const Variant& sender);
};
} // namespace zev
