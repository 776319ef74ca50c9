/*
 * Runs the gift window from opening to the result of a gift. Opening makes sure the general's
 * detail is there, requests the gifts, caches the row template and only then fills the window
 * through initValue and LoadValue. Selecting a gift loads its table cells into infos and resets
 * useCount; the buttons and the keypad change useCount within Limit and redraw the expected gain.
 * Confirming sends the request, and its reply updates the shared gift record, the list, the gain
 * and the result panel. Replies are wrapped in WhileAlive because the window can be gone when they
 * arrive.
 */
#include "social/sworn/gift_giving_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/social/sworn_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/parse.h"
#include "core/util/zev_sort.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/gift_list.h"
#include "social/sworn/gift_status.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zev
{
using namespace gift_status;
using namespace sworn_widgets;

namespace
{
constexpr const char* EnabledSprite = "ui_com_anniu1";
constexpr const char* DisabledSprite = "ui_com_anniu2";

// The general's name parameter in its text form.
std::string NameOf(const Variant& par)
{
    // A null parameter gives an empty name instead of the text form of null.
    if (par.IsNull())
        return {};
    return par.kind() == Variant::Kind::String ? par.AsString() : par.ToString();
}

Text GiftCell(const Text& giftId, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(GiftTable::tblName), giftId, Text(column));
}
} // namespace

Variant GiftGivingZevUIManager::GiftCallbackPar(GiftCallback callback)
{
    // ZevDoInitShow reads this back with AsShared of the same GiftCallback type, so the two must
    // change together.
    return Variant::Shared(std::make_shared<GiftCallback>(std::move(callback)));
}

int32_t GiftGivingZevUIManager::GetItemId(const Text& giftId)
{
    if (giftId.IsNullOrEmpty())
        return -1;
    // An unknown gift has no cell and ends at -1 as well, which puts it behind ids of 0 and above
    // in the descending sort.
    const Text cell = GiftCell(giftId, GiftTable::id);
    if (cell.IsNullOrEmpty())
        return -1;
    int32_t id = 0;
    return TryParseInt32(cell, id) ? id : -1;
}

bool GiftGivingZevUIManager::SortsBefore(const Ref<GiftItem>& a, const Ref<GiftItem>& b)
{
    // The keys are tried in this order, and a negative result puts x first: with status 4 for x
    // and 1 for y the first key gives 1 - 4 = -3, so x leads. A later key matters only when the
    // earlier ones give 0.
    static const auto sort = ZevSort<Ref<GiftItem>>::By(
        [](const Ref<GiftItem>& x, const Ref<GiftItem>& y) { return StatusOf(y) - StatusOf(x); },
        [](const Ref<GiftItem>& x, const Ref<GiftItem>& y)
        {
            // An entry without an id counts as colour -1 and is not looked up.
            const int32_t cx = HasId(x) ? ZevDropHelper::ZevDropColor(x->giftId) : -1;
            const int32_t cy = HasId(y) ? ZevDropHelper::ZevDropColor(y->giftId) : -1;
            return cy - cx;
        },
        [](const Ref<GiftItem>& x, const Ref<GiftItem>& y)
        {
            const int32_t ix = GetItemId(x ? x->giftId : Text(""));
            const int32_t iy = GetItemId(y ? y->giftId : Text(""));
            // Compared instead of subtracted, because the difference of two int32_t ids can
            // overflow.
            return iy < ix ? -1 : (iy > ix ? 1 : 0);
        });
    return sort(a, b);
}

Text GiftGivingZevUIManager::PercentText(float rate)
{
    return Text(FloatText(rate * 100));
}

void GiftGivingZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    UIManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The indices follow the order of the window template's containers; labels 6 to 8 are not used
    // here.
    addCount = At(root, &UILabelContainer::labels, 0);
    numCount = At(root, &UILabelContainer::labels, 1);
    receiveCount = At(root, &UILabelContainer::labels, 2);
    desp = At(root, &UILabelContainer::labels, 3);
    type = At(root, &UILabelContainer::labels, 4);
    name = At(root, &UILabelContainer::labels, 5);
    title = At(root, &UILabelContainer::labels, 9);
    dailyCount = At(root, &UILabelContainer::labels, 10);
    swornMax = At(root, &UILabelContainer::labels, 11);
    if (GameObject* host = At(root, &ObjectListContainer::pars, 1).Get())
    {
        // Reuses a GiftList already on the host, so a second one is not added beside it.
        GiftList* l = host->GetComponent<GiftList>();
        list = l ? Handle<GiftList>(*l) : Handle<GiftList>(host->AddComponent<GiftList>());
    }
    inputNumGO = At(root, &ObjectListContainer::pars, 2);
    dailyCountGO = At(root, &ObjectListContainer::pars, 3);
    levels = At(root, &ObjectListContainer::pars, 4);
    UseBtn = At(root, &ObjectListContainer::pars, 5);
    logo = At(root, &UISpriteContainer::sprites, 0);
    logoFrame = At(root, &UISpriteContainer::sprites, 1);
    preferenceIcon = At(root, &UISpriteContainer::sprites, 2);
    prefer = At(root, &UISpriteContainer::sprites, 3);
    exp = At(root, &UISliderContainer::sliders, 0);
    resut_Panel = At(root, &UIPanelContainer::panels, 0);
    if (GiftList* l = list.Get())
    {
        l->SetOnDetailZevClick(Weak(*this, &GiftGivingZevUIManager::OnItemZevClick));
    }
    // Cleared first so that running this again does not list the same keys twice.
    inputBtns.clear();
    if (GameObject* pad = inputNumGO.Get())
        for (ui::Button* key : pad->GetComponentsInChildren<ui::Button>(true))
            inputBtns.emplace_back(key->gameObject());
}

void GiftGivingZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A parameter left out reads as a null Variant, which makes both the name and the callback
    // optional to read.
    const auto param = [&pars](size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    currentWujName = Text(NameOf(param(0)));
    const auto callback = param(1).AsShared<GiftCallback>();
    // Two things can be missing: the shared pointer and the function inside it. Either way
    // OnUpdate becomes empty, and closing tests for that before calling it.
    OnUpdate = callback && *callback ? *callback : GiftCallback();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    currentWuj = ZevGetWuJiangDetail(*facade, currentWujName);
    if (!currentWuj)
    {
        // Opened before the general's detail was loaded: the gifts need its favour, so it comes first.
        ZevLoadWuJiangDetail(*facade, currentWujName,
                             WhileAlive(*this,
                                        [this, pars, onFinished](const Ref<ZevWuJiang>& detail)
                                        {
                                            if (!detail)
                                                return;
                                            currentWuj = detail;
                                            // Starts over with the same parameters now that the
                                            // detail has arrived; the gifts are requested in that
                                            // second pass, and onFinished is handed along so that
                                            // it is called from there.
                                            ZevDoInitShow(pars, onFinished);
                                        }),
                             nullptr);
        return;
    }
    InitGift(*facade, currentWujName,
             WhileAlive(*this,
                        [this, onFinished](const Ref<InitGiftResp>& reply)
                        {
                            // May be null when there is no reply; LoadValue then leaves the list
                            // untouched.
                            initResp = reply;
                            // Held back until the row template is cached. initValue must come
                            // before LoadValue, since it switches the daily counter on or off and
                            // LoadValue fills the counter only when it is active.
                            auto fill = WhileAlive(*this,
                                                   [this, onFinished]
                                                   {
                                                       initValue();
                                                       LoadValue();
                                                       if (onFinished)
                                                           onFinished();
                                                   });
                            if (ObjectCache* cache = ObjectCache::instance())
                                cache->CacheAssets(false, "giftGiving", nullptr, std::move(fill), {"ui_item_giftItem"});
                            else
                                fill();
                        }),
             nullptr);
}

bool GiftGivingZevUIManager::IsSworn() const
{
    // A missing detail or favour record counts as not sworn.
    return currentWuj && currentWuj->favorInfo && currentWuj->favorInfo->isSworn;
}

