/*
 * Runs a board window around two pieces of shared state: `myResp`, the last board received, and
 * `curBaGuaItem`, the selected slot. Opening requests the board, caches a row asset and then binds
 * the widgets; choosing a slot rebinds the details, the potions and the buttons. A level-up passes
 * a local check, records the current fight value and sends a request. The reply handler then takes
 * over the new board, shows the gain and redraws. Request callbacks are tied to the window's
 * lifetime, so a late reply does not touch a closed window.
 */
#include "modes/challenge/bagua/ba_gua_yin_yang_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <functional>
#include <iterator>
#include <string>

namespace zev
{
using namespace challenge;
using modekit::Held;

namespace
{
// Walks the path one segment at a time through direct children: "a/b" takes the child "a" of the
// root, then its child "b". The first of several siblings with the same name wins, a missing
// segment gives null, and an empty path gives the root itself.
GameObject* FindPath(GameObject& root, std::string_view path)
{
    GameObject* at = &root;
    while (at && !path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (Transform* child : at->transform().children())
            if (child->gameObject().name == part)
            {
                next = &child->gameObject();
                break;
            }
        at = next;
        // The last segment has no slash and must end the loop explicitly: npos + 1 wraps to 0, so
        // substr would return the same segment again.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}
} // namespace

void BaGuaYinYangZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    auto object = [&root](size_t i) { return At(root, &ObjectListContainer::pars, i); };
    jingyanWindow = object(0);
    // Clearing first keeps a repeated call from appending a second set of cells.
    hexagramList.clear();
    // Objects 1 to 9 become cells 0 to 8, and ZevLoadItems pairs cell i with board item i, so the
    // order of these objects decides which slot appears where.
    for (size_t i = 1; i <= 9; ++i)
        hexagramList.push_back(Ensure<ZevBaGuaYinYangProp>(object(i)));
    maxObj = object(10);
    fromObj = object(11);
    toObj = object(12);
    yaoShuiList = Ensure<ZevBaGuaYaoShuiList>(object(13));
    levelUpSuccess = object(14);
    levelUpOnceBtn = object(15);
    autoLevelUpBtn = object(16);
    changeoverBtn = object(17);
    fightAddPanel = object(18);
    // The position in this array is the label's index in the container: `hexagram` is label 0 and
    // `fightAdd` label 12. Inserting or moving an entry shifts the ones after it.
    Handle<ui::Label>* labels[] = {&hexagram,         &desLabel,          &curLevel,       &exp,
                                   &fromLevel,        &fromAddVal,        &toLevel,        &toAddVal,
                                   &levelUpFromLevel, &levelUpFromAddVal, &levelUpToLevel, &levelUpToAddVal,
                                   &fightAdd};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    expIcon = At(root, &UISpriteContainer::sprites, 0);
    baguaFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    if (GameObject* path = FindPath(gameObject(), SkeletonPath))
        if (auto* player = path->GetComponent<SkeletonPlayer>())
            skeleton = Handle<SkeletonPlayer>(*player);
    if (ZevBaGuaYaoShuiList* list = yaoShuiList.Get())
    {
        // The list gets weak callbacks, so it does not need the window to outlive it.
        list->SetOnDetailZevClick(Weak(*this, &BaGuaYinYangZevUIManager::OnYaoShuiZevClick));
        list->SetOnBtnZevClick(Weak(*this, &BaGuaYinYangZevUIManager::ZevZevOnYaoShuiAdd));
    }
}

void BaGuaYinYangZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // `onFinished` is moved through both lambdas, which is why the outer one is mutable. It runs
    // only after the reply has arrived and the widgets are bound.
    ZevInitBaGuaYinYang(
        *facade,
        WhileAlive(*this,
                   [this, onFinished = std::move(onFinished)](const Ref<ZevBaGuaYinYangInitResp>& resp) mutable
                   {
                       if (!resp)
                           return;
                       // Guarded a second time because the window can also close between the reply
                       // and the end of the asset caching.
                       auto shown = WhileAlive(*this,
                                               [this, resp, onFinished = std::move(onFinished)]
                                               {
                                                   myResp = resp;
                                                   // The first slot starts out selected; an empty board
                                                   // leaves no selection, and ZevBindTrainDetail then
                                                   // returns without drawing.
                                                   curBaGuaItem = resp->items.Count() > 0 ? resp->items[0] : nullptr;
                                                   SetActive(jingyanWindow, false);
                                                   SetActive(levelUpSuccess, false);
                                                   SetActive(fightAddPanel, false);
                                                   ZevBindTrainDetail();
                                                   ZevLoadItems();
                                                   if (onFinished)
                                                       onFinished();
                                               });
                       // Binding waits for the row asset when there is a cache; otherwise it runs
                       // at once.
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, Group, nullptr, std::move(shown), {"ui_item_exp"});
                       else
                           shown();
                   }),
        nullptr);
}

