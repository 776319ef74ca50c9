#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"

#include <functional>
#include <vector>

namespace zev
{
class WuJiangItem;
class ZevDropItemList;
struct ActivityXiaoGuan;
struct ZevFormation;
namespace ui
{
class Label;
} // namespace ui

/// An activity stage "ui_win_activityxiaoguandetail": its difficulty and general, the rewards, the formation
/// with its power. Both fights go back to the activity window and send it event 125 with [general keys, skill
/// ids]; the window itself sends no request. Parameters: [0] the general key, [1] the stage, [2] the formation,
/// [3] the activity window's refresh.
class activityxiaoguandetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "LieZhuanXiaoGuanDetail";

    Handle<ui::Label> daguanName, myFightCapacity;
    Handle<ZevDropItemList> itemList;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Handle<GameObject> tiaozhan, zhenrong, reset;
    Text wuJiangName;
    Ref<ActivityXiaoGuan> xiaoguanData;
    Ref<ZevFormation> formation;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void LoadValue(const Text& name, const Ref<ActivityXiaoGuan>& xiaoguan, const Ref<ZevFormation>& team);
    void ZevChangeValue();
    /// "【difficulty】  general title".
    [[nodiscard]] static Text TitleOf(const Text& name, int32_t difficulty);

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);
    void ZevOnFormationFight(const VariantList& obj);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    /// Raises the battle cover, goes back `levels` windows and then sends event 125 with the payload.
    void FightThroughCover(int32_t levels, Variant payload);
};
} // namespace zev
