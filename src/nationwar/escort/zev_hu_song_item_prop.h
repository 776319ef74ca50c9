#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/ui/color.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevHuSongItem;
/// A convoy card of the escort detail: one convoy type, its grades stepped with two arrows. The card keeps
/// the grade last chosen on it for as long as it lives.
class ZevHuSongItemProp final : public Behaviour
{
public:
    using ClickEvent = std::function<void(const Ref<ZevHuSongItem>&)>;
    static constexpr ui::Color SelectedTint{0.3529412f, 0.8862745f, 0.9647059f, 1};
    static constexpr ui::Color OtherTint{0.78431374f, 0.78431374f, 0.78431374f, 1};

    Handle<ui::Label> itemName, desp, husongLabel, hourLabel, hour;
    Handle<ui::Sprite> icon, rewardIcon;
    Handle<OnClickWrapper> onClick;
    Handle<GameObject> selectedObj, leftObj, rightObj;
    Handle<UI3DFX> leftFx, rightFx;
    Handle<OnClickWrapper> leftClick, rightClick;
    ClickEvent onHuSongZevClick;
    Ref<ZevHuSongItem> currentItem;
    List<Ref<ZevHuSongItem>> items = List<Ref<ZevHuSongItem>>::New();

    void Awake() override;
    void BindValue(const List<Ref<ZevHuSongItem>>& gradeItems, int32_t currentType, ClickEvent clickEvent);
    void UpdateValue();
    [[nodiscard]] const Ref<ZevHuSongItem>& CurrentItem() const { return currentItem; }
    /// The first choice of the card's grade, or -1.
    [[nodiscard]] int32_t CurrentIndex() const;
    void OnClickEvent(const Variant& obj);
    void OnLeftZevClick(const Variant& sender);
    void OnRightZevClick(const Variant& sender);
    void PlayLeftFx();
    void PlayRightFx();
};
} // namespace zev
