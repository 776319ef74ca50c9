#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/alwaysattack/alwaysattack_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>

namespace zev
{
class ZevDropItemList;
struct ZevAlwaysAttackDaGuanItem;
namespace ui
{
class Label;
} // namespace ui

/// One always-attack chapter "ui_win_alwaysattackdaguandetail": its number out of the chapter count, its table
/// title and description, the rewards it may give, and the fight that leads to the always-attack formation.
/// Parameters: [0] the chapter, [1] whether it can be fought, [2] the opener's fight callback (a shared
/// alwaysattackZevUIManager::FightCallback), [3] the chapter count. Sends nothing itself.
class alwaysattackdaguandetailZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "AlwaysAttackDaGuanDetail";
    using FightCallback = alwaysattackZevUIManager::FightCallback;

    Handle<ui::Label> title, desp, num;
    Handle<ZevDropItemList> itemList;
    Handle<GameObject> fightBtn;
    int32_t total = 10;
    Ref<ZevAlwaysAttackDaGuanItem> daguan;
    bool canFight = false;
    std::shared_ptr<FightCallback> onFight;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void LoadValue(const Ref<ZevAlwaysAttackDaGuanItem>& item, bool fight);

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The chapter's reward names as shown: random rewards converted, each name once, in descending ordinal order.
    [[nodiscard]] static List<Text> RewardNames(const Ref<ZevAlwaysAttackDaGuanItem>& item);
};
} // namespace zev
