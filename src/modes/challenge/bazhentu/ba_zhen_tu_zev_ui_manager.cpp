/*
 * Runs a window of layers, each holding arrays to fight: it loads the state from the server, draws
 * one layer and one selected array, and turns clicks into requests. State flows one way: a reply
 * fills myResp, LayerAt picks layerResp by curLayerIndex, arrayResp holds the selected array, and
 * ZevLoadLayerInfo and ZevBindArrayInfo redraw from those three. They must be set before the
 * redraw is called. Moving between layers also shifts the ring's labels and runs a background
 * turn, during which the slots stay hidden and input is blocked. A fight starts through a
 * broadcast message that the window itself follows while enabled.
 */
#include "modes/challenge/bazhentu/ba_zhen_tu_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/guoguan_api.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/quaternion.h"
#include "engine/base/rounding.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_prop.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_reward_prop.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zev
{
using namespace challenge;

namespace
{

// Gives null for a missing or empty layer, which callers store in arrayResp as "nothing selected".
Ref<ZevBaZhenTuArray> FirstArray(const Ref<ZevBaZhenTuLayer>& layer)
{
    return layer && layer->arrayInfo.Count() > 0 ? layer->arrayInfo[0] : nullptr;
}

void SetEnabledOrange(const Handle<GameObject>& button, bool on)
{
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(button.Get(), on, false);
}
} // namespace

// The sign is dropped because ZevConditionText words the direction separately: -0.2 becomes "20%".
// Ties go to the even digit, so 0.0625 gives 6.25 and then "6.2%".
std::string BaZhenTuZevUIManager::ZevPercentText(double fraction)
{
    const float percent = std::fabs(static_cast<float>(fraction)) * 100.0f;
    const double kept = RoundHalfEven(static_cast<double>(percent), 1);
    char buffer[32];
    // Without a precision argument to_chars writes the shortest exact form, so 20.0 prints as "20"
    // and 12.5 as "12.5". The buffer has room for any double in that form.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, kept);
    return (error == std::errc() ? std::string(buffer, end) : std::string("0")) + "%";
}

// Builds one line for each numeric effect and one line per general for the effects that list ids.
// Null effects are skipped.
std::string BaZhenTuZevUIManager::ZevConditionText(const List<Ref<BuffOrDebuffEffect>>& effects)
{
    std::vector<std::string> lines;
    if (effects)
        for (const Ref<BuffOrDebuffEffect>& effect : *effects)
        {
            if (!effect)
                continue;
            const Text format = ZevBaZhenTuTab::ZevGetBaZhenTuDes(Text(std::to_string(effect->type)));
            // The branch rests on the order of the enum: types up to CLOSE_ATTACK carry a number,
            // later ones a list of ids. A new numeric type placed after CLOSE_ATTACK would be read
            // as ids.
            if (effect->type <= static_cast<int32_t>(ZevBaZhenTuBuffType::CLOSE_ATTACK))
            {
                const std::optional<double> read = effect->Fraction();
                // An unreadable value is logged and shown as 0. Since 0 is not above 0, the line
                // takes the "reduce" wording with "0%".
                if (!read)
                    Debuger::Log("BaZhenTuZevUIManager: condition " + std::to_string(effect->type) + " holds \"" +
                                     effect->attributes.str() + "\", not a number; read as 0",
                                 LogLevel::Warning);
                const double x = read.value_or(0);
                lines.push_back(Format(format, {FormatArg(kit::Loc(x > 0 ? "bazhentu_add" : "bazhentu_reduce")),
                                                FormatArg(ZevPercentText(x))}));
                continue;
            }
            // For effects that list ids the direction comes from the type alone, as there is no
            // number whose sign could tell it.
            const Text kind = kit::Loc(effect->type == static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_INTENSIFY)
                                           ? "bazhentu_add"
                                           : "bazhentu_reduce");
            // The same kind is repeated for each id, with the id replaced by the actor table's
            // name. An effect without ids adds no line at all.
            for (const Text& id : effect->WuJiangIds())
                lines.push_back(Format(
                    format, {FormatArg(kind), FormatArg(ResTableFullNameWrapper::GetItem(
                                                  Text(ActorTable::tblName), id, Text(ActorTable::actorName)))}));
        }
    // Reached for a null or empty list, and also when the effects present gave no line, so the
    // label is not left blank.
    if (lines.empty())
        return kit::Loc("bazhentu_limit");
    std::string text;
    // The break goes before every line but the first, which leaves no trailing newline.
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// Carries over name and count only, in the order of the drops. Null drops are left out, and a null
// list gives an empty one, so the result can be handed straight to ShowItems.
List<Ref<ZevRewardItem>> BaZhenTuZevUIManager::ZevConvertRewardItems(const List<Ref<BattleDropItem>>& drops)
{
    auto items = List<Ref<ZevRewardItem>>::New();
    if (drops)
        for (const Ref<BattleDropItem>& drop : *drops)
            if (drop)
            {
                auto item = MakeRef<ZevRewardItem>();
                item->itemName = drop->name;
                item->count = drop->count;
                items.Add(item);
            }
    return items;
}

// Finds the window's parts by their position in the root's containers: objects 0 to 2 are the
// panes, 3 to 7 the generals, 8 to 11 the buttons, 12 the chest and 13 to 20 the array slots.
// Reordering a container without changing these numbers binds the wrong part. The vectors are
// cleared first so that a second run does not double them.
void BaZhenTuZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    resetTopWindow = true;
    const GameObject& root = gameObject();
    const auto object = [&root](size_t i) { return At(root, &ObjectListContainer::pars, i); };
    mainWindow = object(0);
    firstWindow = object(1);
    backgroundObj = object(2);
    wuJiangItems.clear();
    for (size_t i = 3; i <= 7; ++i)
        wuJiangItems.push_back(Ensure<WuJiangItem>(object(i)));
    fightButton = object(8);
    prayButton = object(9);
    lastFloorButton = object(10);
    nextFloorButton = object(11);
    rewardProp = Ensure<BaZhenTuRewardProp>(object(12));
    arrayProps.clear();
    for (size_t i = 13; i <= 20; ++i)
        arrayProps.push_back(Ensure<BaZhenTuProp>(object(i)));
    baguaSprites.clear();
    for (size_t i = 0; i < RingSize; ++i)
        baguaSprites.push_back(At(root, &UISpriteContainer::sprites, i));
    // The order of these pointers is the order of the label container: curFloorLabel takes index 0
    // and zhenLabel index 7.
    Handle<ui::Label>* labels[] = {&curFloorLabel, &curGateLabel,   &limitConditionLabel, &countLabel,
                                   &armyNameLabel, &armyFightLabel, &fightBtnLabel,       &zhenLabel};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    baguaLabels.clear();
    for (size_t i = 0; i < RingSize; ++i)
    {
        // The ring's labels follow the eight above, hence the base of 8. Adding a label to that
        // array means moving this base too.
        baguaLabels.push_back(At(root, &UILabelContainer::labels, 8 + i));
        // These texts are the ring's starting order. ZevRotateSprites later only passes them
        // around between the labels.
        SetText(baguaLabels.back(), kit::Loc("bazhentu_zhen" + std::to_string(i)));
    }
    startFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    endFx = At(root, &UI3DFxContainer::ui3dFx, 1);
    refreshFx = At(root, &UI3DFxContainer::ui3dFx, 2);
}