// Selecting the current slot again is what fills the potion list and sets the level-up buttons,
// because the binding in ZevDoInitShow covers only the details and the cells.
void BaGuaYinYangZevUIManager::ZevDoEnable()
{
    Play(baguaFx);
    if (curBaGuaItem)
        ZevOnSelectClick(curBaGuaItem->type, curBaGuaItem);
}

// The selection is stored before the rebinding calls, since both ZevBindTrainDetail and
// ZevLoadYaoShui read `curBaGuaItem`.
void BaGuaYinYangZevUIManager::ZevOnSelectClick(int32_t index, const Ref<ZevBaGuaItem>& item)
{
    if (!item)
        return;
    curBaGuaItem = item;
    // Each live cell receives the index, so the formerly selected one learns of the change as well
    // as the new one.
    for (const Handle<ZevBaGuaYinYangProp>& cell : hexagramList)
        if (ZevBaGuaYinYangProp* c = cell.Get())
            c->ZevCheckValue(index);
    ZevBindTrainDetail();
    ZevLoadYaoShui(item->type == YinYangType);
}

void BaGuaYinYangZevUIManager::ZevLoadValue()
{
    ZevBindTrainDetail();
    ZevLoadItems();
}

std::string BaGuaYinYangZevUIManager::AddValText(double value, bool isYinYang)
{
    const std::string text = FormatArg(value).ToString();
    return isYinYang ? text : text + "%";
}

// Draws the selected slot from `curBaGuaItem`, with `myResp` supplying the maximum level. At that
// level the from and to blocks are hidden, their labels are left alone and the bar stays full.
// Below it, 30 experience out of 120 needed fills the bar to 0.25; the cast to double keeps the
// fraction.
void BaGuaYinYangZevUIManager::ZevBindTrainDetail()
{
    const Ref<ZevBaGuaItem> item = curBaGuaItem;
    if (!item || !myResp)
        return;
    const bool yinYang = item->type == YinYangType;
    const bool atMax = item->level >= myResp->maxLevel;
    SetActive(maxObj, atMax);
    SetActive(fromObj, !atMax);
    SetActive(toObj, !atMax);
    float fill = 1;
    if (!atMax)
    {
        SetText(fromLevel, std::to_string(item->level));
        SetText(toLevel, std::to_string(item->nextLevel));
        // No experience needed reads as an empty bar rather than a division by zero.
        fill = item->needExp > 0 ? static_cast<float>(static_cast<double>(item->exp) / item->needExp) : 0;
        SetText(fromAddVal, AddValText(item->addVal, yinYang));
        SetText(toAddVal, AddValText(item->nextAddVal, yinYang));
    }
    if (ui::Sprite* bar = expIcon.Get())
        bar->SetFillAmount(fill);
    SetText(curLevel, "Lv." + std::to_string(item->level));
    SetText(exp, std::to_string(item->exp) + "/" + std::to_string(item->needExp));
    // The slot's type, as text, is the row key in the "yybagua" table for both the name and the
    // description.
    const Text key(std::to_string(item->type));
    SetText(hexagram, ResTableFullNameWrapper::GetItem(Text("yybagua"), key, Text("name")).str());
    SetText(desLabel,
            Format(ResTableFullNameWrapper::GetItem(Text("yybagua"), key, Text("content")), {FormatArg(item->addVal)}));
}