void GiftGivingZevUIManager::initValue()
{
    // The daily limit applies only before the relation, so the counter is hidden afterwards; Limit
    // makes the same distinction.
    SetActive(dailyCountGO, !IsSworn());
    InitInputNumEvent(true);
    curExp = 0;
    if (currentWuj && currentWuj->favorInfo)
    {
        const ZevFavorInfo& favour = *currentWuj->favorInfo;
        // The fill is a fraction from the current level's progress: 30 of 120 gives 0.25. The
        // casts keep the integer division from cutting that to 0, and the test avoids dividing by
        // 0. A sworn general without swornInfo falls through to the degree below.
        if (IsSworn() && favour.swornInfo)
            curExp = favour.swornInfo->nextSwornExp != 0 ? static_cast<float>(favour.swornInfo->curSwornExp) /
                                                               static_cast<float>(favour.swornInfo->nextSwornExp)
                                                         : 0.0f;
        else if (favour.maxDegree != 0)
            curExp = static_cast<float>(favour.curDegree) / static_cast<float>(favour.maxDegree);
        else
            curExp = 1; // no favour to gather: the bar stands full
        SetText(swornMax, Str(kit::Loc(favour.sex != 0 ? "BeforeMarried_Max" : "BeforeSworn_Max")));
    }
}

// Can be called repeatedly: attaching replaces the key's click action instead of adding another.
// Hiding the window detaches the keys and unhiding attaches them again.
void GiftGivingZevUIManager::InitInputNumEvent(bool attach)
{
    for (const Handle<GameObject>& key : inputBtns)
    {
        GameObject* object = key.Get();
        if (!object)
            continue;
        OnClickWrapper* wrapper = object->GetComponent<OnClickWrapper>();
        if (!wrapper)
        {
            // Detaching has nothing to clear on a key without a wrapper, so none is created for
            // it.
            if (!attach)
                continue;
            wrapper = &object->AddComponent<OnClickWrapper>();
        }
        if (attach)
            wrapper->onClick =
                WhileAlive(*this, [this, keyName = object->name](Handle<GameObject>) { OnKeyZevClick(Text(keyName)); });
        else
            wrapper->onClick = nullptr;
    }
}

void GiftGivingZevUIManager::LoadValue()
{
    if (!initResp)
        return;
    // A reference into the reply, so the new list and the sorting below change initResp itself.
    // The reply handler of OnconfirmUseZevClick later removes used-up gifts from this same list.
    List<Ref<GiftItem>>& gifts = initResp->gifts;
    if (!gifts)
        gifts = List<Ref<GiftItem>>::New();
    // Stable, so gifts equal in all three keys keep their relative order when the list is loaded
    // again.
    std::stable_sort(gifts->begin(), gifts->end(), &SortsBefore);
    GiftList* l = list.Get();
    if (l)
    {
        l->UpdateList(gifts, 0, false);
        l->Reposition();
    }
    if (const GameObject* daily = dailyCountGO.Get();
        daily && daily->activeSelf() && currentWuj && currentWuj->favorInfo)
    {
        const ZevFavorInfo& favour = *currentWuj->favorInfo;
        // Shows what is left and then the maximum: 3 gifts given out of 10 reads as 7 and 10.
        SetText(dailyCount,
                Str(Fmt("BeforeSwornGift_Count", {favour.maxGiftCount - favour.curGiftCount, favour.maxGiftCount})));
    }
    if (l)
        l->SetDetail(currentWuj);
    // Relies on the sort above, which puts the most preferred gift first. An existing selection is
    // kept; only a window without one takes the head of the list.
    if (!currentItem && !gifts.IsNullOrEmpty() && HasId(gifts[0]))
        currentItem = gifts[0];
    if (l)
        l->SetZevCheckedValue(currentItem);
    // With nothing selected there is nothing to give; OnItemZevClick enables the button again.
    if (!currentItem)
        ZevButtonHelper::ZevSetButtonEnabled(UseBtn.Get(), false, Text(EnabledSprite), Text(DisabledSprite), false);
}