// Loads the reward item's asset before the window's data, or goes straight on when there is no
// cache. Clearing isShowd lets the warning about used-up attempts appear once more for this
// showing.
void BaZhenTuZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    isShowd = false;
    MainSceneHooks::showMainScene(true);
    auto cached = WhileAlive(*this, [this, onFinished = std::move(onFinished)]() mutable
                             { ZevInitValue(std::move(onFinished)); });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_receiveditem"});
    else
        cached();
}

// Takes one of three ways: the introduction on a first visit, nothing without a facade, or a
// request to the server. onFinished may be null, as it is on a reload.
void BaZhenTuZevUIManager::ZevInitValue(Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    // No request is sent on a first visit. OnStartFightZevClick clears the flag and calls this
    // method again to reach the request.
    if (facade && facade->PlayerFields().ZevBaZhenTuFirst)
    {
        SetActive(firstWindow, true);
        SetActive(mainWindow, false);
        Play(startFx);
        if (onFinished)
            onFinished();
        return;
    }
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    // finish is copied into several callbacks, so the action sits in one shared holder. Whichever
    // copy runs first empties it before calling, and any later call finds null and does nothing.
    const auto once = std::make_shared<Action>(std::move(onFinished));
    auto finish = [once]
    {
        Action next = std::move(*once);
        *once = nullptr;
        if (next)
            next();
    };
    ZevInitBaZhenTu(*facade,
                    WhileAliveOr(
                        *this,
                        [this, finish](const Ref<ZevBaZhenTuResp>& reply)
                        {
                            if (!reply)
                                return finish();
                            myResp = reply;
                            myFormation = reply->formation;
                            const int32_t count = static_cast<int32_t>(reply->baZhenTuLayers.Count());
                            int32_t index = reply->curPassedStorey;
                            // The upper bound is the smaller of the highest layer index and what
                            // the reply holds. For a reply with no layers it is -1.
                            const int32_t last = std::min(layerMaxIndex, count - 1);
                            if (index < 0 || index > last)
                            {
                                // With three layers and an index of 5, last is 2 and layer 2 is
                                // shown. With no layers the inner max keeps clamp's bounds in
                                // order and gives 0, for which LayerAt returns null.
                                const int32_t clamped = std::clamp(index, 0, std::max(0, last));
                                Debuger::Log("BaZhenTuZevUIManager: the reply's layer " + std::to_string(index) +
                                                 " is not among its " + std::to_string(count) +
                                                 " layers; showing layer " + std::to_string(clamped),
                                             LogLevel::Warning);
                                index = clamped;
                            }
                            curLayerIndex = index;
                            layerResp = LayerAt(index);
                            arrayResp = FirstArray(layerResp);
                            // The layer index serves as the number of label steps: starting from
                            // the initial order, layer 3 puts text 3 on label 0.
                            ZevLoadValue(true, curLayerIndex, true);
                            // On layer 0 no turn runs, so this call does the selecting in the
                            // slots. When a turn hides them, RotateBackground repeats the
                            // selection at its end.
                            if (arrayResp)
                                ZevOnSelectClick(arrayResp->id, arrayResp);
                            SetActive(mainWindow, true);
                            SetActive(firstWindow, false);
                            finish();
                        },
                        [finish](auto&&...) { return finish(); }),
                    finish);
}