void BaGuaYinYangZevUIManager::ZevLoadItems()
{
    if (!myResp)
        return;
    // One weak callback is shared by the cells, so a click on any of them ends up in
    // ZevOnSelectClick.
    auto select = Weak(*this, &BaGuaYinYangZevUIManager::ZevOnSelectClick);
    for (size_t i = 0; i < hexagramList.size(); ++i)
    {
        ZevBaGuaYinYangProp* cell = hexagramList[i].Get();
        if (!cell)
            continue;
        // A board of fewer than nine slots binds those there and hides the other cells.
        const bool present = i < myResp->items.Count() && myResp->items[i];
        cell->gameObject().SetActive(present);
        if (present)
            cell->ZevBindValue(myResp->items[i]->type, myResp->items[i], select);
    }
}

// Shows the potions of type 1 for the centre and type 0 for a trigram, then chooses between the
// level-up buttons and the changeover button.
void BaGuaYinYangZevUIManager::ZevLoadYaoShui(bool isYinYang)
{
    if (!myResp)
        return;
    auto shown = List<Ref<ZevBaGuaYaoShui>>::New();
    for (const Ref<ZevBaGuaYaoShui>& yaoShui : myResp->yaoshuis)
        if (yaoShui && yaoShui->type == (isYinYang ? 1 : 0))
            shown.Add(yaoShui);
    if (ZevBaGuaYaoShuiList* list = yaoShuiList.Get())
    {
        list->UpdateList(shown, 0, false);
        // The list is laid out here only while its panel is open; OnLevelUpBtnZevClick does the
        // layout when it opens the panel.
        if (jingyanWindow && jingyanWindow->activeSelf())
            list->Reposition();
    }
    // The centre keeps the level-up buttons whatever its level. With the centre at 10 and a margin
    // of 5, a trigram at 14 shows them too, while one at 15 shows the changeover button, which
    // leads to the centre slot.
    bool levelUps = true;
    if (!isYinYang && curBaGuaItem)
        levelUps = curBaGuaItem->level < ZevGetCurYinYangLevel() + myResp->BaGuaOverYinYangLevel;
    SetActive(levelUpOnceBtn, levelUps);
    SetActive(autoLevelUpBtn, levelUps);
    SetActive(changeoverBtn, !levelUps);
}

// Searches by type, not by position. Without a centre slot the level counts as 0, so the margin
// alone limits the trigrams.
int32_t BaGuaYinYangZevUIManager::ZevGetCurYinYangLevel() const
{
    if (myResp)
        for (const Ref<ZevBaGuaItem>& item : myResp->items)
            if (item && item->type == YinYangType)
                return item->level;
    return 0;
}

// The order of the checks decides which message the player sees: with no potions held, the answer
// is key 4 even if the slot is already at its maximum. Key 2 covers both a missing board or
// selection and the maximum level.
Text BaGuaYinYangZevUIManager::ZevRefusal() const
{
    if (!myResp || !curBaGuaItem)
        return Text("baguaLevelupStatus_2");
    bool anyPotion = false;
    for (const Ref<ZevBaGuaYaoShui>& yaoShui : myResp->yaoshuis)
        anyPotion = anyPotion || (yaoShui && Held(yaoShui->name) > 0);
    if (!anyPotion)
        return Text("baguaLevelupStatus_4");
    if (curBaGuaItem->level > ZevGetCurYinYangLevel() + myResp->BaGuaOverYinYangLevel)
        return Text("baguaLevelupStatus_3");
    if (curBaGuaItem->level < myResp->maxLevel)
        return Text("");
    return Text("baguaLevelupStatus_2");
}

// A true result also means that `myResp` and `curBaGuaItem` are set. ZevLevelUp and ZevLevelUpOnce
// rely on this and use the selection without testing it.
bool BaGuaYinYangZevUIManager::ZevCheckLevelUpStatus()
{
    const Text refusal = ZevRefusal();
    if (refusal.IsNullOrEmpty())
        return true;
    kit::Toast(refusal.str());
    return false;
}

// A click on a potion the player does not hold is ignored without a message.
void BaGuaYinYangZevUIManager::OnYaoShuiZevClick(const Ref<ZevBaGuaYaoShui>& yaoShui)
{
    if (yaoShui && Held(yaoShui->name) >= 1)
        ZevLevelUp(yaoShui->name);
}

void BaGuaYinYangZevUIManager::ZevZevOnYaoShuiAdd(const Ref<ZevBaGuaYaoShui>& yaoShui)
{
    if (!yaoShui)
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"),
                  Pars{Variant(yaoShui->name.str()), Variant(0), Variant()}, true, nullptr);
}