void GiftGivingZevUIManager::OnItemZevClick(const Ref<GiftItem>& item)
{
    // Filler cells carry no id; a click on one leaves the current selection as it was.
    if (!HasId(item))
        return;
    // Must be set before SelectedBind, whose ShowGain call reads currentItem and not the argument.
    currentItem = item;
    SelectedBind(item);
    ZevButtonHelper::ZevSetButtonEnabled(UseBtn.Get(), true, Text(EnabledSprite), Text(DisabledSprite), false);
}

void GiftGivingZevUIManager::SelectedBind(const Ref<GiftItem>& item)
{
    // Both are reset before the table is checked. If the row is missing, infos stays empty, so
    // AddNum gives 0, ShowGain draws nothing and CheckCount refuses changes of the count, instead
    // of working with the previous gift's cells.
    useCount = 1;
    infos = List<Text>::New();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(GiftTable::tblName));
    if (!table || !table->HasKey(item->giftId))
    {
        LogError("not exist id:" + Str(item->giftId) + "ingiftItem");
        return;
    }
    // The order of the columns fixes the indices used elsewhere: 0 name, 1 description, 2 colour,
    // 3 type, 4 the favour that AddNum reads. A new column belongs at the end.
    for (const char* column :
         {GiftTable::giftName, GiftTable::desp, GiftTable::color, GiftTable::typeName, GiftTable::add})
        infos.Add(GiftCell(item->giftId, column));
    SetText(name, Str(infos[0]));
    SetText(desp, Str(GiftTable::GetSwornGiftDesc(item->giftId)));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), item->giftId, true);
    ZevStarHelper::ZevBindItemFrame(logoFrame.Get(), ParseInt32Or(infos[2], 0), true);
    SetText(type, Str(kit::Loc("giftType_" + Str(infos[3]))));
    // Comes before the copy below, because it sets the sprite of preferenceIcon that prefer then
    // takes over.
    ShowGain();
    if (ui::Sprite* copy = prefer.Get())
        if (const ui::Sprite* icon = preferenceIcon.Get())
            copy->spriteName = icon->spriteName;
}

int32_t GiftGivingZevUIManager::AddNum() const
{
    // Gives 0 when no table row is loaded or the cell is not an integer.
    return infos.Count() > 4 ? ParseInt32Or(infos[4], 0) : 0;
}

void GiftGivingZevUIManager::ShowGain()
{
    if (currentItem && infos.Count() > 4)
        GetGiftPerfer(currentItem, AddNum(), useCount);
}

void GiftGivingZevUIManager::GetGiftPerfer(const Ref<GiftItem>& item, int32_t addNum, int32_t n)
{
    // With 20 favour per gift, a count of 3 and a factor of 1.5, addCount shows 60 and
    // receiveCount shows "60x150%".
    const int32_t total = addNum * n;
    SetText(numCount, std::to_string(n));
    SetText(addCount, std::to_string(total));
    const int32_t status = StatusOf(item);
    const List<float>& rates = initResp ? initResp->rates : List<float>();
    // Handled ahead of the factor lookup: this status shows the plain total and needs no entry in
    // the rates.
    if (status == 4)
    {
        SetSprite(preferenceIcon, "ui_com_hgd05");
        SetText(receiveCount, std::to_string(total));
        return;
    }
    // A status without its factor in the reply reads as unknown rather than a made-up factor.
    if (status < 0 || !rates || static_cast<size_t>(status) >= rates.Count())
    {
        SetSprite(preferenceIcon, status < 0 ? "ui_com_hgd00" : PreferIcon(status));
        SetText(receiveCount, std::to_string(total) + "x[e52c2c]???[-]");
        return;
    }
    SetSprite(preferenceIcon, PreferIcon(status));
    SetText(receiveCount, std::to_string(total) + "x" + Str(PercentText(rates[static_cast<size_t>(status)])) + "%");
}

int32_t GiftGivingZevUIManager::Limit() const
{
    if (!currentItem)
        return 0;
    // The daily maximum no longer counts once sworn, and cannot be known without a favour record,
    // so only the held count limits here.
    if (IsSworn() || !currentWuj || !currentWuj->favorInfo)
        return currentItem->count;
    const ZevFavorInfo& favour = *currentWuj->favorInfo;
    // Holding 12 gifts with 7 of 10 given today allows min(12, 3) = 3. The outer max keeps the
    // result at 0 should the given count exceed the maximum.
    return std::max(0, std::min(currentItem->count, favour.maxGiftCount - favour.curGiftCount));
}