// Any index outside the reply, or no reply at all, gives null. OnNextStoreyBtnZevClick reads that
// null as a layer it still has to request.
Ref<ZevBaZhenTuLayer> BaZhenTuZevUIManager::LayerAt(int32_t index) const
{
    if (!myResp || index < 0 || index >= static_cast<int32_t>(myResp->baZhenTuLayers.Count()))
        return nullptr;
    return myResp->baZhenTuLayers[static_cast<size_t>(index)];
}

// Stops the introduction's effect, plays the closing one and only then clears the first-visit flag
// and loads the data. Without a closing effect the same step runs at once.
void BaZhenTuZevUIManager::OnStartFightZevClick(const Variant&)
{
    if (UI3DFX* fx = startFx.Get())
        fx->Stop();
    auto ended = WhileAlive(*this,
                            [this]
                            {
                                if (ZevHttpWrapper* facade = Facade())
                                    facade->ClearBaZhenTuFirst();
                                ZevInitValue(nullptr);
                            });
    if (UI3DFX* fx = endFx.Get())
        fx->Play(std::move(ended));
    else
        ended();
}

void BaZhenTuZevUIManager::ZevAfterReloadValue()
{
    ZevInitValue(nullptr);
}

// count is how many places the labels move. Values outside 1 to RingSize - 1, such as 0 for the
// first layer, leave the ring alone, but the layer's information is still redrawn.
void BaZhenTuZevUIManager::ZevLoadValue(bool isNext, int32_t count, bool isZhuanDong)
{
    if (count >= 1 && count <= RingSize - 1)
    {
        ZevRotateSprites(count, isNext);
        if (isZhuanDong)
        {
            // A turn still under way is closed first, so its input blocker is lowered before the
            // new turn raises one.
            StopTurning();
            // The background turns by one step whatever count is, while the labels have already
            // moved the full count.
            StartRoutine(TurnRoutine, RotateBackground(Handle<BaZhenTuZevUIManager>(*this), isNext, 1));
        }
    }
    ZevLoadLayerInfo();
}

// Moves the texts, not the label objects, one place per pass. For the next layer each label takes
// the text of the label after it, otherwise of the one before it.
void BaZhenTuZevUIManager::ZevRotateSprites(int32_t count, bool isNext)
{
    const size_t n = baguaLabels.size();
    if (n < 2)
        return;
    while (count >= 1 && count <= static_cast<int32_t>(n) - 1)
    {
        // Goes the shorter way round: with 8 labels, 5 steps forward become 3 steps back, which
        // end in the same order. After the flip count is at most half the ring, so it cannot flip
        // again.
        if (count > static_cast<int32_t>(n) / 2)
        {
            isNext = !isNext;
            count = static_cast<int32_t>(n) - count;
        }
        // All texts are read before any is written, because writing in place would make a later
        // label pick up a text already replaced.
        std::vector<std::string> texts;
        for (const Handle<ui::Label>& label : baguaLabels)
            texts.push_back(label ? label->text() : std::string());
        // Adding n - 1 rather than subtracting 1 keeps the unsigned index from wrapping below
        // zero: with 8 labels, label 0 reads (0 + 7) % 8 = 7.
        for (size_t i = 0; i < n; ++i)
            SetText(baguaLabels[i], isNext ? texts[(i + 1) % n] : texts[(i + n - 1) % n]);
        --count;
    }
}

