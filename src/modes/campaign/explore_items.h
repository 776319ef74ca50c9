#pragma once

// The parts of the exploration window: the three general slots with their map markers, the general cells
// of the week and of the day, the chapter list, the event list and the reward list.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevDaGuanIndex;
struct ZevEventResult;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The city every general stands in before his first event: the localized "explorestartcity", which is
/// also its row of "explorecity".
[[nodiscard]] Text ZevExploreStartCity();

/// A city's map position (marker false) or a marker's position in it, from "explorecity"; a city the table
/// lacks lands far off screen and is logged.
[[nodiscard]] Vector3 ZevExploreCityPos(const Text& city, bool marker);

/// "{0}:{1}:{2}" of whole hours (unbounded), minutes and seconds, each at least two digits.
[[nodiscard]] Text ZevExploreClockText(int64_t totalSeconds);

/// One general slot below the map: the general's icon and frame, the add effect of a free unlocked slot,
/// the lock of a slot the VIP level does not open yet, and the general's marker on the map.
class ZevExploreAddWuJiangProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<OnClickWrapper> onClick;
    Handle<UI3DFX> addFx;
    Handle<GameObject> mapWuJiangObj;
    Handle<GameObject> lockedObj;
    Text wuJiangName;
    bool isUnlock = false;
    int32_t index = 0;
    std::function<void(int32_t)> onAddWuJiangZevClick;

    void Awake() override;
    /// An empty name binds a free slot.
    void ZevBindValue(const Text& wuJiang, int32_t slot, std::function<void(int32_t)> clickEvent);
    void ZevBindIcon(const Text& wuJiang);
    /// "done" hides the marker; empty stands for the start city.
    void ZevUpdateCity(const Text& cityName);
    void ZevPlayFx(int32_t slot);
    void ZevOnClickEvent();
    [[nodiscard]] bool HasWuJiang() const { return !wuJiangName.IsNullOrEmpty(); }
};

/// The general of the week or of the day: title, icon and initial stars.
class ZevExploreWuJiangProp final : public Behaviour
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Sprite> icon;
    Handle<GameObject> starRoot;

    void Awake() override;
    void ZevBindValue(const Text& wuJiang);
};

/// A chapter row of the exploration's chapter list; a locked chapter takes no click.
class ZevExploreDaGuanItem final : public ZevCheckedItemBase<Ref<ZevDaGuanIndex>>
{
public:
    Handle<GameObject> lockSprite;
    Handle<ui::Sprite> icon;

    void Awake() override;
    bool ZevCanClickDetail() override;
    void ZevDoBindValue(const Ref<ZevDaGuanIndex>& value) override;
};

class ZevExploreDaGuanList final : public ZevCheckedListBase<Ref<ZevDaGuanIndex>>
{
public:
    static constexpr const char* pveDaguan_icon = "icon";
    static constexpr const char* pveDaguan_disableicon = "disableicon";

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exploredaguan"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One event of a journey: its time after the start and what happened.
class ZevExploreEventItemProp final : public ZevListItemBase<Ref<ZevEventResult>>
{
public:
    Handle<ui::Label> time;
    Handle<ui::Label> desp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevEventResult>& result) override;
    [[nodiscard]] static Text CompleteZero(int64_t n);
    /// The row's description of a result (the departure entry's combo list is trimmed in place).
    [[nodiscard]] static Text Describe(const Ref<ZevEventResult>& result);
};

class ZevExploreEventList final : public ZevListBase<Ref<ZevEventResult>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exploreevent"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One reward of a journey with its summed count; pressing it shows the item's detail.
class ZevExploreRewardItemProp final : public ZevListItemBase<Ref<ZevRewardItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<GameObject> soul;
    Handle<ui::Sprite> jinengshu;
    Handle<GameObject> starRoot;
    Handle<ui::Label> count;
    Text itemName;
    int32_t depth = -1;
    bool isNull = true;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& item) override;
    void OnPress(bool isDown) override;
};

class ZevExploreRewardItemList final : public ZevListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_explorereward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
