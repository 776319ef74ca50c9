/*
 * Runs a stage ladder window over two tracks, normal and hard, held in one state record. Opening
 * asks for that record, picks the track from the remembered current stage id and binds the view;
 * clicks then switch the track, open further windows or send requests whose replies bind the view
 * again. Binding, clicks and fights read the shown track from currentInfo, so it has to be set
 * before ZevLoadValue runs. Replies arrive later, so their callbacks are tied to the window's
 * lifetime. A fight goes out through the detail window, comes back through the entry passed to it
 * and ends by opening the battle window.
 */
#include "modes/challenge/guo_guan_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/guoguan_api.h"
#include "api/modes/pvp_api.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/row_record_support.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/rankreward_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <functional>
#include <memory>

namespace zev
{
using namespace challenge;
using FightEntry = std::function<void(const VariantList&)>;
using modekit::SetSprite;

// The indexes are a contract with the window template: pars 0 to 4 are the stage nodes, 5 to 11
// single objects, 12 to 15 the chest cells, next to six labels, five sprites and one 3D effect.
// Moving an entry in the template's containers means changing its index here.
void GuoGuanZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    for (int32_t i = 0; i < NodeCount; ++i)
        guanQias[static_cast<size_t>(i)] = Ensure<ZevGuoGuanGuanQia>(At(root, &ObjectListContainer::pars, i));
    normalModelObj = At(root, &ObjectListContainer::pars, 5);
    hardModelObj = At(root, &ObjectListContainer::pars, 6);
    limitObj = At(root, &ObjectListContainer::pars, 7);
    giftRewardObj = At(root, &ObjectListContainer::pars, 8);
    giftObj = At(root, &ObjectListContainer::pars, 9);
    passRewardBtn = At(root, &ObjectListContainer::pars, 10);
    rewardPanel = At(root, &ObjectListContainer::pars, 11);
    for (int32_t i = 0; i < RewardCount; ++i)
        rewards[static_cast<size_t>(i)] = Ensure<ZevGuoGuanRewardItem>(At(root, &ObjectListContainer::pars, 12 + i));
    fastestTime = At(root, &UILabelContainer::labels, 0);
    lowestFight = At(root, &UILabelContainer::labels, 1);
    limittip = At(root, &UILabelContainer::labels, 2);
    conditionDesc = At(root, &UILabelContainer::labels, 3);
    btnDesc1 = At(root, &UILabelContainer::labels, 4);
    btnDesc2 = At(root, &UILabelContainer::labels, 5);
    gift = At(root, &UISpriteContainer::sprites, 0);
    reward = At(root, &UISpriteContainer::sprites, 1);
    normalChosed = At(root, &UISpriteContainer::sprites, 2);
    hardChosed = At(root, &UISpriteContainer::sprites, 3);
    chapterRewardBtnSprite = At(root, &UISpriteContainer::sprites, 4);
    chapterRewardBtnFx = At(root, &UI3DFxContainer::ui3dFx, 0);
}

// Nothing is bound until the state arrives: the reply sets both records, then binds, then closes
// the chest panel, and onFinished is handed on to the bottom view as the last step.
void GuoGuanZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // onFinished is moved into the callback and moved out again inside it, which is why the lambda
    // has to be mutable.
    ZevCheckGuoGuanInfo(
        *facade, WhileAlive(*this,
                            [this, onFinished = std::move(onFinished)](const Ref<ZevGuoGuanInitInfo>& state) mutable
                            {
                                // The facade is fetched anew because the reply may run after this
                                // call has returned; the outer pointer is not captured.
                                ZevHttpWrapper* f = Facade();
                                if (!state || !f)
                                    return;
                                info = state;
                                // The remembered stage id decides the track: 3 opens the normal
                                // one, 1003 the hard one.
                                currentInfo = state->checkGuoGuanInfo(f->PlayerFields().guoGuanCurrent);
                                ZevLoadValue();
                                SetActive(rewardPanel, false);
                                ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::GGZJ);
                                // The bottom view goes under the window's first child; a window
                                // without children hosts it itself.
                                GameObject* panel = transform().childCount() > 0
                                                        ? &transform().GetChild(0)->gameObject()
                                                        : &gameObject();
                                ZevHuoDongBottomView::ZevShow(panel, ZevEHuoDongType::GuoGuan, std::move(onFinished));
                            }));
}

void GuoGuanZevUIManager::ZevDoEnable()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    // A click on the shade takes the same path as the close button.
    CloseOnShadeClick(*this, &GuoGuanZevUIManager::OnCloseBtnZevClick);
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
}

void GuoGuanZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevHttpWrapper* facade = Facade();
    // Compares the record's identity, not its contents. While the facade still holds the same
    // object, its stages may have changed in place, so binding the nodes again is enough.
    if (!facade || facade->PlayerFields().info == info)
    {
        ZevLoadGuanQias();
        return;
    }
    // A main sync dropped the cached state the window held: take the facade's again, on the same track.
    ReloadStateOnTrack(*facade);
}

void GuoGuanZevUIManager::ZevAfterReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // A reload follows a main sync, which drops the state the window held: the shown track is taken from the
    // state asked again, or the ladder keeps showing the dropped one.
    ReloadStateOnTrack(*facade);
}

void GuoGuanZevUIManager::ReloadStateOnTrack(ZevHttpWrapper& facade)
{
    // The track is kept as a flag taken before the request, because the reply brings new records
    // and the old pointer could not be matched against them. With no track shown yet it falls back
    // to normal.
    const bool normal = !currentInfo || currentInfo->IsNormal();
    ZevCheckGuoGuanInfo(facade, WhileAlive(*this,
                                           [this, normal](const Ref<ZevGuoGuanInitInfo>& state)
                                           {
                                               if (!state)
                                                   return;
                                               info = state;
                                               currentInfo = normal ? state->normal : state->hard;
                                               ZevLoadValue();
                                           }));
}

// Binds the whole view from info and currentInfo and can be called again after any change to them.
// With either one missing it returns at once and leaves the view as it was.
void GuoGuanZevUIManager::ZevLoadValue()
{
    if (!info || !currentInfo)
        return;
    // One flag drives both the chest sprite and its claim button, so the two cannot disagree about
    // whether today's chest is taken.
    const bool taken = info->todayRewarded;
    if (ui::Sprite* s = gift.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&s->gameObject(), !taken, Text("ui_com_baoxiang1_2"),
                                             Text("ui_com_baoxiang1_3"), true);
    if (ui::Sprite* s = reward.Get())
    {
        ZevButtonHelper::ZevSetButtonEnabled(&s->gameObject(), !taken, Text("ui_yj_lingjiangli"),
                                             Text("ui_jl_yilingqu"), false);
        s->MakePixelPerfect();
    }
    // The two tab sprites get opposite states from the same flag, so exactly one is marked as
    // chosen.
    const bool normal = currentInfo->IsNormal();
    if (ui::Sprite* s = normalChosed.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&s->gameObject(), normal, Text("ui_com_btn9"), Text("ui_com_btn10"),
                                             false);
    if (ui::Sprite* s = hardChosed.Get())
        ZevButtonHelper::ZevSetButtonEnabled(&s->gameObject(), !normal, Text("ui_com_btn9"), Text("ui_com_btn10"),
                                             false);

    // Can be null, so the uses below check it: the holder labels then show the nobody text and the
    // hard texts are left alone.
    const Ref<ZevGuoGuanGuanQiaInfo> stage = currentInfo->CurretGuanQianInfo();
    auto holder = [](const Ref<GuoGuanPlayerInfo>& p, const char* key)
    {
        // A missing player and a player with an empty name both count as no record holder.
        if (!p || p->name.IsNullOrEmpty())
            return kit::Loc("nobodyPassLevel");
        return Format(kit::Loc(key), {FormatArg(p->name), FormatArg(p->fight)});
    };
    SetText(fastestTime, holder(stage ? stage->fastestPlayer : nullptr, "fastestTimePass"));
    SetText(lowestFight, holder(stage ? stage->lowestPlayer : nullptr, "lowestFightPass"));

    // The handicap belongs to the hard track, the gift objects to the normal one.
    SetActive(limitObj, !normal);
    SetActive(giftRewardObj, normal);
    SetActive(giftObj, normal);
    if (!normal && stage)
    {
        SetText(conditionDesc, stage->conditionDesc.str());
        const Text kind = kit::Loc("debufftype" + std::to_string(stage->debuffType));
        // The handicap is stored as a fraction and shown in percent: 0.25 gives 25.
        SetText(limittip,
                Format(kit::Loc("guoguanhardlimit"), {FormatArg(kind), FormatArg(stage->debuffPersent * 100)}));
    }

    const size_t chest = info->rewards.Count();
    // Walks the cells rather than the data: cells past the end of the reward list are bound to
    // null, so a list that got shorter leaves no old item behind.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (ZevGuoGuanRewardItem* cell = rewards[i].Get())
            cell->ZevBindValue(i < chest ? info->rewards[i] : nullptr);

    ZevLoadGuanQias();

    const std::optional<Group> group = ShownGroup();
    GameObject* button = chapterRewardBtnSprite ? &chapterRewardBtnSprite->gameObject() : nullptr;
    // Without an open group the button is hidden and the rest is skipped, since the lines below
    // index entries 0 and 2.
    if (!group || group->Count() != 3)
    {
        if (button)
            button->SetActive(false);
        return;
    }
    const Group& g = *group;
    SetText(btnDesc1, g[0]->btndesc1.str());
    // The second text takes the stage number without the hard track's offset, so 1003 is shown as
    // 3. An empty format leaves the label unchanged.
    if (!g[0]->btndesc2.IsNullOrEmpty())
        SetText(btnDesc2, Format(g[0]->btndesc2, {FormatArg(currentInfo->current % 1000)}));
    if (button)
        button->SetActive(true);
    // The first entry of the group supplies the texts, the third the icon and the effect.
    SetSprite(chapterRewardBtnSprite, g[2]->smallIcon);
    ZevPlayChapterRewardBtnFx(g);
}