// Runs over many frames, so it holds a handle instead of a plain pointer to the window, which may
// be gone when the routine resumes.
Routine BaZhenTuZevUIManager::RotateBackground(Handle<BaZhenTuZevUIManager> self, bool isNext, int32_t count)
{
    BaZhenTuZevUIManager* w = self.Get();
    if (!w)
        co_return;
    w->turning = true;
    if (ZevLoading* loading = ZevLoading::instance())
        loading->ShowCollider();
    for (const Handle<BaZhenTuProp>& prop : w->arrayProps)
        if (prop)
            prop->gameObject().SetActive(false);
    GameObject* background = w->backgroundObj.Get();
    const float start = background ? background->transform().localEulerAngles().z : 0.0f;
    // One step is 45 degrees, negative towards the next layer: from 90, one step forward ends at
    // 45 and one step back at 135.
    const float target = start + (isNext ? -1.0f : 1.0f) * static_cast<float>(count) * 45.0f;
    const float began = Time::realTime();
    while (true)
    {
        // The window is looked up again after each wait. This exit does not lower the blocker;
        // ZevDoDisable and ZevDeActive do that through StopTurning.
        w = self.Get();
        if (!w || !w->isActiveAndEnabled())
            co_return;
        const float t = (Time::realTime() - began) / TurnSeconds;
        if (t >= 1.0f)
            break;
        // The angle is worked out from the start and the elapsed share, not added up per frame, so
        // uneven frames cause no drift: halfway from 90 to 45 it is 67.5.
        if (GameObject* b = w->backgroundObj.Get())
            b->transform().SetLocalRotation(Quaternion::Euler(0, 0, start + (target - start) * t));
        co_await NextFrame();
    }
    // The loop breaks without drawing the last stretch, so the exact target is set here.
    if (GameObject* b = w->backgroundObj.Get())
        b->transform().SetLocalRotation(Quaternion::Euler(0, 0, target));
    // The flag drops briefly because ShowSlots keeps slots hidden while it is set, and
    // ZevOnSelectClick passes over hidden slots. It goes up again because StopTurning does nothing
    // when it is down, and the blocker would stay.
    w->turning = false;
    w->ShowSlots();
    w->turning = true;
    if (w->arrayResp)
        w->ZevOnSelectClick(w->arrayResp->id, w->arrayResp);
    w->StopTurning();
}

// Can be called at any time and more than once: the turning flag pairs each lowering of the
// blocker with the turn that raised it.
void BaZhenTuZevUIManager::StopTurning()
{
    // The turn's own end lowers the blocker; a turn cut short by the window going away must too.
    if (!turning)
        return;
    // Must come before ShowSlots, which would otherwise hide every slot.
    turning = false;
    if (ZevLoading* loading = ZevLoading::instance())
        loading->HideCollider();
    ShowSlots();
}

void BaZhenTuZevUIManager::ShowSlots()
{
    // Only the slots the layer fills; a short layer keeps the rest out of sight.
    const size_t arrays = layerResp ? layerResp->arrayInfo.Count() : 0;
    // A null layer leaves arrays at 0, so the check on i also keeps layerResp from being read.
    for (size_t i = 0; i < arrayProps.size(); ++i)
        if (BaZhenTuProp* prop = arrayProps[i].Get())
            prop->gameObject().SetActive(!turning && i < arrays && layerResp->arrayInfo[i]);
}

// Redraws the counters, slots, array details and chest from the data already held, without a
// request. It does not choose an array, so arrayResp must be current before the call.
void BaZhenTuZevUIManager::ZevLoadLayerInfo()
{
    const int32_t left = myResp ? myResp->leaveCount : 0;
    SetText(countLabel,
            Format(kit::Loc("bazhentu_fightCount"), {FormatArg(left), FormatArg(myResp ? myResp->totalCount : 0)}));
    // The server's layer id is the layer's index (its last layer is 7, its chest request sends the index); a
    // player counts layers from 1.
    SetText(curFloorLabel, kit::Loc("bazhentu_layer") + std::to_string(layerResp ? layerResp->layerId + 1 : 1));
    // Without a reply left is 0 too, so the warning also appears then. isShowd holds it to one
    // warning until ZevDoInitShow runs again.
    if (left <= 0 && !isShowd)
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc("bazhentu_noFightCount"), kit::Loc("sure"), nullptr, false);
        isShowd = true;
    }
    const size_t arrays = layerResp ? layerResp->arrayInfo.Count() : 0;
    for (size_t i = 0; i < arrayProps.size(); ++i)
    {
        BaZhenTuProp* prop = arrayProps[i].Get();
        if (!prop)
            continue;
        // A short layer binds what it has; the slots past it stay out of sight.
        const bool has = i < arrays && layerResp->arrayInfo[i];
        // During a turn a filled slot is still bound below but stays hidden, so its content is
        // ready when ShowSlots reveals it.
        prop->gameObject().SetActive(has && !turning);
        if (!has)
            continue;
        const Ref<ZevBaZhenTuArray>& array = layerResp->arrayInfo[i];
        prop->ZevBindValue(array->id, array, Weak(*this, &BaZhenTuZevUIManager::ZevOnSelectClick));
    }
    // Only a partly filled layer is logged; one with no arrays passes without a message.
    if (arrays > 0 && arrays < arrayProps.size())
        Debuger::Log("BaZhenTuZevUIManager: layer " + std::to_string(curLayerIndex) + " holds " +
                         std::to_string(arrays) + " arrays",
                     LogLevel::Warning);
    ZevBindArrayInfo();
    if (BaZhenTuRewardProp* chest = rewardProp.Get())
        chest->ZevBindValue(layerResp, WhileAlive(*this, [this] { OnRewardBtnZevClick(Variant()); }));
}

