#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// Whether the general cache holds the general as owned.
[[nodiscard]] bool DestinyOwns(const Text& wuJiangName);
/// Every general of the destiny is owned with at least `stars` stars.
[[nodiscard]] bool DestinyMeets(const ZevDestiny& destiny, int32_t stars);

/// One general's head in a destiny row; holding it shows the general's biography.
class ZevDestinyWuJiangItem final : public ZevItemBase
{
public:
    Handle<ui::Sprite> logo, frame;
    Handle<GameObject> hei;

    void Awake() override;
    /// An empty name hides the cell (and marks it empty); an unowned general is covered.
    void ZevBindValue(const Text& name, bool normalSize);
    void BindDesc(bool isDown) override;
};

/// A destiny: its name, the bonuses of its current level, up to five heads and one of three buttons (at the
/// top level, able to rise, or only details).
class ZevDestinyItem final : public ZevListItemBase<Ref<ZevDestiny>>
{
public:
    static constexpr std::size_t Heads = 5;

    Handle<ui::Label> destinyName, desc;
    std::array<Handle<ZevDestinyWuJiangItem>, Heads> wuJiangs;
    Handle<GameObject> levelUpBtn, levelMaxBtn, levelDetailBtn;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevDestiny>& val) override { ZevBindValue(val, false); }
    void ZevBindValue(const Ref<ZevDestiny>& destiny, bool normalSize);
};

class ZevDestinyList final : public ZevListBase<Ref<ZevDestiny>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_destiny"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The popup "ui_win_destinyunlock": newly completed destinies one after the other, each popping in; a tap
/// on the close button or the shade shows the next, and after the last closes the popup. Opened with [the
/// destinies].
class destinyunlockZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_destinyunlock";

    Handle<ZevDestinyItem> item;
    List<Ref<ZevDestiny>> destinies = List<Ref<ZevDestiny>>::New();
    std::size_t index = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OncloseZevClick(const Variant& sender);

private:
    void ShowNext();
    static Routine PopIn(Handle<destinyunlockZevUIManager> self, Ref<ZevDestiny> destiny);
};
} // namespace zev