// Can run without the rest of ZevLoadValue, as ZevdoUnhide does, because it needs nothing but
// currentInfo.
void GuoGuanZevUIManager::ZevLoadGuanQias()
{
    if (!currentInfo)
        return;
    // The nodes keep this action, so it is bound weakly and does not hold on to the window.
    const ZevGuoGuanGuanQia::ClickAction click = Weak(*this, &GuoGuanZevUIManager::OnGuoQuanZevClick);
    const size_t stages = currentInfo->guanQias.Count();
    for (size_t i = 0; i < guanQias.size(); ++i)
        if (ZevGuoGuanGuanQia* node = guanQias[i].Get())
            node->ZevBindValue(i < stages ? currentInfo->guanQias[i] : nullptr, currentInfo->current, click);
}

GuoGuanZevUIManager::Group GuoGuanZevUIManager::EntriesOf(const Group& all, bool normal)
{
    auto out = Group::New();
    // Ids below 1000 are the normal track, the others the hard one: 5 passes with normal set, 1005
    // with it clear. Null entries are dropped here, so the methods that take the result can
    // dereference its entries unchecked.
    if (all)
        for (const auto& entry : *all)
            if (entry && (entry->daGuan < 1000) == normal)
                out.Add(entry);
    return out;
}

std::optional<GuoGuanZevUIManager::Group> GuoGuanZevUIManager::GetGuoGuanChapterReward(const Group& entries,
                                                                                       int32_t currentId)
{
    const size_t n = entries.Count();
    // Groups are cut by position, not by id, so a list of two or seven entries has no valid split
    // and gives no group.
    if (n < 3 || n % 3 != 0)
        return std::nullopt;
    for (size_t start = 0; start < n; start += 3)
    {
        bool claimable = false;
        bool ahead = false;
        for (size_t i = start; i < start + 3; ++i)
        {
            // Two things keep a group in view: an entry with status 1, or an entry whose id is at
            // or above the current stage. With ids 1, 2, 3 all at status 2 and current 12 the
            // group is skipped; one status 1 among them keeps it.
            claimable = claimable || entries[i]->status == 1;
            ahead = ahead || entries[i]->daGuan >= currentId;
        }
        if (claimable || ahead)
        {
            auto group = Group::New();
            for (size_t i = start; i < start + 3; ++i)
                group.Add(entries[i]);
            return group;
        }
    }
    return std::nullopt;
}

// The bar has two parts: up to the first threshold it fills to 0.34, from there to the last one it
// uses the remaining 0.66. The comparisons use full ids, the quotients the ids without the track
// offset, so both tracks fill alike.
float GuoGuanZevUIManager::ChapterProgress(int32_t current, int32_t d0, int32_t d2)
{
    const int32_t c = current % 1000;
    const int32_t first = d0 % 1000;
    const int32_t last = d2 % 1000;
    auto quotient = [](float num, float den) { return den == 0 ? 0.0f : num / den; };
    // Before the first threshold the fill is the share of the way to it: stage 1003 with threshold
    // 1005 gives 3 / 5 * 0.34 = 0.204.
    if (current < d0)
        return quotient(static_cast<float>(c), static_cast<float>(first)) * 0.34f;
    // One is subtracted from the distance: 1015 between 1010 and 1030 gives 4 / 20 * 0.66 + 0.34 =
    // 0.472. Equal thresholds make the divisor 0, and the result is then 0.34.
    if (d2 >= current)
        return quotient(static_cast<float>(c - first - 1), static_cast<float>(last - first)) * 0.66f + 0.34f;
    return 1.0f;
}