// True means the count must not be changed. A count equal to the limit still passes, so the add
// button has its own check for that. With no gifts left today the limit is 0, and the count of 1
// set on selection is already above it, which blocks the add and maximum buttons and the keypad.
bool GiftGivingZevUIManager::CheckCount() const
{
    // A gift without its table row has no gain to show: its count stays where it is.
    return !currentItem || infos.Count() <= 4 || useCount > Limit();
}

// Uses the table cells of the gift selected at the moment, so it must be called before the
// selection moves to another gift.
int32_t GiftGivingZevUIManager::GainOf(const GiftItem& gift, int32_t count) const
{
    const int32_t status = gift.status.IsNullOrEmpty() ? -1 : ParseInt32Or(gift.status, -1);
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (status < 0 || !initResp || !initResp->rates || static_cast<size_t>(status) >= initResp->rates.Count())
        return 0;
    const int32_t product = AddNum() * count;
    // Cuts off the fraction: 15 favour times 1.5 is 22.5 and gives 22.
    return static_cast<int32_t>(static_cast<float>(product) * initResp->rates[static_cast<size_t>(status)]);
}

void GiftGivingZevUIManager::OnUseAddZevClick(const Variant&)
{
    if (CheckCount() || useCount >= Limit())
        return;
    ++useCount;
    ShowGain();
}

void GiftGivingZevUIManager::OnUseReduceZevClick(const Variant&)
{
    // The count may go down to 0; confirming with 0 does nothing.
    if (useCount == 0 || !currentItem)
        return;
    --useCount;
    ShowGain();
}

void GiftGivingZevUIManager::OnMaxCountZevClick(const Variant&)
{
    if (CheckCount())
        return;
    // CheckCount has passed, so this can only raise the count or leave it.
    useCount = Limit();
    ShowGain();
}

void GiftGivingZevUIManager::onNumCountZevClick(const Variant&)
{
    if (!CheckCount())
        SetActive(inputNumGO, true);
}

// Keys are told apart by the name of their object. A digit is appended to the count, "cehui" drops
// the last digit (25 becomes 2, then 0), and another name closes the keypad without touching the
// count.
void GiftGivingZevUIManager::OnKeyZevClick(const Text& keyName)
{
    const std::string key = Str(keyName);
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
    {
        // Computed in 64 bits, because ten times a large count can exceed int32_t before the limit
        // is applied. With a limit of 25 and a count of 2, typing 7 makes 27, which is stored as
        // 25.
        const int64_t typed = static_cast<int64_t>(useCount) * 10 + (key[0] - '0');
        const int32_t limit = Limit();
        useCount = typed > limit ? limit : static_cast<int32_t>(typed);
    }
    else if (key == "cehui")
        useCount /= 10;
    else
    {
        SetActive(inputNumGO, false);
        return;
    }
    ShowGain();
}

