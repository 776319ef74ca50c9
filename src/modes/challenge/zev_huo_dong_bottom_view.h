#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ButtonList;
class GameObject;
class UI3DFX;
class ZevHttpWrapper;
struct ZevPlayerInfo;
struct ZevSysInfo;

/// The challenge modes' kinds, as the tab bar marks them.
enum class ZevEHuoDongType : int32_t
{
    HengSao = 0,
    AlwaysAttack = 1,
    QunXiong = 2,
    MoWang = 3,
    HuBao = 4,
    TongTian = 5,
    XianRen = 6,
    GuoGuan = 7,
    liezhuan = 8,
    BaZhenTu = 9,
};

/// The challenge modes' tab bar ("huodongbottom", group "huodongbottomview") under a mode window: the unlocked
/// modes with their red dots, the host's own entry highlighted. One bar per parent, reused when the host opens
/// again. Everything it decides comes from the facade's caches; it sends nothing. Without its template the
/// opening continues, so a mode window's show never waits on a bar that is not there.
class ZevHuoDongBottomView final : public Behaviour
{
public:
    static constexpr const char* Template = "huodongbottom";
    static constexpr const char* Group = "huodongbottomview";

    /// One entry of the bar, in the enumeration's order.
    struct Entry
    {
        ZevEHuoDongType type;
        const char* buttonName; ///< the candidate button the bar's check reads
        const char* windowName;
        const char* lockedKey; ///< the toast while below the unlock level
        int32_t ZevSysInfo::*level;
        int32_t ZevSysInfo::*levelId; ///< null: shown on the level alone
        bool replace;                 ///< replace the current window and keep the stack
        bool before3D;
        bool barIsSender;
        bool (*hint)(); ///< null: the red dot is left alone
    };
    [[nodiscard]] static const Entry& EntryOf(ZevEHuoDongType type);

    ZevEHuoDongType type = ZevEHuoDongType::HengSao; ///< the entry selected last
    Handle<ButtonList> bottomList;
    Handle<GameObject> hengSaoObj, alwaysAttackObj, qunXiongObj, moWangObj, huBaoObj, tongTianObj, xianRenObj,
        GuoGuanObj, liezhuanObj, BaZhenTuObj;
    Handle<UI3DFX> fx;

    static void ZevShow(GameObject* parent, ZevEHuoDongType huodongType, std::function<void()> onFinished);
    void ZevShow(ZevEHuoDongType curType, std::function<void()> onFinished) { DoEnable(curType, std::move(onFinished)); }

    void Awake() override;
    void OnDestroy() override;
    void DoEnable(ZevEHuoDongType curType, std::function<void()> onFinished);
    /// Whether a candidate button of that name is shown, by its entry's unlock rule (other names pass).
    [[nodiscard]] static bool IsShown(const char* buttonName, int32_t level, const ZevSysInfo& rules, int32_t stageId);
    void ZevShowSelect(ZevEHuoDongType curType);
    void ZevShowSelectedObj(const Handle<GameObject>& obj);
    [[nodiscard]] Handle<GameObject> ObjOf(ZevEHuoDongType curType) const;

    [[nodiscard]] static bool ZevHengSaoHint();
    [[nodiscard]] static bool ZevAlwaysAttackHint();
    [[nodiscard]] static bool ZevQunXiongHint();
    [[nodiscard]] static bool ZevMoWangHint();
    [[nodiscard]] static bool ZevXianRenHint();
    [[nodiscard]] static bool ZevHuBaoHint();
    [[nodiscard]] static bool ZevTongTianHint();
    [[nodiscard]] static bool ZevGuoGuanHint();
    static void ZevLoadHintItem(const Handle<GameObject>& hintObj, const std::function<bool()>& hintable);
    void ZevLoadHint();

    void OnhengsaoZevClick(const Variant& sender);
    void OnLiLianZevClick(const Variant& sender);
    void OnqunxiongZevClick(const Variant& sender);
    void OnmowangZevClick(const Variant& sender);
    void OnhubaoZevClick(const Variant& sender);
    void OnTongTianZevClick(const Variant& sender);
    void OnxianrenZevClick(const Variant& sender);
    void OnGuoGuanZevClick(const Variant& sender);
    void OnLieZhuanZevClick(const Variant& sender);
    void OnBaZhenTuZevClick(const Variant& sender);
    void OnHomeZevClick(const Variant& sender);

    /// The click of one entry: nothing on the host's own entry, the locked toast, or the mode's window.
    void ClickEntry(ZevEHuoDongType entryType);
};
} // namespace zev
