#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class ZevFightSoulScriptItem;
struct FightSoul;
struct ZevSysInfo;
/// The fight-soul page of the general detail: the general's five positions with their unlock levels, and
/// the one-key button that fills every open position from the bag or empties them all. A position opens
/// the equip and devour screen "ui_win_eatsoul" for itself.
class fightsoulZevUIManager final : public WuJiangDetailUIBase<fightsoulZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_fightsoul";
    static constexpr const char* EatSoulWindow = "ui_win_eatsoul";
    static constexpr int32_t Positions = 5;

    std::array<Handle<ZevFightSoulScriptItem>, Positions> fightSoulItems;
    Handle<ui::Label> equipBtnL;
    Handle<OnClickWrapper> equipBtnZevClick, onClickClose;
    /// Positions the player's level has opened; counted again at each use, since the page outlives level-ups.
    int32_t unlockedCount = 0;
    /// The detail window's depth (taken from it when the page opens); the page's panels stand above it.
    int32_t depth = 0;

    /// Opens (or reuses) the page under the detail window and hands the page object back.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                     std::function<void()> update, std::function<void(Handle<GameObject>)> cacheObj);
    static void ChangeWuJiang(const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ);
    using WuJiangDetailUIBase<fightsoulZevUIManager>::Show;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ChangeWuJiang(const Ref<ZevWuJiang>& wuJ) override;
    void ZevLoadValue() override;

    void ZevLoadFightSoul();
    void ZevcheckEquipBtnStatus();
    void ZevDoFightSoulClick(const Ref<FightSoul>& fightSoul, int32_t pos, int32_t unLockLevel);
    void ZevDoOnUpdate();
    void OnEquipBtnZevClick();

    /// The unlock level of a position (0 to 4) in the server's rules.
    [[nodiscard]] static int32_t UnlockLevel(const ZevSysInfo& rules, int32_t pos);
    /// How many positions the player's current level opens.
    [[nodiscard]] static int32_t CountUnlocked();

private:
    [[nodiscard]] bool AllOpenPositionsListed();
};
} // namespace zev