// Makes the array the current one, hands its key to the slots and redraws the details. Hidden
// slots do not get the key, so slots have to be shown before a selection is made.
void BaZhenTuZevUIManager::ZevOnSelectClick(int32_t key, const Ref<ZevBaZhenTuArray>& array)
{
    arrayResp = array;
    for (const Handle<BaZhenTuProp>& prop : arrayProps)
        if (BaZhenTuProp* p = prop.Get(); p && p->gameObject().activeSelf())
            p->ZevCheckValue(key);
    ZevBindArrayInfo();
}

void BaZhenTuZevUIManager::ZevBindArrayInfo()
{
    SetText(limitConditionLabel, "");
    // With nothing selected a default array stands in, so the labels are overwritten instead of
    // keeping the previous array's values.
    const ZevBaZhenTuArray empty;
    const ZevBaZhenTuArray& a = arrayResp ? *arrayResp : empty;
    const int32_t arrays = layerResp ? static_cast<int32_t>(layerResp->arrayInfo.Count()) : 0;
    // The array's number shifts with the layer, as the ring's labels do: id 6 on layer index 3 of
    // eight arrays gives (6 + 3) % 8 = 1. The second modulo brings a negative sum back into range,
    // and a layer without arrays gives 0 instead of a division by zero.
    const int32_t zhen = arrays > 0 ? ((a.id + curLayerIndex) % arrays + arrays) % arrays : 0;
    SetText(zhenLabel, kit::Loc("bazhentu_zhen") + std::to_string(zhen));
    SetText(limitConditionLabel, ZevConditionText(a.buffOrDebuffEffects));
    SetText(curGateLabel, kit::Loc("bazhentu_gate") + std::to_string(a.gateId));
    SetText(armyNameLabel, a.oppName.str());
    SetText(armyFightLabel, std::to_string(a.totalFight));
    // Every general's place is bound on each pass, those past the end of the formation with empty
    // values, so no general of the array shown before remains.
    for (size_t i = 0; i < wuJiangItems.size(); ++i)
    {
        WuJiangItem* item = wuJiangItems[i].Get();
        if (!item)
            continue;
        const Ref<BaZhenTuOppWuJiang> general =
            i < a.formationWuJiangs.Count() ? a.formationWuJiangs[i] : Ref<BaZhenTuOppWuJiang>();
        if (general)
            item->BindValue(general->wjName, general->star, general->level, general->breakLevel, general->isAwake, true,
                            7, 12);
        else
            item->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
    ZevInitWiseSkillData(a.wiseSkillDatas, List<Ref<ZevWiseSkillData>>::New(), ZevWiseskillDesPanelOffset::BaZhenTu);
    BindBossItemSprite(a.bossID);
    ZevCheckButton();
}

// Sets the buttons from the current layer, array and attempts, so it runs at the end of each
// redraw of the details.
void BaZhenTuZevUIManager::ZevCheckButton()
{
    const bool layerPassed = layerResp && layerResp->isPassLayer;
    const bool arrayPassed = arrayResp && arrayResp->isPass;
    const bool attempts = myResp && myResp->leaveCount > 0;
    SetText(fightBtnLabel, kit::Loc(layerPassed ? "saodang" : "fight"));
    // Without attempts the button is off. On an unfinished layer even a passed array can be fought
    // again, while on a passed layer only arrays not yet passed can be swept.
    SetEnabledOrange(fightButton, attempts && !(layerPassed && arrayPassed));
    ZevButtonHelper::ZevSetButtonEnabled(prayButton.Get(), attempts, Text("ui_com_anniu4"), Text("ui_com_anniu2"), false);
    ZevButtonHelper::ZevSetButtonSpeEnabled(lastFloorButton.Get(), curLayerIndex != 0, Text("ui_com_anniu12"),
                                            Text("ui_com_anniu8"), false);
    // The look depends on the index alone. On an unfinished layer the button still looks usable,
    // and its handler answers with a toast naming the reason.
    ZevButtonHelper::ZevSetButtonSpeEnabled(nextFloorButton.Get(), curLayerIndex != layerMaxIndex,
                                            Text("ui_com_anniu12"), Text("ui_com_anniu8"), false);
}

// Selects the new layer's first array and steps the ring by one, so it is meant for neighbouring
// layers. The index must be set before LayerAt's result is drawn, as the array numbers are worked
// out from it.
void BaZhenTuZevUIManager::MoveTo(int32_t index, bool isNext)
{
    curLayerIndex = index;
    layerResp = LayerAt(index);
    arrayResp = FirstArray(layerResp);
    ZevLoadValue(isNext, 1, true);
}

// Going back asks for no passed layer or claimed chest and sends no request; the layer comes from
// myResp.
void BaZhenTuZevUIManager::OnLastStoreyBtnZevClick(const Variant&)
{
    if (curLayerIndex <= 0)
        return kit::Toast("bazhentu_lastLayerTip");
    MoveTo(curLayerIndex - 1, false);
}

// Checks in turn for the last layer, an unfinished layer and an unclaimed chest, each with its own
// toast. After that it uses the next layer if the reply already holds it, or asks the server for
// it.
void BaZhenTuZevUIManager::OnNextStoreyBtnZevClick(const Variant&)
{
    if (curLayerIndex > layerMaxIndex - 1)
        return kit::Toast("bazhentu_nextLayerTip");
    if (!layerResp || !layerResp->isPassLayer)
        return kit::Toast("bazhentu_curTips");
    // Status 2 is the value ZevOnRewardViewClosed sets once the chest has been claimed.
    if (layerResp->status != 2)
        return kit::Toast("bazhentu_nextTips");
    if (LayerAt(curLayerIndex + 1))
        return MoveTo(curLayerIndex + 1, true);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevBaZhenTuNextLayer(*facade,
                         WhileAlive(*this,
                                    [this](const Ref<ZevBaZhenTuResp>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        if (!myResp)
                                            myResp = MakeRef<ZevBaZhenTuResp>();
                                        // The reply must be taken in before MoveTo, which finds
                                        // the new layer through myResp.
                                        myResp->CopyFrom(reply);
                                        myFormation = myResp->formation;
                                        if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                            top->UpdateValue();
                                        MoveTo(curLayerIndex + 1, true);
                                    }),
                         nullptr);
}

// On a passed layer this sweeps the selected array after a confirmation. On any other layer it
// opens the formation window, whose callback leads to the fight.
void BaZhenTuZevUIManager::OnFightBtnZevClick(const Variant&)
{
    if (!myResp || !arrayResp)
        return;
    if (layerResp && layerResp->isPassLayer)
    {
        if (myResp->leaveCount < 1 || arrayResp->isPass)
            return;
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("bazhentu_saodangTips"), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"),
                         WhileAlive(*this,
                                    [this]
                                    {
                                        ZevHttpWrapper* facade = Facade();
                                        ZEV_FAIL_NULL(facade);
                                        // Checked again because the selection may have changed
                                        // while the question was open.
                                        if (!arrayResp)
                                            return;
                                        // Collected before the request goes out, so ShowItems gets
                                        // the names as they stood before the rewards arrived.
                                        const List<Text> names = GetAllWuJiangNames(*facade);
                                        ZevBaZhenTuSaoDang(*facade, curLayerIndex, arrayResp->id,
                                                           WhileAlive(*this,
                                                                      [this, names](const Ref<ZevBattleEndResp>& reply)
                                                                      {
                                                                          if (!reply)
                                                                              return;
                                                                          if (!reply->isWin)
                                                                              return kit::Toast("saodang_failure");
                                                                          // The reply brings items but no new layer state.
                                                                          // That is fetched by ZevOnSaoDangViewClosed when the
                                                                          // player closes the items' view.
                                                                          ShowItems(ZevConvertRewardItems(reply->items),
                                                                                    names,
                                                                                    &BaZhenTuZevUIManager::
                                                                                        ZevOnSaoDangViewClosed);
                                                                          if (ZevTopWindowContent* top =
                                                                                  ZevTopWindowContent::instance())
                                                                              top->UpdateValue();
                                                                      }),
                                                           nullptr);
                                    }),
                         false);
        return;
    }
    auto fight = std::make_shared<std::function<void(const VariantList&)>>(
        Weak(*this, &BaZhenTuZevUIManager::ZevOnFormationFight));
    // The formation window gets its parameters by position: formation, fight callback, button
    // text, an empty one, and the condition text as now displayed. A missing formation is replaced
    // by an empty one.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_BaZhenTuFormation"),
                  Pars{Variant::Shared(myFormation ? myFormation : MakeRef<ZevFormation>()), Variant::Shared(fight),
                       Variant(kit::Loc("fight")), Variant(),
                       Variant(limitConditionLabel ? limitConditionLabel->text() : std::string())},
                  true, nullptr);
}