void BaGuaYinYangZevUIManager::ZevLevelUp(const Text& name)
{
    if (!ZevCheckLevelUpStatus())
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The fight value has to be read before the request goes out, because ShowSuccess measures the
    // gain against it.
    oldFight = ZevTopFight(*facade);
    ZevLevelUpBaGua(*facade, curBaGuaItem->type, name, curBaGuaItem->level,
                    Weak(*this, &BaGuaYinYangZevUIManager::ZevOnLevelUpFinished), nullptr);
}

// Both variants send only the slot's type, without a potion name, and share the reply handler with
// ZevLevelUp.
void BaGuaYinYangZevUIManager::ZevLevelUpOnce(bool isAuto)
{
    if (!ZevCheckLevelUpStatus())
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    oldFight = ZevTopFight(*facade);
    auto onReply = Weak(*this, &BaGuaYinYangZevUIManager::ZevOnLevelUpFinished);
    if (isAuto)
        ZevLevelUpBaGuaAuto(*facade, curBaGuaItem->type, std::move(onReply), nullptr);
    else
        ZevLevelUpBaGuaOnce(*facade, curBaGuaItem->type, std::move(onReply), nullptr);
}

// Statuses 0 and 1 both carry on to the redraw, but only 1 opens the success panel. Any other
// status shows its own message and leaves the board as it was.
void BaGuaYinYangZevUIManager::ZevOnLevelUpFinished(const Ref<ZevBaGuaLevelUpResp>& resp)
{
    if (!resp)
        return;
    if (resp->status != 0 && resp->status != 1)
    {
        kit::ToastStatus("baguaLevelupStatus", resp->status);
        return;
    }
    // A reply without a board keeps the previous one, and the lookup below then searches that.
    if (resp->baguaResp)
        myResp = resp->baguaResp;
    // The slot is found again by type because a new board brings its own item objects.
    Ref<ZevBaGuaItem> now;
    if (myResp && curBaGuaItem)
        for (const Ref<ZevBaGuaItem>& item : myResp->items)
            if (item && item->type == curBaGuaItem->type)
            {
                now = item;
                break;
            }
    // ShowSuccess has to run before CopyFrom, which overwrites the old level and bonus in place;
    // afterwards the panel would show the same values on both sides.
    if (resp->status == 1 && now && curBaGuaItem)
        ShowSuccess(*curBaGuaItem, *now);
    else if (resp->status == 0)
        kit::Toast("baguaLevelupStatus_0");
    if (now && curBaGuaItem)
    {
        // The selected slot keeps its identity and takes the new values.
        curBaGuaItem->CopyFrom(now);
        // The new level can cross the margin over the centre, so the buttons are chosen again.
        ZevLoadYaoShui(curBaGuaItem->type == YinYangType);
    }
    // The details are drawn from the updated selection and the cells from the new board, so both
    // calls are needed.
    ZevBindTrainDetail();
    ZevLoadItems();
}

void BaGuaYinYangZevUIManager::ShowSuccess(const ZevBaGuaItem& before, const ZevBaGuaItem& after)
{
    SetActive(levelUpSuccess, true);
    if (SkeletonPlayer* player = skeleton.Get())
        player->Play(0, player->animationName, false);
    const bool yinYang = after.type == YinYangType;
    SetText(levelUpFromLevel, std::to_string(before.level));
    SetText(levelUpToLevel, std::to_string(after.level));
    SetText(levelUpFromAddVal, AddValText(before.addVal, yinYang));
    SetText(levelUpToAddVal, AddValText(after.addVal, yinYang));
    const ZevHttpWrapper* facade = Facade();
    // Without a facade the new value equals the old one, and no gain is shown. A rise from 1200 to
    // 1350 starts the routine, which displays "+150".
    newFight = facade ? ZevTopFight(*facade) : oldFight;
    if (newFight > oldFight)
        StartRoutine("FightAdd", FightAdd(Handle<BaGuaYinYangZevUIManager>(*this)));
}

