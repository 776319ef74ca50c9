#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class ChildShowAptitude;
class UIPageTable;
struct Descendant;
struct WuJiangBase;
struct ZevWuJiang;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A master general's row: name, fight, apprentices in use of the slots, title and master value.
class ZevMasterItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Label> wujiangName, fight, apprenticesCount, title, totalValue;
    Handle<ui::Sprite> icon, frame;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& general) override;
};

/// An apprentice's row: the child and, once married, the partner, the progress and the status caption.
class ZevApprenticesItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    Handle<GameObject> partnerHead;
    Handle<ui::Sprite> childIcon, childFrame, partnerIcon, partnerFrame;
    Handle<ui::Label> childName, doubleValue, curValue, btnL, value;
    Handle<ChildShowAptitude> childItem, partnerItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& d) override;
    /// The caption of the row's button for the apprentice's state; empty past the maximum.
    [[nodiscard]] static Text SetStatusValue(const Descendant& d);
};

/// A general offered as a master to a grown child; a dark cover once its slots are full.
class ZevApprenticeWujiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<GameObject> starRoot, hei;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, progress;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& general) override;
};

class ZevMasterList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemMaster"); }
    Component& EnsureItem(GameObject& row) override;
};

class ZevApprenticesList final : public ZevCheckedListBase<Ref<Descendant>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemApprentice"); }
    Component& EnsureItem(GameObject& row) override;
};

class ZevApprenticeWujiangList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Apprenticewujiang"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The master and apprentice window "ui_win_MasterApprentices": the generals that have apprentices by country,
/// the selected master's apprentices (current or graduated), bonus lines and model, slot purchases and
/// graduations. Parameter [0], optionally the name of the general to select.
class MasterApprenticesZevUIManager final : public UIManager
{
public:
    List<Ref<WuJiangBase>> allWujiang = List<Ref<WuJiangBase>>::New();
    Ref<WuJiangBase> currentWuJ;
    Text wujiangName = Text("");
    int32_t index = 1;
    Handle<GameObject> cfwCam, ruleObj, obj, brgTexture;
    Handle<UIPageTable> wujiangPageTable, pageTable;
    Handle<ZevMasterList> masterList;
    Handle<ZevApprenticesList> apprenticesList;
    Handle<ui::Label> apprenticeCount, totalValue;

    [[nodiscard]] Text ZevgroupName() override { return Text("MasterApprentices"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevDeActive() override;

    void OnWujiangPageChanged(int32_t index);
    void OnApprenticePageChanged(int32_t i);
    void OnMasterClick(const Ref<WuJiangBase>& general);
    void LoadApprenticesList(int32_t i);
    void LoadWujiangAddValue();
    void LoadRightView();
    void OnApprenticeActive(const Ref<Descendant>& descendant);
    void ZevLoad3D(const Ref<ZevWuJiang>& detail);

    void OnBuyPosCountBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);

    /// The bonus lines of a master: each own line with its partner line when that is above 0.
    [[nodiscard]] static Text BonusLines(const WuJiangBase& master);
};
} // namespace zev
