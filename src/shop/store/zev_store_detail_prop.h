#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "shop/store/store_good_view.h"

#include <array>

namespace zev
{
class ZevSummonSkillProp;
struct StoreItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The detail and confirmation panel of a clicked good. Objects 0 item view, 1 content, 2 skill panel, 3 close
/// button, 4 to 7 the general's four skill cells, 8 fight-soul view, 9 star root; labels 0 name, 1 held count,
/// 2 description, 3 total price, 4 units, 5 unit price; sprites 0 and 1 the two currency icons.
class ZevStoreDetailProp final : public Behaviour
{
public:
    StoreGoodView view;
    Handle<GameObject> content, skillPanel, closeBtn;
    Handle<ui::Label> nameLabel, haveLabel, descLabel, totalLabel, unitsLabel, unitPriceLabel;
    Handle<ui::Sprite> totalCurrency, unitCurrency;
    std::array<Handle<ZevSummonSkillProp>, 4> skills;
    Ref<StoreItem> good;

    void Awake() override;
    void ZevBindValue(const Ref<StoreItem>& item);
    /// The held count, once known (mount fragments wait for the server).
    void ShowHeld(int32_t count);

private:
    void BindFightSoulText(const Text& id);
    void BindGeneralGood(const Text& id);
    void AskChipCount(const Ref<StoreItem>& item);
    void PlaceFor(bool general);
};
} // namespace zev