// Shared by the sweep and the chest, which differ only in the closed method that runs afterwards.
// The view is kept in viewObj and passed in again the next time.
void BaZhenTuZevUIManager::ShowItems(const List<Ref<ZevRewardItem>>& items, const List<Text>& names,
                                     void (BaZhenTuZevUIManager::*closed)())
{
    auto keep = WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; });
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items, names, keep, false,
                      WhileAlive(*this, [this, closed] { (this->*closed)(); }));
}

void BaZhenTuZevUIManager::ZevOnSaoDangViewClosed()
{
    ZevChangeValue();
}

// Fetches the state afresh but stays on the same layer and array, with no turn of the ring. A null
// reply leaves what is shown unchanged.
void BaZhenTuZevUIManager::ZevChangeValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitBaZhenTu(*facade,
                    WhileAlive(*this,
                               [this](const Ref<ZevBaZhenTuResp>& reply)
                               {
                                   if (!reply)
                                       return;
                                   myResp = reply;
                                   myFormation = reply->formation;
                                   layerResp = LayerAt(curLayerIndex);
                                   // The id has to be read before arrayResp is replaced on the
                                   // next line. If the new layer has no array with it, the first
                                   // array stays selected.
                                   const int32_t id = arrayResp ? arrayResp->id : 0;
                                   arrayResp = FirstArray(layerResp);
                                   if (layerResp)
                                       for (const Ref<ZevBaZhenTuArray>& array : layerResp->arrayInfo)
                                           if (array && array->id == id)
                                           {
                                               // The selection becomes an object of its own, so
                                               // later changes to arrayResp's fields do not reach
                                               // the layer's entry.
                                               auto copy = MakeRef<ZevBaZhenTuArray>();
                                               copy->CopyFrom(array);
                                               arrayResp = copy;
                                           }
                                   ZevLoadLayerInfo();
                               }),
                    nullptr);
}

