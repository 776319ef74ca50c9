#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class OnClickWrapper;
class WuJiangItem;
struct ZevTongTianFloorItem;
struct ZevTongTianInfo;
namespace ui
{
class Label;
} // namespace ui

/// The current floor before its battle "ui_win_tongtiandetail": the guard team with its fallen marked, both
/// sides' power, skills and bosses, the line-up change and the fight. The opener's callback starts the battle.
/// Parameters: [0] the fight callback, a shared tongtianZevUIManager::FightCallback.
class tongtiandetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "TongTianDetail";
    using FightCallback = tongtianZevUIManager::FightCallback;

    Handle<ui::Label> floor, guarder, guarderTitle, guarderFight, myFight;
    std::vector<Handle<WuJiangItem>> oppWuJiangs, wuJiangs;
    std::vector<Handle<GameObject>> oppWuJiangDeads;
    Handle<GameObject> formationBtn, fightBtn;
    Handle<OnClickWrapper> formationClick;
    Ref<ZevTongTianInfo> info;
    std::shared_ptr<FightCallback> onFight;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevBindWuJiangs(const Ref<ZevTongTianInfo>& run);
    void ZevUpdateFight();

    void OnFormationZevClick(const Variant& sender);
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The tower line-up as it goes into battle: a fallen general's slot is sent empty.
    [[nodiscard]] static List<Text> FightLine(const ZevTongTianInfo& run);
    /// A team's power as shown: the float product cut toward zero to 32 bits.
    [[nodiscard]] static int32_t ShownFight(int64_t power, float coefficient);

private:
    void BindGuards(const Ref<ZevTongTianFloorItem>& floorItem);
};
} // namespace zev