// Both the button and the click on it ask here, so the window that opens gets the group chosen by
// the same rule as the icon.
std::optional<GuoGuanZevUIManager::Group> GuoGuanZevUIManager::ShownGroup() const
{
    if (!info || !currentInfo)
        return std::nullopt;
    return GetGuoGuanChapterReward(EntriesOf(info->guoGuanReward, currentInfo->IsNormal()), currentInfo->current);
}

// Safe to call on each binding: an effect that already plays under the wanted name is left running
// instead of being restarted.
void GuoGuanZevUIManager::ZevPlayChapterRewardBtnFx(const Group& group)
{
    UI3DFX* fx = chapterRewardBtnFx.Get();
    if (!fx)
        return;
    bool open = false;
    // The effect plays while at least one entry has a status other than 2.
    if (group)
        for (const auto& entry : *group)
            open = open || entry->status != 2;
    if (!open || group.Count() < 3)
    {
        fx->Stop();
        // The name is cleared together with the stop, so the next open group does not count as
        // already playing.
        playingFx = Text("");
        return;
    }
    const Text name = group[2]->specialEffect;
    if (fx->isPlaying && playingFx == name)
        return;
    // When another effect is running, it is stopped and its child objects are destroyed first, so
    // the old visuals do not stay under the new one.
    if (fx->isPlaying)
    {
        fx->Stop();
        for (Transform* child : fx->transform().children())
            child->gameObject().world().Destroy(child->gameObject());
    }
    playingFx = name;
    fx->Play(name.str());
}

// Serves the clicks on the nodes, whichever stage they show; whether the stage may be fought is
// not decided here but in the detail window.
void GuoGuanZevUIManager::OnGuoQuanZevClick(const Ref<ZevGuoGuanGuanQiaInfo>& stage)
{
    SetActive(rewardPanel, false);
    DoClickGuanQia(stage);
}

// The challenge button differs from a node click only in its stage: it takes the track's current
// one.
void GuoGuanZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
    if (currentInfo)
        DoClickGuanQia(currentInfo->CurretGuanQianInfo());
}

void GuoGuanZevUIManager::OnnormalModelZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!info || !info->normal || !facade)
        return;
    currentInfo = info->normal;
    // Storing the track's stage id in the facade is what makes the next opening choose this track
    // again.
    facade->SetGuoGuanCurrent(currentInfo->current);
    ZevLoadValue();
    ZevDisableButton(normalModelObj);
    ZevEnableButton(hardModelObj);
}

// The checks run in a fixed order: the server's switch first, then the progress. A player at stage
// 150 with the switch off is told that the mode is closed, not that he has to go further.
void GuoGuanZevUIManager::OnhardModelZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!info || !currentInfo || !facade)
        return;
    if (!info->hardIsOpen)
    {
        kit::Toast("hardModeNotOpen");
        return;
    }
    // Stage 99 is still refused and 100 is the first to pass. On the hard track itself the ids lie
    // above 1000, so the check does not get in the way there.
    if (currentInfo->current <= HardOpensAbove)
    {
        kit::Toast("cantplayhardmode");
        return;
    }
    if (!info->hard)
        return;
    currentInfo = info->hard;
    facade->SetGuoGuanCurrent(currentInfo->current);
    ZevLoadValue();
    ZevDisableButton(hardModelObj);
    ZevEnableButton(normalModelObj);
}

void GuoGuanZevUIManager::OnGiftZevClick(const Variant&)
{
    if (GameObject* panel = rewardPanel.Get())
        panel->SetActive(!panel->activeSelf());
}

void GuoGuanZevUIManager::OnDituZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
}

