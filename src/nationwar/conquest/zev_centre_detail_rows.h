#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
class OnClickWrapper;
struct ZevState;
struct ZevStateFull;
struct ZevWujiangTeamInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A state of the centre's states list with its summary entry; `stateFull` is null while the state is not open.
struct ZevStateItem final
{
    Ref<ZevState> state;
    Ref<ZevStateFull> stateFull;
};

/// A titled general of the centre: name, portrait, the frame of his title, and the level-up mark or his tokens.
class ZevCityWujiangItem final : public ZevCheckedItemBase<Ref<ZevWujiangTeamInfo>>
{
public:
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> titlelevel;
    Handle<ui::Label> cityName;
    Handle<ui::Label> currentExp;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<GameObject> levelUp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& wujiangInfo) override;
};

class ZevCityWujiangScrollList final : public ZevCheckedListBase<Ref<ZevWujiangTeamInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerWujiang"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A state of the centre: its name and emblem, and the mark of a state not conquered yet.
class ZevStatesManagerItem final : public ZevCheckedItemBase<Ref<ZevStateItem>>
{
public:
    Handle<ui::Label> cityName;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<GameObject> isPass;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevStateItem>& stateInfo) override;
};

class ZevStatesManagerList final : public ZevCheckedListBase<Ref<ZevStateItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerState"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