// The formation's list travels as the payload of a broadcast that Follow subscribes this window
// to, and comes back in ZevStartFightClick. It is captured by value because obj is only a
// reference to the caller's list.
void BaZhenTuZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    CoverThenReturn(*this, 1,
                    [payload = Variant(obj)]
                    {
                        if (auto* bus = MsgCenter::instance())
                            bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                    });
}

// A payload that is not a list counts as an empty one, which leads to a request without generals
// or skills.
void BaZhenTuZevUIManager::ZevStartFightClick(const Variant& payload)
{
    ZevDoStartFightClick(payload.kind() == Variant::Kind::List ? payload.AsList() : VariantList());
}

// Reads the list by position, generals first and wise skills second; either may be missing. The
// request is only built here and handed to the battle window.
void BaZhenTuZevUIManager::ZevDoStartFightClick(const VariantList& obj)
{
    MainSceneHooks::showMainScene(false);
    auto req = MakeRef<ZveBaZhenTuFightReq>();
    req->curLayer = curLayerIndex;
    req->guanQiaId = arrayResp ? arrayResp->id : 0;
    req->wuJiangs = TextsOf(obj.empty() ? Variant() : obj[0]);
    req->wiseSkillIds = TextsOf(obj.size() > 1 ? obj[1] : Variant());
    req->bossID = BattleBossId();
    const ZevBaZhenTuArray empty;
    const ZevBaZhenTuArray& a = arrayResp ? *arrayResp : empty;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // The battle window reads these by position. The same request object stands in the first and
    // the fifth place, so a change made through one is seen through the other.
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(req), Variant(a.oppId.str()), Variant(a.oppName.str()),
                    Variant(a.headTexture.str()), Variant::Shared(req)},
               true, nullptr);
}

// The price is captured when the question is shown, so the gold check uses the amount the player
// agreed to.
void BaZhenTuZevUIManager::OnPrayBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    const int32_t price = myResp->price;
    ZevShowBuyCountAlertView(
        kit::Loc("tip"), kit::Loc("bazhentu_prayTip"), price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        WhileAlive(*this,
                   [this, price]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       // The gold check needs the top window; without one the request goes out
                       // unchecked by this code.
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(price))
                           return;
                       ZevBaZhenTuPray(*facade, Text(std::to_string(curLayerIndex)),
                                       WhileAlive(*this,
                                                  [this](const Ref<ZevChangeGateLimitInfoResp>& reply)
                                                  {
                                                      if (!reply || !reply->success)
                                                          return;
                                                      if (UI3DFX* fx = refreshFx.Get())
                                                      {
                                                          // Stopped first so that an effect still running from
                                                          // an earlier click starts from the beginning.
                                                          fx->Stop();
                                                          fx->Play();
                                                      }
                                                      myResp->price = reply->price;
                                                      if (reply->baZhenTuLayer)
                                                      {
                                                          if (!layerResp)
                                                              layerResp = MakeRef<ZevBaZhenTuLayer>();
                                                          // Copying into the existing object, rather than
                                                          // replacing it, also updates the layer held in
                                                          // myResp when layerResp came from LayerAt, so the
                                                          // change survives moving away and back.
                                                          layerResp->CopyFrom(reply->baZhenTuLayer);
                                                      }
                                                      // Takes up the selected array's new conditions.
                                                      // Unlike in ZevChangeValue, an id that is not found
                                                      // leaves the old selection in place.
                                                      const int32_t id = arrayResp ? arrayResp->id : 0;
                                                      if (layerResp)
                                                          for (const Ref<ZevBaZhenTuArray>& array :
                                                               layerResp->arrayInfo)
                                                              if (array && array->id == id)
                                                              {
                                                                  auto copy = MakeRef<ZevBaZhenTuArray>();
                                                                  copy->CopyFrom(array);
                                                                  arrayResp = copy;
                                                              }
                                                      if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                          top->UpdateValue();
                                                      ZevLoadLayerInfo();
                                                  }),
                                       nullptr);
                   }),
        false, Text("ui_com_yuanbao"));
}

