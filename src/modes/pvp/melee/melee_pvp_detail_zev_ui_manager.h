#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/pvp/melee/zev_melee_pvp_wu_jiang_detai_list.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zev
{
class UI3DFX;
class UIPageTable;
class ZevFightSoulList;
class ZevFightSoulScriptItem;
class ZevHorseItemVal;
class ZevHorseList;
struct FightSoul;
struct FightSoulItem;
struct WuJiangBase;
struct ZevCheckedFightSoulItem;
struct ZevHorseBase;
struct ZevMeleePVPEquipInfo;
struct ZevMeleePVPRefreshWuJiangResp;
struct ZevWuJiang;
enum class MeleeHorseChange; // melee_pvp_api.h
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

/// The bonus column of a melee general: what its fight souls and horse add (empty texts for nothing).
struct ZevMeleeBonusTexts
{
    Text life, hurt, hit, dodge, crit;
};

/// The melee general detail "ui_win_MeleePvpDetail": one general of the melee equipment state at a time, with
/// its fight-soul page (1) and horse page (2). Parameters: [ZevMeleePVPEquipInfo, the formation's names (a
/// shared List<Text>)]. Every reply merges into the state the formation window holds; closing refreshes the
/// formation's fight values.
class MeleePvpDetailZevUIManager final : public UIManager
{
public:
    Ref<ZevMeleePVPEquipInfo> meleePvpEquipDetail;
    Ref<ZevWuJiang> currentWuJiang;
    List<Text> wuJiangs = List<Text>::New();
    int32_t pageIndex = 1;
    int32_t pos = 0;
    int32_t curHorseTabIndex = 0;
    std::map<int32_t, List<Ref<ZevHorseItemVal>>> horsePackageCache;

    // The attribute panel.
    Handle<ui::Label> wuJiangNameLabel, detail_posL, detail_fight, detail_life, detail_hurt, detail_normalDefense,
        detail_magicDefense, detail_hitRate, detail_dodge, detail_crit;
    Handle<ui::Label> lifeAdd, hurtAdd, hitAdd, dodgeAdd, critAdd, normalDefenseAdd, magicDefenseAdd;
    Handle<ui::Label> detail_level, detail_exp, interfaceTitle;
    Handle<ui::Sprite> detail_country, detail_talent;
    Handle<ui::Slider> detail_expSlider;
    std::vector<Handle<ZevFightSoulScriptItem>> fightSoulItems;
    Handle<ZevMeleePVPWuJiangDetaiList> wuJiangList;
    std::vector<Handle<GameObject>> stars, backStars;
    Handle<GameObject> detailObj;
    Handle<UI3DFX> leftFx, rightFx;
    Handle<UIPageTable> pageTable, horsePage;

    // The fight-soul page.
    Handle<ZevFightSoulList> soulList;
    Handle<GameObject> equipBtn, attr, equipSoulObj;
    Handle<ui::Label> quickchangesoulBtnL, level2, level1, title, addVal, pinZhi, tip, equipBtnTitle, expVal;
    Handle<ui::Sprite> frame, fightSoulIcon;
    Handle<ui::Slider> exp;

    // The horse page.
    Handle<ui::Label> horseNameL, horseLevelL, horseExpL, horseLifeL, horsePhyHurtL, horseCritL, horseMagHurtL,
        changeHorseBtnL;
    Handle<ui::Sprite> horseframe, horseicon;
    Handle<ui::Slider> horse_expSlider;
    Handle<GameObject> horseStarRootObj, equiphorseBtn;
    Handle<ZevHorseList> horseList;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCloseBtnZevClick(const Variant& sender);
    void ZevLoadDetail(const Ref<ZevWuJiang>& wuJiang);
    void ZevLoadDetailAddVal(const Ref<ZevWuJiang>& wuJiang);
    [[nodiscard]] static List<Ref<WuJiangBase>> ZevWuJiangCopyFrom(const List<Ref<ZevWuJiang>>& records);
    /// Formation generals first in formation order, then the rest by stored fight, highest first.
    [[nodiscard]] static List<Ref<WuJiangBase>> ZevSortWuJiangList(List<Ref<WuJiangBase>> wuJiangs,
                                                                    const List<Text>& formationWujiangs);
    void ZevLoadWuJiangs(const List<Ref<WuJiangBase>>& summaries, const Text& detailName);
    void ZevOnDetail(const Ref<WuJiangBase>& info);
    void ZevFindWujiang(const Text& name, const std::function<void(const Ref<ZevWuJiang>&)>& onFinished);
    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& target);
    void ZevUpdateWuJiangInfo(const Text& wuJiangName);
    /// Copies a reply's general into the shown record and into the state's record of that name.
    void ZevRefreshWuJiang(const Ref<ZevWuJiang>& changed);

    [[nodiscard]] static ZevMeleeBonusTexts ZevBonusTexts(const ZevWuJiang& wuJiang);
    /// A percent: its integer part when the fraction is below 0.001, else one decimal.
    [[nodiscard]] static std::string ZevPercentText(double percent);

    void ZevLoadFightSoul();
    [[nodiscard]] static Ref<FightSoul> ZevfindFightSoul(const List<Ref<FightSoul>>& fightSouls, int32_t pos);
    void checkEquipSoulBtnOneStatus();
    void DoFightSoulClick(const Ref<FightSoul>& fightSoul, int32_t slot, int32_t unLockLevel);
    void LoadSoulDetail();
    void LoadFightSoulTitle(const Handle<ui::Label>& label, const FightSoulItem& soul);
    void LoadFightSoulItems();
    /// The choice rows for a slot: a filled slot lists the bag in order without spent type 6 souls, an empty
    /// slot lists it reversed without any type 6 soul.
    [[nodiscard]] static List<Ref<ZevCheckedFightSoulItem>> ZevSoulRows(const List<Ref<FightSoulItem>>& bag,
                                                                         bool slotFilled);
    /// True when a slot other than `except` (-1: any slot) holds a soul of that type.
    [[nodiscard]] static bool ZevHasSoulType(const ZevWuJiang& wuJiang, int32_t type, int32_t except);
    void DoItemClick(const Ref<ZevCheckedFightSoulItem>& item);
    void CheckFightSoulBtnStatus(const Ref<ZevCheckedFightSoulItem>& item);
    void OnEquipSoulBtnZevClick(const Variant& sender);
    void EquipFightSoul(const Text& wuJiang, int32_t slot, int32_t soulId, std::function<void(bool)> onFinished,
                        Action onError);
    void UnloadFightSoul(const Text& wuJiang, int32_t slot, std::function<void(bool)> onFinished, Action onError);
    /// The one reply handler of a slot's equip and unload: a granted reply is merged and shown, then onFinished.
    [[nodiscard]] std::function<void(const Ref<ZevMeleePVPRefreshWuJiangResp>&)>
    SlotReply(std::function<void(bool)> onFinished);
    void OnquickEquipSoulBtnZevClick(const Variant& sender);
    void equipFightSoulOne(const Text& wuJiang, std::function<void(bool)> onFinished, Action onError);
    void unloadFightSoulOne(const Text& wuJiang, std::function<void(bool)> onFinished, Action onError);
    void ZevDoOnUpdate();
    void OnsoulCloseBtnZevClick(const Variant& sender);
    void OnsoulStretchZevClick(const Variant& sender);

    static void SortHorseList(List<Ref<ZevHorseBase>>& horses);
    /// The three tab lists: 0 all, 1 free, 2 ridden by others; the rider's own horse in none.
    [[nodiscard]] static std::map<int32_t, List<Ref<ZevHorseItemVal>>>
    ZevHorseTabs(const List<Ref<ZevHorseBase>>& horses, const Text& rider);
    void ZevLoadHorse(bool refreshStatus = false, bool aniAptitude = false);
    void ZevdoLoadHorse(bool refreshStatus, bool aniAptitude);
    void ZevdoLoadEmptyHorse();
    void ZevloadHorseReplace();
    void OnHorsePageChange(int32_t index, const Handle<GameObject>& target);
    void OnHorseZevClick(const Ref<ZevHorseItemVal>& horse);
    [[nodiscard]] bool ZevcanEquipHorse() const;
    [[nodiscard]] bool ZevcanChangeHorse() const;
    [[nodiscard]] bool ZevcanUnloadHorse() const;
    void ZevCheckHoesEquipBtnStatus();
    void OnequiphorseBtnZevClick(const Variant& sender);

private:
    void SendHorse(MeleeHorseChange change, int32_t horseId);
    void MergeHorseReply(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply);
    void MergeSoulReply(const Ref<ZevMeleePVPRefreshWuJiangResp>& reply);
    [[nodiscard]] List<Ref<ZevCheckedFightSoulItem>> SoulData() const;
    [[nodiscard]] List<Ref<ZevHorseItemVal>> HorseData() const;
    [[nodiscard]] int32_t CheckedHorses() const;
    [[nodiscard]] bool HasHorse() const;
    [[nodiscard]] int32_t SysLevel(int32_t slot) const;
};
} // namespace zev
