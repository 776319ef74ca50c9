#pragma once

#include "events/carnival/jianianhua_panels.h"

#include <cstdint>

namespace zev
{
struct SixthActivity;
struct ThirdActivity;
struct ThirdSingleActivity;
namespace ui
{
class Label;
}

/// The carnival's bulletin board (type 22, "ui_win_BulletinBoard"): the activity's text on label 0, whose
/// collider grows with the text so that all of it can be dragged.
class BulletinBoardUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "BulletinBoardUIManager";
    Handle<ui::Label> content;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<SixthActivity>& data);
    void Awake() override;
    void LoadValue() override;
};

/// The zone flash sale (type 17, "ui_win_qianggou"): gift packs for gold after a gold check and a confirmation;
/// the reply's counts of the player and of the zone go into the stored row.
class qianggouZevUIManager final : public JiaNianHuaPurchase<qianggouZevUIManager>
{
public:
    static constexpr const char* ClassName = "qianggouZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_qianggou";
    static constexpr const char* BuyRequest = "GetLimitTimeZoneAccGift";
    static constexpr bool UpdatesZoneCount = true;
    static Ref<FourthActivity>& Record() { return JiaNianHuaState::qianggouItems; }

    Handle<fourthActivityList>& qianggouItemList = itemList;

    void BindQiangGouGift() { BindGift(); }
    void InitQiangGouGift() { BindGift(); }
    void OnGetBtnZevClick(const Ref<FourthSingleActivity>& row) { OnGetBtnClick(row); }
};

/// The exchange (type 11, "ui_win_duihuan"): materials for an item, without confirmation; the rows that can
/// still be exchanged come first, and the order is recomputed after every exchange.
class duihuanZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "duihuanZevUIManager";
    Handle<thirdActivityList> duihuanItemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<ThirdActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindDuiHuanGift();
    void InitDuiHuanGift() { BindDuiHuanGift(); }
    void OnGetBtnClick(const Ref<ThirdSingleActivity>& row);
};
} // namespace zev