// Status 0 is refused with a toast before any request. A successful claim marks the layer passed
// at once, while the status changes only when the rewards' view is closed.
void BaZhenTuZevUIManager::OnRewardBtnZevClick(const Variant&)
{
    if (!layerResp)
        return;
    if (layerResp->status == 0)
        return kit::Toast("bazhentu_rewardCanNotReceive");
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevBaZhenTuReward(*facade, Text(std::to_string(curLayerIndex)),
                      WhileAlive(*this,
                                 [this, names](const Ref<ZevBaZhenTuRewardResp>& reply)
                                 {
                                     if (!reply || !reply->success)
                                         return;
                                     // OnNextStoreyBtnZevClick requires a passed layer, and
                                     // ZevOnRewardViewClosed calls it without fetching the state
                                     // again.
                                     if (layerResp)
                                         layerResp->isPassLayer = true;
                                     if (arrayResp)
                                         arrayResp->isPass = true;
                                     ShowItems(reply->rewardItems ? reply->rewardItems
                                                                  : List<Ref<ZevRewardItem>>::New(),
                                               names, &BaZhenTuZevUIManager::ZevOnRewardViewClosed);
                                     if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                         top->UpdateValue();
                                 }),
                      nullptr);
}

void BaZhenTuZevUIManager::ZevOnRewardViewClosed()
{
    if (!layerResp)
        return;
    // Must be set before the call below, which would otherwise stop at the toast for an unclaimed
    // chest.
    layerResp->status = 2;
    // layerId is compared with an index because the two count alike from 0. Below the last layer,
    // closing the rewards moves straight on; on the last one the layer is redrawn and a closing
    // message shown.
    if (layerResp->layerId != layerMaxIndex)
        return OnNextStoreyBtnZevClick(Variant());
    ZevLoadLayerInfo();
    ZevShowWarning(kit::Loc("tip"), kit::Loc("bazhentu_hasPassed"), kit::Loc("sure"), nullptr, false);
}

// The view is remembered in ruleObj and offered again on the next click. A null view leaves the
// earlier handle as it was.
void BaZhenTuZevUIManager::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::BaZhenTu,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void BaZhenTuZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Subscribes to or leaves the start-fight message. following carries the subscription between
// calls, since both ZevDoDisable and ZevDeActive switch it off.
void BaZhenTuZevUIManager::Follow(bool on)
{
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<BaZhenTuZevUIManager>(*this), &BaZhenTuZevUIManager::ZevStartFightClick));
}

void BaZhenTuZevUIManager::ZevDoEnable()
{
    UIManager::ZevDoEnable();
    Follow(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

// StopTurning is needed here because RotateBackground just ends when it finds the window disabled,
// with the blocker still up.
void BaZhenTuZevUIManager::ZevDoDisable()
{
    UIManager::ZevDoDisable();
    Follow(false);
    StopTurning();
}

// Draws the kept selection again, without a request to the server.
void BaZhenTuZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (arrayResp)
        ZevOnSelectClick(arrayResp->id, arrayResp);
}

void BaZhenTuZevUIManager::ZevDeActive()
{
    Follow(false);
    StopTurning();
    WiseSkillDisplayZevUIManager::ZevDeActive();
}

// The strings are the names under which the click handlers are found. They do not follow a renamed
// method, so they have to keep matching the names used by the window's buttons.
ZEV_REGISTER_TYPE(BaZhenTuZevUIManager)
    .Base<UIManager>()
    .Handler("OnStartFightZevClick", &BaZhenTuZevUIManager::OnStartFightZevClick)
    .Handler("OnLastStoreyBtnZevClick", &BaZhenTuZevUIManager::OnLastStoreyBtnZevClick)
    .Handler("OnNextStoreyBtnZevClick", &BaZhenTuZevUIManager::OnNextStoreyBtnZevClick)
    .Handler("OnFightBtnZevClick", &BaZhenTuZevUIManager::OnFightBtnZevClick)
    .Handler("OnPrayBtnZevClick", &BaZhenTuZevUIManager::OnPrayBtnZevClick)
    .Handler("OnRewardBtnZevClick", &BaZhenTuZevUIManager::OnRewardBtnZevClick)
    .Handler("OnRuleZevClick", &BaZhenTuZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &BaZhenTuZevUIManager::OnCloseBtnZevClick);
} // namespace zev