// Moves the gain panel for one second, then hides it. The window is looked up through the handle
// again after each frame, since it can be destroyed while the routine is suspended.
Routine BaGuaYinYangZevUIManager::FightAdd(Handle<BaGuaYinYangZevUIManager> self)
{
    BaGuaYinYangZevUIManager* w = self.Get();
    if (!w)
        co_return;
    SetActive(w->fightAddPanel, true);
    SetText(w->fightAdd, "+" + std::to_string(w->newFight - w->oldFight));
    const double start = Time::realTimeAsDouble();
    for (;;)
    {
        w = self.Get();
        if (!w)
            co_return;
        // Elapsed time is measured from the start instead of being summed per frame, so the length
        // does not depend on the frame rate.
        const float elapsed = static_cast<float>(Time::realTimeAsDouble() - start);
        if (elapsed >= 1.0f)
            break;
        if (GameObject* panel = w->fightAddPanel.Get())
        {
            Vector3 pos = panel->transform().localPosition();
            // Only y is animated, from 0 towards 80; this easing runs past its target and then
            // settles back. x and z keep their current values.
            pos.y = LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed);
            panel->transform().SetLocalPosition(pos);
        }
        co_await NextFrame();
    }
    if (BaGuaYinYangZevUIManager* last = self.Get())
        SetActive(last->fightAddPanel, false);
}

void BaGuaYinYangZevUIManager::OnLevelUpOneBtnZevClick(const Variant&)
{
    ZevLevelUpOnce(false);
}

void BaGuaYinYangZevUIManager::OnAutoLevelUpBtnZevClick(const Variant&)
{
    ZevLevelUpOnce(true);
}

void BaGuaYinYangZevUIManager::OnChangeOverBtnZevClick(const Variant&)
{
    // The centre is taken by position here, at index 8, so the board must hold at least nine
    // items; a smaller one leaves the selection unchanged.
    if (myResp && myResp->items.Count() > static_cast<size_t>(YinYangType))
        ZevOnSelectClick(myResp->items[static_cast<size_t>(YinYangType)]->type,
                         myResp->items[static_cast<size_t>(YinYangType)]);
}

// Toggles the potion panel. The list is laid out only on opening, which makes up for the layout
// that ZevLoadYaoShui skips while the panel is closed.
void BaGuaYinYangZevUIManager::OnLevelUpBtnZevClick(const Variant&)
{
    GameObject* panel = jingyanWindow.Get();
    if (!panel)
        return;
    panel->SetActive(!panel->activeSelf());
    if (panel->activeSelf())
        if (ZevBaGuaYaoShuiList* list = yaoShuiList.Get())
            list->Reposition();
}

void BaGuaYinYangZevUIManager::OnLevelupCloseZevClick(const Variant&)
{
    SetActive(levelUpSuccess, false);
}

void BaGuaYinYangZevUIManager::OnSuccessStretchZevClick(const Variant&)
{
    SetActive(levelUpSuccess, false);
}

void BaGuaYinYangZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::BaGuaYinYang);
}

void BaGuaYinYangZevUIManager::OnFightBaZhenTuZevClick(const Variant&)
{
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_bazhentu"), Pars::New(), true, nullptr);
}

void BaGuaYinYangZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The handler names are separate literals: renaming a method does not change the name it is
// registered under.
ZEV_REGISTER_TYPE(BaGuaYinYangZevUIManager)
    .Base<UIManager>()
    .Handler("OnLevelUpOneBtnZevClick", &BaGuaYinYangZevUIManager::OnLevelUpOneBtnZevClick)
    .Handler("OnAutoLevelUpBtnZevClick", &BaGuaYinYangZevUIManager::OnAutoLevelUpBtnZevClick)
    .Handler("OnChangeOverBtnZevClick", &BaGuaYinYangZevUIManager::OnChangeOverBtnZevClick)
    .Handler("OnLevelUpBtnZevClick", &BaGuaYinYangZevUIManager::OnLevelUpBtnZevClick)
    .Handler("OnLevelupCloseZevClick", &BaGuaYinYangZevUIManager::OnLevelupCloseZevClick)
    .Handler("OnSuccessStretchZevClick", &BaGuaYinYangZevUIManager::OnSuccessStretchZevClick)
    .Handler("OnRuleZevClick", &BaGuaYinYangZevUIManager::OnRuleZevClick)
    .Handler("OnFightBaZhenTuZevClick", &BaGuaYinYangZevUIManager::OnFightBaZhenTuZevClick)
    .Handler("OnCloseBtnZevClick", &BaGuaYinYangZevUIManager::OnCloseBtnZevClick);
} // namespace zev
