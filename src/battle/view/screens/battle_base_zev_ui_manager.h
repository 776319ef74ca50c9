#pragma once

#include "battle/view/hud/battle_wiseskill_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "engine/ui/color.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Camera;
class GameObject;
class ObjectCache;
class Soldier;
class UI3DFX;
class ZevFightWuJiang;
struct BattleEndInfo;
struct LevelInfo;
struct ZevHurtRecord;
/// The base of every battle screen: one card per player general, blood bars over enemy generals (every enemy
/// in modes 2, 7 and 9), floating-text hosts over every unit, the 90 s timer that times the battle out, the
/// start effects, the skip button, and the result with its damage record. The level drives it on the bus:
/// 114, 112, 113, 115 while active; 116 and 111 while it is the current window. Result records go to the end
/// windows as [Variant::Shared(BattleEndInfo), duration (int), damage records (a list of shared ZevHurtRecord)].
/// Main thread only.
class BattleBaseZevUIManager : public BattleWiseskillZevUIManager
{
public:
    static constexpr const char* GroupName = "FightWuJiang";
    static constexpr const char* CardTemplate = "ui_item_battlewujiang";
    static constexpr const char* TextTemplate = "ui_item_decreasebloodtext";
    static constexpr const char* BloodTemplate = "ui_item_hudblood";
    static constexpr const char* TimerRoutine = "ShowTime";
    static constexpr const char* StartRoutineName = "ShowStart";
    static constexpr int64_t BattleMs = 90000;
    static constexpr float CardSpacingX = 110;
    static constexpr float RowSpacingY = 120;
    static constexpr int32_t RowSize = 5;

    Handle<GameObject> wuJiangParent;
    Handle<GameObject> wuJiangParent1; ///< a second card row; subclasses that have one set it
    Handle<ui::Label> time;
    Handle<ui::Sprite> mask;
    Handle<UI3DFX> startFx1;
    Handle<UI3DFX> startFx2;
    std::vector<Handle<ZevFightWuJiang>> fightWuJiangs;
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();
    Handle<Camera> battleCamera;
    int32_t duaration = 0;
    bool showms = false;
    Ref<LevelInfo> levelInfo;
    std::shared_ptr<BattleEndInfo> info;
    std::vector<Handle<GameObject>> myBuffList;
    std::vector<Handle<GameObject>> enemyBuffList;
    ui::Color autoColor{170.0f / 255, 170.0f / 255, 170.0f / 255, 200.0f / 255};

    static void SetSkipTips(const Text& tips);
    [[nodiscard]] static const Text& skipTips();
    [[nodiscard]] static bool IsLuaBattle();
    static void SetIsLuaBattle(bool value);

    // Steps of the window base.
    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(GroupName); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    /// [units (list of Soldier handles), LevelInfo, further values].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    // Slots of the battle screens (keep their order).
    virtual void SetAutoRelease(bool autoRelease);
    virtual void ZevBattleEnd(const Variant& msg);
    virtual void ZevAddPerson(const Variant& msg);
    virtual void ZevPersonDead(const Variant& msg);
    virtual void ZevDecreaseBlood(const Variant& msg);
    [[nodiscard]] virtual VariantList ZevLevelLoadedObj() const { return levelLoadedObj; }
    virtual void SetZevLevelLoadedObj(VariantList values) { levelLoadedObj = std::move(values); }

    void ZevStartShowSec();
    void ZevInitWuJiangs(ObjectCache& cache, GameObject& parent, const std::string& name);
    void PersonVanish(const Variant& msg);
    [[nodiscard]] static Ref<ZevHurtRecord> ZevGetHurtRecord(const BattleEndInfo& end);
    void ZevLevelLoaded(const Variant& msg);
    void OnSkipZevClick(const Variant& sender);
    [[nodiscard]] bool ShowHint(const Variant& obj) const;
    [[nodiscard]] bool ShowZhangfei(const Variant& obj) const { return ShowHint(obj); }
    /// The first card bound to the unit, or null.
    [[nodiscard]] ZevFightWuJiang* CardOf(const Soldier* unit) const;
    /// Plays a pair of start effects under the mask (an empty second name plays one).
    void PlayStart(std::string fx1, std::string fx2);

    /// The timer text of a remaining time in milliseconds, with or without hundredths.
    [[nodiscard]] static std::string TimeText(int64_t remainingMs, bool withMs);
    /// The damage records as the end windows take them: a list of shared records, the same record objects.
    [[nodiscard]] Variant HurtRecordsValue() const;
    /// The record of the last result as the end windows take it.
    [[nodiscard]] Variant InfoValue() const;
    /// Hides the battle loading screen when there is one.
    static void HideBattleLoading();

protected:
    /// The automatic-release switch's caption and colours (white when on, `offColour` when off).
    static void ShowAutoReleaseLook(bool autoRelease, ui::Label* label, ui::Sprite* bg, ui::Sprite* icon,
                                    const ui::Color& offColour);
    /// The "ready to release" effect plays only while releases are by hand.
    static void PlayReleaseFx(UI3DFX* fx, bool autoRelease);
    // The window's widgets by position in its containers; null when the template has fewer.
    [[nodiscard]] Handle<ui::Label> LabelAt(size_t index) const;
    [[nodiscard]] Handle<ui::Sprite> SpriteAt(size_t index) const;
    [[nodiscard]] Handle<UI3DFX> FxAt(size_t index) const;
    /// From the first object list.
    [[nodiscard]] Handle<GameObject> ObjectAt(size_t index) const;
    /// Back `level` windows; `then` runs with the window that is current afterwards.
    void ReturnBackThen(int32_t level, std::function<void(UIManager& current)> then);
    /// Opens an end window above this one (not before 3D, no completion).
    void ShowEnd(const char* window, Pars pars);

    void SubscribeCurrent(bool on);
    void SubscribeUnits(bool on);

private:
    static Routine ShowTime(Handle<BattleBaseZevUIManager> self);
    static Routine ShowStart(Handle<BattleBaseZevUIManager> self, std::string fx1, std::string fx2);
    void OnTemplatesCached(std::vector<Handle<Soldier>> generals, Action onFinished);
    void AddBuffIcons(std::vector<Handle<GameObject>>& list, const Handle<GameObject>& a, const Handle<GameObject>& b);

    VariantList levelLoadedObj;
    bool unitsSubscribed = false;
    bool currentSubscribed = false;
};
} // namespace zev