// Both refusals are decided locally and send no request: a chest already taken today, and a track
// whose current stage is 0.
void GuoGuanZevUIManager::OnRewardZevClick(const Variant&)
{
    if (!info || !currentInfo)
        return;
    if (info->todayRewarded)
    {
        ZevShowWarning(kit::Loc("warning"), kit::Loc("GuoGuan_rewarded"), kit::Loc("sure"), nullptr, false);
        return;
    }
    if (currentInfo->current == 0)
    {
        ZevShowWarning(kit::Loc("warning"), kit::Loc("GuoGuan_cantreward"), kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevShowAlertView(
        kit::Loc("Hint"), kit::Loc("GuoGuan_giftHint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        WhileAlive(*this,
                   [this]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       // The names are collected before the request goes out, so the list handed
                       // to the reward popup shows who was there before the reward.
                       const List<Text> names = GetAllWuJiangNames(*facade);
                       ZevGuoGuanReward(
                           *facade,
                           WhileAlive(*this,
                                      [this, names](const Ref<ZevRewardGuoGuanResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          // Status 0 shows the drops and refreshes the top bar,
                                          // status 1 warns that the chest was already taken; other
                                          // values show nothing.
                                          if (reply->status == 0)
                                          {
                                              ShowReceivedItems(Handle<GameObject>(gameObject()), rewardObj,
                                                                reply->drops, names,
                                                                WhileAlive(*this, [this](Handle<GameObject> view)
                                                                           { rewardObj = view; }),
                                                                false);
                                              if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                  top->UpdateValue();
                                          }
                                          else if (reply->status == 1)
                                              ZevShowWarning(kit::Loc("warning"), kit::Loc("GuoGuan_rewarded"),
                                                             kit::Loc("sure"), nullptr, false);
                                          // Runs for each reply that is not null, whatever its
                                          // status, so the chest state and its cells follow the
                                          // records.
                                          ZevLoadValue();
                                      }));
                   }),
        false);
}

void GuoGuanZevUIManager::OnResetZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
    if (!currentInfo)
        return;
    // The id is taken before the dialog opens, so the request resets the stage the player was
    // asked about, even if the shown track changes meanwhile.
    const int32_t current = currentInfo->current;
    ZevShowAlertView(kit::Loc("Hint"), kit::Loc("GuoGuan_resetHint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this, current]
                                {
                                    ZevHttpWrapper* facade = Facade();
                                    ZEV_FAIL_NULL(facade);
                                    ZevResetGuoGuan(*facade, current,
                                                    WhileAlive(*this,
                                                               [this](const Ref<ZevGuoGuanInfo>& track)
                                                               {
                                                                   if (!track)
                                                                       return;
                                                                   currentInfo = track;
                                                                   ZevLoadValue();
                                                               }));
                                }),
                     false);
}

void GuoGuanZevUIManager::OnRankBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!currentInfo)
        return;
    // The type is worked out once and captured, so the ladder request and the window that shows
    // its reply agree.
    const int32_t type = currentInfo->IsNormal() ? RankNormal : RankHard;
    ZevLoadLadder(*facade, type, RankCount,
                  WhileAlive(*this,
                             [this, type](const Ref<ZevRankResp>& reply)
                             {
                                 if (!reply)
                                     return;
                                 ZevShowWindow(
                                     Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                                     Pars{Variant(type),
                                          Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(reply->infos)),
                                          Variant(kit::Loc("bigMillionaireRankFormat"))},
                                     true, nullptr);
                             }),
                  nullptr);
}

void GuoGuanZevUIManager::OnGiftRewardZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckGuoGuanRewards(*facade, WhileAlive(*this,
                                               [this](const Ref<ZevCheckRewardResp>& reply)
                                               {
                                                   if (!reply)
                                                       return;
                                                   // The title is a static of the other window and not
                                                   // part of its pars, so it is set before that window
                                                   // is shown.
                                                   rankrewardZevUIManager::title = kit::Loc("GuoGuanRankTitle");
                                                   ZevShowWindow(
                                                       Handle<GameObject>(gameObject()), Text("ui_win_rankreward"),
                                                       Pars{Variant::Shared(reply), Variant(std::string("GuoGuanRank")),
                                                            Variant(std::string("GuoGuanRankLabel"))},
                                                       true, nullptr);
                                               }));
}

void GuoGuanZevUIManager::OnPassRewardBtnZevClick(const Variant&)
{
    const std::optional<Group> group = ShownGroup();
    // The group is worked out anew at the click, since the records may have changed since the
    // button was bound; with no open group the click does nothing.
    if (!group || group->Count() != 3 || !currentInfo)
        return;
    const float p = ChapterProgress(currentInfo->current, (*group)[0]->daGuan, (*group)[2]->daGuan);
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveChapterReward"),
                  Pars{Variant::Shared(std::make_shared<Group>(*group)), Variant(2), Variant(p)}, false, nullptr);
}

