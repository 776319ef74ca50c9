#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zev
{
struct BattleEndInfo;
struct ZevBattleEndResp;
struct ZevHurtRecord;
class ZevBattleendLoseWindow;
namespace ui
{
class Label;
}

/// The base of every battle-end screen: the victory and defeat panels, the result music and shared content
/// templates, count-up labels, the player level-up notice, the auto-battle series' continuation and the
/// buttons every end screen has. A subclass takes `info` and `hurtRecords` from its parameters, sets
/// `battleEndRespInfo` and calls LoadBattleEndValue from its init-show step. Leaving the screen closes the
/// battle camera and lets the level recycle the battle.
class BattleEndManager : public UIManager
{
public:
    static constexpr const char* GroupName = "BattleEnd";
    static constexpr float CountSec = 2;
    static constexpr float LevelUpDelaySec = 2;
    static constexpr float HostingDelaySec = 1;

    Handle<GameObject> winWindow;
    Handle<ZevBattleendLoseWindow> loseWindow;
    std::shared_ptr<BattleEndInfo> info;
    Ref<ZevBattleEndResp> battleEndRespInfo;
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();
    bool showLevelup = false;
    bool showWuJiang = true;

    // Steps of the window base.
    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(GroupName); }
    void ZevDeActive() override;
    void ZevDoAfterChangeWindow() override;
    void ZevDoShowUI() override;

    // Slots of the end screens (keep their order).
    [[nodiscard]] virtual Vector3 FromPos() const { return {}; }
    [[nodiscard]] virtual bool TwoLine() const { return true; }
    virtual void LoadBattleEndValue(const Ref<ZevBattleEndResp>& resp, Action onFinished, Action onLoadEnd);
    virtual void OnSureZevClick(const Variant& sender);
    virtual void OnToStrongZevClick(const Variant& sender);

    void OnHurtInfoBtnZevClick(const Variant& sender);
    void OnLevelupZevClick(const Variant& sender);
    void OnStarupZevClick(const Variant& sender);
    void OnWeaponupZevClick(const Variant& sender);
    void OnEquipupZevClick(const Variant& sender);
    void OnSkillupZevClick(const Variant& sender);
    void OnfightsoulZevClick(const Variant& sender);
    /// Changes to the general detail window and, once there, opens page `link` of it (2: the window only).
    void ChangeToWuJiangDetail(int32_t link);

    /// The opening parameters of an end screen: [record, duration in seconds, damage records].
    [[nodiscard]] static Pars EndPars(std::shared_ptr<BattleEndInfo> record, int32_t duration,
                                      const List<Ref<ZevHurtRecord>>& records);
    /// The damage records of a parameter (a shared list, as EndPars and the statistics button pass them);
    /// empty for anything else.
    [[nodiscard]] static List<Ref<ZevHurtRecord>> HurtRecordsOf(const Variant& par);
    /// A local answer for modes whose reply has no general progress: one line per owned general of the names,
    /// in order, its level as old and new level; empty and unknown names are skipped.
    [[nodiscard]] static Ref<ZevBattleEndResp> GetBattleEndResp(bool isWin, const List<Text>& wuJiangNames);
    /// Counts the label from its number (0 when it shows none) up to finalCount over 2 s of real time, never
    /// below the start, ending on finalCount exactly. The caller starts it.
    static Routine AddCount(Handle<ui::Label> label, int64_t finalCount);
    static Routine ShowLevelUp(Handle<BattleEndManager> self);
    /// True only when no reveal and no level-up notice is pending; the guide asks it.
    [[nodiscard]] bool ShowHint(const Variant& obj) const;
    /// Each component eased separately.
    [[nodiscard]] static Vector3 Lerp(Vector3 from, Vector3 to, float time, int32_t tweenType);
    virtual void PlayYanHuaFx() {}

protected:
    /// The re-fight of a stage's end screen: refused without a reply, when the top bar has offered to buy the
    /// power it needs, or with a warning when no fights are left; otherwise start runs behind the loading
    /// screen's cover (at once without one). A screen gone before the cover is up lowers it instead, so start
    /// only ever runs while this screen lives.
    void ReFightThroughLoading(Action start);

private:
    static Routine NotifyPlayerLevelUp(Handle<BattleEndManager> self);
    static Routine ShowNewGuide(Handle<BattleEndManager> self);
    static Routine DoHostingFight(Handle<BattleEndManager> self);
    void OnContentCached(const Ref<ZevBattleEndResp>& resp);
};
} // namespace zev
