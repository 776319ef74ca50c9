#pragma once

// The sworn window's head card, general, property and biography lists, team addition rows and prestige card.
// They only show what the window binds.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct AddProperty;
struct BiographyInfo;
struct InitSwornResp;
struct Preference;
struct PrestigeInfo;
struct WuJiangBase;
struct ZevRewardItem;
struct ZevWuJiang;
class UI3DFX;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

class SwornHeadItem final : public Behaviour
{
public:
    Handle<ui::Label> zi, country, level, nameLab, politicsVal, forceVal, brainsVal, commanderVal, likeItemLab,
        likeTypeLab, hateTypeLab, biography;
    Handle<ui::Sprite> head, frame;
    Handle<GameObject> starRoot;

    void Awake() override;
    void BindValue(const Ref<InitSwornResp>& resp);
    void UpdatePerfer(const Ref<ZevWuJiang>& detail);
    /// The country's name in its colour ("0" to "3"); another code keeps the markup with an empty colour.
    [[nodiscard]] static Text GetCountry(const Text& str);
    /// Each preference's text followed by one blank: a revealed gift's name, a revealed type's name, or the
    /// unknown text.
    [[nodiscard]] static Text PreferText(const List<Ref<Preference>>& items);
    static void GetPreferInfo(const List<Ref<Preference>>& items, const Handle<ui::Label>& lab);
};

class SwornWujiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<GameObject> starRoot, hint, yishangzhen, lockObj;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
};

class SwornWuJiangList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One per-star team addition row: how many sworn generals have index + 1 stars, and what they add.
class AdditionItem final : public Behaviour
{
public:
    Handle<ui::Label> num, account;

    /// The addition in percent: the generals of that star count × buff × 100.
    float BindValue(const List<Ref<WuJiangBase>>& generals, int32_t index, float buff);
    /// The same row when the reply carries no buff for it: empty cells, nothing added.
    void BindEmpty();
};

class PropertyItem final : public ZevCheckedItemBase<Ref<AddProperty>>
{
public:
    Handle<ui::Label> type, num;

    void Awake() override;
    void ZevDoBindValue(const Ref<AddProperty>& val) override;
};

class PropertyList final : public ZevCheckedListBase<Ref<AddProperty>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_AddProperty"); }
    Component& EnsureItem(GameObject& row) override;
};

class PrestigeInfoProp final : public Behaviour
{
public:
    Handle<ui::Label> _titlePrestigeNum, _critNum, _defCritNum;
    Handle<ui::Panel> detailPanel;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<PrestigeInfo>& info);
    void OnPress(bool isDown);
};

class BiographyRewardItem final : public Behaviour
{
public:
    Handle<ui::Label> lbName, lbCount, fightsoulName, fightsoulCount;
    Handle<ui::Sprite> logo, itemFrame, soul, jinengshu, fightsoulFrame, jiangling;
    Handle<GameObject> itemObj, fightsoulObj, starRoot, emptyObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& val);
};

class BiographyItem final : public ZevCheckedItemBase<Ref<BiographyInfo>>
{
public:
    Handle<ui::Label> limit;
    Handle<ui::Sprite> suo, bg;
    Handle<ui::Panel> detailPanel;
    std::vector<Handle<BiographyRewardItem>> rewards;
    int32_t index = -1;
    Ref<ZevWuJiang> detail;
    bool isClose = false;
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<BiographyInfo>& val) override;
    void OnPress(bool isDown);
    /// "Sworn_Lock" with the relation title of step index + 1 of the sex; empty for another sex.
    [[nodiscard]] static Text GetUnlockCondition(int32_t index, int32_t sex);
};

class BiographyList final : public ZevCheckedListBase<Ref<BiographyInfo>>
{
public:
    Ref<ZevWuJiang> detail;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Biography"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<BiographyInfo>& val, GameObject& row) override;
    /// The position of that very record among the values; -1 when absent.
    [[nodiscard]] int32_t checkIndex(const Ref<BiographyInfo>& val) const;
};
} // namespace zev