void GiftGivingZevUIManager::OnconfirmUseZevClick(const Variant&)
{
    // Without a favour record neither the limits below nor the progress can be checked, so no
    // request is sent.
    if (!currentItem || useCount == 0 || !currentWuj || !currentWuj->favorInfo)
        return;
    const ZevFavorInfo& favour = *currentWuj->favorInfo;
    int32_t current = 0;
    int32_t maximum = 0;
    // Progress is measured in levels once sworn and in degrees before; both end in the same
    // comparison with the maximum below.
    if (IsSworn() && favour.swornInfo)
    {
        current = favour.swornInfo->curSwornLevel;
        maximum = favour.swornInfo->maxSwornLevel;
    }
    else
    {
        // Tested before the degree, so when both are used up the player is told about the daily
        // count.
        if (favour.curGiftCount >= favour.maxGiftCount)
        {
            kit::Toast("BeforeSwornGift_NoCount");
            return;
        }
        current = favour.curDegree;
        maximum = favour.maxDegree;
    }
    if (current == maximum)
    {
        kit::Toast("SwornLevel_Max");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<UseGiftReq>();
    req->wujName = currentWujName;
    req->itemId = currentItem->giftId;
    req->count = useCount;
    UseSwornGift(*facade, req,
                 WhileAlive(*this,
                            [this](const Ref<UseGiftResp>& reply)
                            {
                                if (!reply)
                                    return;
                                // Kept for closing: OnCloseBtnZevClick passes the last reply to
                                // the callback.
                                useGiftResp = reply;
                                if (reply->detail)
                                    currentWuj = reply->detail;
                                // Remembered because the code below can clear currentItem and
                                // LoadValue can choose another; comparing the two afterwards shows
                                // whether the selection moved.
                                const Ref<GiftItem> gift = currentItem;
                                int32_t gained = 0;
                                if (gift)
                                {
                                    // Writes into the record that the list already holds instead
                                    // of replacing it, so references to it stay valid. It must
                                    // precede GainOf, which reads the gift's updated status.
                                    gift->CopyFrom(reply->giftItem);
                                    gained = GainOf(*gift, reply->useCount);
                                    if (gift->count != 0)
                                    {
                                        if (GiftList* l = list.Get())
                                            l->ZevUpdateValue(gift);
                                    }
                                    else
                                    {
                                        // A used-up gift leaves the reply's list and the
                                        // selection, so that LoadValue below rebuilds the rows
                                        // without it and selects the new first gift.
                                        auto& gifts = initResp->gifts;
                                        gifts->erase(std::remove(gifts->begin(), gifts->end(), gift), gifts->end());
                                        currentItem = nullptr;
                                    }
                                }
                                LoadValue();
                                // A newly chosen gift needs its own cells, texts and a count of 1;
                                // the same gift keeps its count and only redraws the gain with its
                                // new status.
                                if (currentItem && currentItem != gift)
                                    OnItemZevClick(currentItem);
                                else if (currentItem)
                                    ShowGain();
                                // Comes before the panel is switched on. Only a general who is not
                                // sworn gets the panel; a sworn one gets a toast instead.
                                UpdateResultPanel(currentWuj ? currentWuj->favorInfo : nullptr, gained);
                                if (ui::Panel* panel = resut_Panel.Get())
                                    panel->gameObject().SetActive(!IsSworn());
                            }),
                 nullptr);
}

void GiftGivingZevUIManager::UpdateResultPanel(const Ref<ZevFavorInfo>& favorInfo, int32_t value)
{
    SetActive(levels, !IsSworn());
    if (!favorInfo)
        return;
    if (IsSworn())
    {
        // This local text hides the label member of the same name; the SetText after the branches
        // uses the label.
        const Text title =
            ResTableFullNameWrapper::GetItem(Text("actor"), currentWuj ? currentWuj->name : Text(""), Text("title"));
        kit::ToastText(Fmt("Sworn_AddFavor", {Str(title), value}));
    }
    else
    {
        ui::Slider* bar = exp.Get();
        if (bar)
            bar->SetValue(curExp);
        // No favour to gather reads as a full bar.
        const float now = favorInfo->maxDegree != 0
                              ? static_cast<float>(favorInfo->curDegree) / static_cast<float>(favorInfo->maxDegree)
                              : 1.0f;
        const float delta = now - curExp;
        // From 0.30 to 0.45 the delta is 0.15 and the bar is animated; a change of 0.001 or less
        // is set at once.
        if (std::fabs(delta) > 0.001f && bar)
        {
            // Ends an animation still running from an earlier gift, as two of them would move the
            // same bar against each other.
            StopRoutine("ShowExp");
            StartRoutine("ShowExp", ShowExp(Handle<GiftGivingZevUIManager>(*this), bar->value(), delta,
                                            favorInfo->curDegree == favorInfo->maxDegree));
        }
        else if (bar)
            bar->SetValue(now);
        // Becomes the starting point for the next gift.
        curExp = now;
    }
    SetText(title, Str(kit::Loc("SwornResult_Title")));
}

// Spreads delta evenly over BarFrames frames: 0.15 over 20 frames adds 0.0075 each. It works
// through the handle and not through this, because the window can be destroyed while the routine
// waits.
Routine GiftGivingZevUIManager::ShowExp(Handle<GiftGivingZevUIManager> self, float value, float delta, bool full)
{
    for (int32_t frame = 0; frame < BarFrames; ++frame)
    {
        co_await NextFrame();
        // Fetched again after each wait; a pointer kept from the previous frame could dangle.
        GiftGivingZevUIManager* w = self.Get();
        if (!w)
            co_return;
        value += delta / BarFrames;
        if (ui::Slider* bar = w->exp.Get())
            bar->SetValue(value);
    }
    // Twenty float additions can end slightly beside 1, so a full bar is set to exactly 1 at the
    // end.
    if (GiftGivingZevUIManager* w = self.Get(); w && full)
        if (ui::Slider* bar = w->exp.Get())
            bar->SetValue(1);
}

// A click on the background normally closes just the result panel. Before the relation, with the
// degree at its maximum, there is nothing left to give, and the click closes the whole window.
void GiftGivingZevUIManager::OnbackgroundZevClick(const Variant& sender)
{
    const bool full =
        currentWuj && currentWuj->favorInfo && currentWuj->favorInfo->curDegree >= currentWuj->favorInfo->maxDegree;
    if (IsSworn() || !full)
    {
        if (ui::Panel* panel = resut_Panel.Get())
            panel->gameObject().SetActive(false);
        return;
    }
    OnCloseBtnZevClick(sender);
}

void GiftGivingZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), WhileAlive(*this,
                                                               [this]
                                                               {
                                                                   // Gets the last gift reply, which is null when
                                                                   // nothing was given while the window was open.
                                                                   if (OnUpdate)
                                                                       OnUpdate(useGiftResp);
                                                               }));
}