void GuoGuanZevUIManager::OnRuleZevClick(const Variant&)
{
    SetActive(rewardPanel, false);
    // The view made earlier is passed in and the returned one is remembered; a null result keeps
    // the old handle.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::GGZJ,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void GuoGuanZevUIManager::OnshoppingBtnZevClick(const Variant&)
{
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_store"), Pars{Variant(std::string("zj"))}, false,
               nullptr);
}

void GuoGuanZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

bool GuoGuanZevUIManager::ShowHint(const Variant&)
{
    return NoRuleDialogShown(gameObject());
}

void GuoGuanZevUIManager::DoClickGuanQia(const Ref<ZevGuoGuanGuanQiaInfo>& stage)
{
    // The detail window receives the way back into this one as a shared function. It is bound
    // weakly, so a window further on that still holds it does not keep the ladder alive.
    auto fight = std::make_shared<FightEntry>(Weak(*this, &GuoGuanZevUIManager::ZevDoFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_GuoGuanDetail"),
                  Pars{Variant::Shared(fight), Variant::Shared(currentInfo), Variant::Shared(stage)}, false, nullptr);
}

// Each parameter is optional: a missing line-up or skill list is read from an empty Variant, and a
// back level that is missing or not an integer becomes 1.
void GuoGuanZevUIManager::ZevDoFormationFight(const VariantList& pars)
{
    const List<Text> wuJiangs = TextsOf(pars.empty() ? Variant() : pars[0]);
    const int32_t backLevel =
        pars.size() > 1 && (pars[1].kind() == Variant::Kind::Int || pars[1].kind() == Variant::Kind::Int64)
            ? pars[1].AsInt()
            : 1;
    const List<Text> wiseSkillIds = TextsOf(pars.size() > 2 ? pars[2] : Variant());
    ZevHttpWrapper* facade = Facade();
    // The line-up is stored before it is checked, so a line-up that the check rejects is stored
    // too.
    if (facade)
        ZevresetGuoGuanWuJiang(*facade, wuJiangs, wiseSkillIds);
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(wuJiangs)))
        return;
    CoverThenReturn(*this, backLevel,
                    WhileAlive(*this,
                               [this, wuJiangs, wiseSkillIds]
                               {
                                   ZevDoFight(wuJiangs, wiseSkillIds);
                               }));
}

void GuoGuanZevUIManager::ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds)
{
    auto start = MakeRef<ZevGuoGuanBattleReq>();
    start->wuJiangs = wuJiangs;
    start->wiseSkillIds = wiseSkillIds;
    // The stage is read when the fight starts, from the shown track, and not taken from the stage
    // that was clicked; without a track it is 0.
    start->current = currentInfo ? currentInfo->current : 0;
    start->bossID = BattleBossId();
    UIController* controller = UIController::instance();
    // The move to the battle starts from the window the controller has on top, because the detail
    // or formation window may be above the ladder; without one it starts from the ladder itself.
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

// The handlers are registered by name, so a string here has to stay the same as the name it is
// looked up by. ShowHint needs a wrapper because it returns a bool, which has to be turned into a
// Variant, and because it may be called without an argument.
ZEV_REGISTER_TYPE(GuoGuanZevUIManager)
    .Base<UIManager>()
    .Handler("OnTiaoZhanZevClick", &GuoGuanZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnnormalModelZevClick", &GuoGuanZevUIManager::OnnormalModelZevClick)
    .Handler("OnhardModelZevClick", &GuoGuanZevUIManager::OnhardModelZevClick)
    .Handler("OnGiftZevClick", &GuoGuanZevUIManager::OnGiftZevClick)
    .Handler("OnDituZevClick", &GuoGuanZevUIManager::OnDituZevClick)
    .Handler("OnRewardZevClick", &GuoGuanZevUIManager::OnRewardZevClick)
    .Handler("OnResetZevClick", &GuoGuanZevUIManager::OnResetZevClick)
    .Handler("OnRankBtnZevClick", &GuoGuanZevUIManager::OnRankBtnZevClick)
    .Handler("OnGiftRewardZevClick", &GuoGuanZevUIManager::OnGiftRewardZevClick)
    .Handler("OnPassRewardBtnZevClick", &GuoGuanZevUIManager::OnPassRewardBtnZevClick)
    .Handler("OnRuleZevClick", &GuoGuanZevUIManager::OnRuleZevClick)
    .Handler("OnshoppingBtnZevClick", &GuoGuanZevUIManager::OnshoppingBtnZevClick)
    .Handler("OnCloseBtnZevClick", &GuoGuanZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(GuoGuanZevUIManager&, std::span<const Variant>)>(
                             [](GuoGuanZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