void GiftGivingZevUIManager::OnTavernZevClick(const Variant& sender)
{
    ZevShowWindowWithOthersHide(sender.AsHandle<GameObject>(), Text("ui_win_tavernInvite"), Pars::New(), true, nullptr);
}

void GiftGivingZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    // Counterpart of the attach in ZevdoUnhide; the keypad is also closed, so it does not reappear
    // open with the window.
    InitInputNumEvent(false);
    SetActive(inputNumGO, false);
}

void GiftGivingZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    InitInputNumEvent(true);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Requests the gifts anew, since the ones loaded before hiding may be out of date.
    InitGift(*facade, currentWujName,
             WhileAlive(*this,
                        [this](const Ref<InitGiftResp>& reply)
                        {
                            if (!reply)
                                return;
                            // Only the id carries over: the new reply brings its own records, so
                            // the old currentItem would not be found among them. If no gift has
                            // that id any more, the selection stays null and LoadValue takes the
                            // first one.
                            const Text selected = currentItem ? currentItem->giftId : Text("");
                            initResp = reply;
                            currentItem = nullptr;
                            for (const Ref<GiftItem>& gift : reply->gifts)
                                if (HasId(gift) && gift->giftId == selected)
                                    currentItem = gift;
                            LoadValue();
                        }),
             nullptr);
}

// Handlers are registered under their method names as strings, which a rename in C++ does not
// change; the spelling includes the small first letter of onNumCountZevClick.
ZEV_REGISTER_TYPE(GiftGivingZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &GiftGivingZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTavernZevClick", &GiftGivingZevUIManager::OnTavernZevClick)
    .Handler("OnconfirmUseZevClick", &GiftGivingZevUIManager::OnconfirmUseZevClick)
    .Handler("OnbackgroundZevClick", &GiftGivingZevUIManager::OnbackgroundZevClick)
    .Handler("OnUseAddZevClick", &GiftGivingZevUIManager::OnUseAddZevClick)
    .Handler("OnUseReduceZevClick", &GiftGivingZevUIManager::OnUseReduceZevClick)
    .Handler("OnMaxCountZevClick", &GiftGivingZevUIManager::OnMaxCountZevClick)
    .Handler("onNumCountZevClick", &GiftGivingZevUIManager::onNumCountZevClick);
} // namespace zev
