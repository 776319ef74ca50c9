/*
 * Runs the training of a descendant with books and the purchase of further training attempts. Each
 * Show rebinds the whole view: BindValue offers either the book list or, with no attempts left,
 * the recovery countdown and the way to buy more. A click on train passes the local checks, then
 * DOTrain sends the request and its reply drives the gain labels, the master's fight change and
 * the stage callback. Two baselines link these steps, the master's fight value and a copy of the
 * aptitude, and both must be taken before the reply changes the data.
 */
#include "social/descendants/descendant_train_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/descendant_rules.h"
#include "social/descendants/descendant_widgets.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/zev_train_book_list.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::BookCell;
using descendant_widgets::OnClick;
using descendant_widgets::VipLevel;

namespace
{
// Templates may carry fewer entries than the view asks for; a missing one becomes an empty handle,
// so its field is cleared and does not keep an old value.
template <class T> Handle<T> EntryAt(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

void ShowTrainPanel(const Handle<ui::Panel>& panel, bool shown)
{
    if (ui::Panel* p = panel.Get())
        p->gameObject().SetActive(shown);
}

void RefreshTopWindow()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}
} // namespace

// The baseline starts as an aptitude object and is never left null, because ShowTrainSuccess reads
// its fields without a check.
DescendantTrainUIManager::DescendantTrainUIManager() : oldTrainAptitude(MakeRef<Aptitude>()) {}

void DescendantTrainUIManager::InitUI()
{
    // The base has to run first: it fills objs, uilabels, panels and onClickWrappers, from which
    // the entries below are taken.
    DescendantStageManager::InitUI();
    contentView = EntryAt(objs, 0);
    learnObj = EntryAt(objs, 1);
    recoveringObj = EntryAt(objs, 2);
    // The indexes are positions in the template's object list; 3 to 6 are not taken here.
    addValueObj = EntryAt(objs, 7);
    // Pairs each label field with its position in the template, so that a changed template order
    // means editing one table.
    struct LabelAt
    {
        Handle<ui::Label>* field;
        size_t index;
    };
    const LabelAt labels[] = {
        {&childQuality, 0},      {&childName, 1},     {&masterName, 2},   {&leaderValue, 3},    {&forceVale, 4},
        {&IQValue, 5},           {&politicalVale, 6}, {&progress, 7},     {&trainNeedCount, 8}, {&trainLeaveCount, 9},
        {&recoverNeedGold, 10},  {&recoverTimer, 11}, {&buyOnceNeed, 12}, {&buyOnceCount, 13},  {&buyMultipleNeed, 14},
        {&buyMultipleCount, 15}, {&leaderAdd, 16},    {&forceAdd, 17},    {&IQAdd, 18},         {&politicalAdd, 19},
        {&fightAddLabel, 20}};
    for (const LabelAt& l : labels)
        *l.field = EntryAt(uilabels, l.index);
    Handle<OnClickWrapper>* clicks[] = {&closeTrainBtn, &trainBtn,   &recoveringBtn,
                                        &closeBuyCount, &buyOnceBtn, &buyMultipleBtn};
    // Here the order of the array is the template's order: entry 0 closes the view and entry 1
    // trains.
    for (size_t i = 0; i < std::size(clicks); ++i)
        *clicks[i] = EntryAt(onClickWrappers, i);
    // Entries 0 and 1 are the content and success panels, which the base has already taken.
    trainListPanel = EntryAt(panels, 2);
    buyCountPanel = EntryAt(panels, 3);
    fightAddPanel = EntryAt(panels, 4);
    const GameObject& root = gameObject();
    Handle<ui::Sprite>* sprites[] = {&childIcon, &childFrame, &masterIcon, &masterFrame, &matSprite};
    for (size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = At(root, &UISpriteContainer::sprites, i);
    progressValue = At(root, &UISliderContainer::sliders, 0);
    // The list component is added at run time, so a second InitUI would put another one on the
    // same panel. Show guards against that with isInitUI.
    if (ui::Panel* p = trainListPanel.Get())
        trainBookList = Handle<ZevTrainBookList>(p->gameObject().AddComponent<ZevTrainBookList>());
    OnClick(closeTrainBtn, Weak(*this, &DescendantTrainUIManager::OnCloseView));
    // The panel belongs to the fight change animation and stays hidden until FightAdd switches it
    // on.
    if (ui::Panel* p = fightAddPanel.Get(); p && p->gameObject().activeSelf())
        p->gameObject().SetActive(false);
}

void DescendantTrainUIManager::SetPanelDepth()
{
    DescendantStageManager::SetPanelDepth();
    // One above the content panel, whose depth the base has just set: baseDepth 10 gives 12 there
    // and 13 here. Before the base call the list would be placed by the old depth.
    if (ui::Panel* list = trainListPanel.Get())
        list->depth = (panel ? panel->depth : 0) + 1;
}

int32_t DescendantTrainUIManager::MasterFight() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (!descendant)
        return 0;
    const Ref<WuJiangBase> master = ZevGetWuJiang(*facade, descendant->master);
    // A descendant without a known master counts as 0, so comparing two results stays valid in
    // that case.
    return master ? master->Fight(facade->WuJiangSource()) : 0;
}

void DescendantTrainUIManager::Show(const Ref<Descendant>& d, ChangeStage change, CloseAction closeAction,
                                    bool needShow, UpdateDescendant)
{
    // Assigned ahead of KeepShown because MasterFight on the next line reads it; otherwise the
    // baseline would belong to the master of the descendant shown before.
    descendant = d;
    oldFightVal = MasterFight();
    if (!isInitUI)
    {
        InitUI();
        // Needs the panel handles that InitUI has just found. As this runs once, baseDepth must be
        // set before the first Show.
        SetPanelDepth();
        isInitUI = true;
        UIController* controller = UIController::instance();
        // The training state is fetched once from the open window. If another window is current at
        // the first Show, it stays null and BindValue stops after the descendant's own values.
        if (auto* window = controller ? dynamic_cast<DescendantZevUIManager*>(controller->uiManager.Get()) : nullptr)
            trainBookInfo = window->TrainBookInfo();
        if (const ZevHttpWrapper* facade = kit::Facade())
            sysInfo = facade->ZevSysInfo();
    }
    // BindValue reads windowNeedShow and may call the close action, so both have to be stored
    // before it.
    KeepShown(d, std::move(change), std::move(closeAction), needShow);
    BindValue();
    ShowChildTexture();
}

void DescendantTrainUIManager::OnCloseView(const Handle<GameObject>& object)
{
    // The window hears of the close before the content is hidden. Besides the close button,
    // BindValue comes here too when the view is not to be shown.
    if (OnCloseViewAction)
        OnCloseViewAction(object);
    SetActive(contentView, false);
}

void DescendantTrainUIManager::BindValue()
{
    // A view that is not to be shown is closed through the normal path, yet the values below are
    // still bound, so its labels are current.
    if (windowNeedShow)
        SetActive(contentView, true);
    else
        OnCloseView(Handle<GameObject>(gameObject()));
    if (!descendant)
        return;
    const Descendant& d = *descendant;
    SetText(childQuality, Str(kit::Loc("Descendant_Quality" + std::to_string(d.qulity))));
    SetText(childName, Str(d.name));
    SetText(masterName, Str(ZevDropHelper::ZevDropTitle(d.master)));
    SetText(leaderValue, std::to_string(d.aptitude ? d.aptitude->leader : 0));
    SetText(forceVale, std::to_string(d.aptitude ? d.aptitude->force : 0));
    SetText(IQValue, std::to_string(d.aptitude ? d.aptitude->IQ : 0));
    SetText(politicalVale, std::to_string(d.aptitude ? d.aptitude->political : 0));
    const int32_t cur = d.stageInfo ? d.stageInfo->curValue : 0;
    const int32_t max = d.stageInfo ? d.stageInfo->maxValue : 0;
    // With curValue 9 and maxValue 10 this reads 90%; a descendant without stage info is shown as
    // 0 of 0.
    SetText(progress, Str(Fmt("{0}%", {ProgressPercent(cur, max)})));
    if (ui::Slider* bar = progressValue.Get())
        bar->SetValue(ProgressFraction(cur, max));
    ZevAtlasHelper::ZevBindSprite(childIcon.Get(), GetHeadAtlas(d, false), GetHeadIcon(d, false), false);
    ZevStarHelper::ZevBindHeadFrame(childFrame.Get(), GetColorID(d, false), false);
    ZevAtlasHelper::ZevBindDropSprite(masterIcon.Get(), d.master, true);
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<WuJiangBase> master = facade ? ZevGetWuJiang(*facade, d.master) : nullptr;
    ZevStarHelper::ZevBindHeadFrame(masterFrame.Get(), master ? master->breakLevel : 0, true);
    if (!trainBookInfo)
        return;
    const TrainBookInfo& info = *trainBookInfo;
    SetText(trainLeaveCount, Str(Fmt("Descendant_trainLeaveCount", {info.trainCount, info.maxTrainCount})));
    // No attempts left: the learning part gives way to the recovery part, and the method returns
    // before touching the book list.
    if (info.trainCount < 1)
    {
        SetActive(learnObj, false);
        SetActive(recoveringObj, true);
        ShowTrainPanel(buyCountPanel, false);
        OnClick(recoveringBtn, WhileAlive(*this, [this](Handle<GameObject>) { OnRecoveringBtnClick(); }));
        if (info.leaveRecoverTime > 0)
        {
            // BindValue runs on each show and after a countdown, so the running routine is stopped
            // first; without that, several would write the same timer label.
            StopRoutine("ShowRecoveringTime");
            StartRoutine("ShowRecoveringTime", ShowRecoveringTime(Handle<DescendantTrainUIManager>(*this)));
        }
        return;
    }
    SetActive(learnObj, true);
    SetActive(recoveringObj, false);
    OnClick(trainBtn, WhileAlive(*this, [this](Handle<GameObject>) { OnTrainBtnClick(); }));
    ZevTrainBookList* list = trainBookList.Get();
    if (!list)
        return;
    // Set before a book is checked below, because checking one reports back through this handler,
    // and that is how currentBook, the icon and the price get filled.
    list->SetOnDetailZevClick(Weak(*this, &DescendantTrainUIManager::OnTrainBook));
    list->UpdateList(info.trainBook, 0, false);
    if (info.trainBook.Count() > 0)
    {
        if (currentBook)
        {
            // OnTrainBook stores whatever it is given, null included, so clearing the check can
            // empty currentBook. The copy keeps the book's id for the search.
            const Ref<TrainBook> chosen = currentBook;
            list->SetZevCheckedValue(nullptr);
            // Books are matched by id and not by reference, since a refreshed list may hold new
            // objects for the same books. If the chosen book is gone, nothing is checked.
            for (const Ref<TrainBook>& book : info.trainBook)
                if (book && book->bookID == chosen->bookID)
                {
                    list->SetZevCheckedValue(book);
                    break;
                }
        }
        else
            list->SetZevCheckedValue(info.trainBook[0]);
    }
    list->Reposition();
}

void DescendantTrainUIManager::OnTrainBook(const Ref<TrainBook>& book)
{
    // Stored before the null check, so a cleared choice also empties currentBook; the icon and
    // price of the last book then stay as they were.
    currentBook = book;
    if (!book)
        return;
    if (ui::Sprite* s = matSprite.Get())
    {
        s->spriteName = BookCell(book->bookID, DescendantTrainBookTbl::icon).str();
        // Comes after the name is set, because the size is taken from the sprite now chosen.
        s->MakePixelPerfect();
    }
    SetText(trainNeedCount, std::to_string(GetNeedCount(*book)));
}

void DescendantTrainUIManager::OnTrainBtnClick()
{
    if (!descendant)
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    // Counts the material in the player's pack; a book that needs none, or no book at all, gives
    // 0.
    const int32_t held =
        facade && currentBook && currentBook->useMat ? ZevGetPackageItemNum(*facade, currentBook->useMat->name) : 0;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    // CheckTrain makes the decision and this switch only acts on it. The payment cases read
    // currentBook directly, so they rely on a null book being answered with NoBook.
    switch (CheckTrain(*descendant, currentBook.get(), VipLevel(), held))
    {
    case TrainCheck::NoBook:
        kit::Toast("Descendant_trainSelect");
        return;
    case TrainCheck::Complete:
        kit::Toast("Descendant__trainStatus4");
        return;
    case TrainCheck::VipTooLow:
        kit::Toast("Descendant__trainStatus3");
        return;
    case TrainCheck::PayGold:
        // The top window checks the player's gold; when there is no top window, the request goes
        // out without that check.
        if (!top || top->CheckGold(currentBook->needGold))
            DOTrain();
        return;
    case TrainCheck::PaySilver:
        if (!top || top->CheckSilver(currentBook->needSilver))
            DOTrain();
        return;
    case TrainCheck::NoPrice:
        return;
    case TrainCheck::TooLittleMaterial:
        kit::Toast("Descendant_trainMatNone");
        return;
    case TrainCheck::Train:
        DOTrain();
        return;
    }
}

void DescendantTrainUIManager::DOTrain()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!descendant || !currentBook)
        return;
    oldTrainAptitude = MakeRef<Aptitude>();
    // A copy and not a second reference: if the reply changed the aptitude in place, a shared
    // object would change with it and each gain would read +0.
    oldTrainAptitude->CopyFrom(descendant->aptitude ? descendant->aptitude : MakeRef<Aptitude>());
    auto req = MakeRef<TrainBookReq>();
    req->id = descendant->id;
    req->bookID = currentBook->bookID;
    ZevTrainBook(*facade, req,
                 WhileAlive(*this,
                            [this](const Ref<TrainBookResp>& reply)
                            {
                                if (!reply)
                                    return;
                                // A refused training changes nothing in the view; the status
                                // number picks the toast, so status 3 shows
                                // Descendant__trainStatus3.
                                if (reply->status != 0)
                                {
                                    kit::Toast("Descendant__trainStatus" + std::to_string(reply->status));
                                    return;
                                }
                                // The master's fight value is computed afresh after the reply.
                                // With 100 before and 120 now, FightAdd shows +20 and 120 becomes
                                // the next baseline; an equal value starts no animation.
                                const int32_t f = MasterFight();
                                if (f != oldFightVal)
                                {
                                    StopRoutine("FightAdd");
                                    StartRoutine("FightAdd",
                                                 FightAdd(Handle<DescendantTrainUIManager>(*this), f, oldFightVal));
                                    oldFightVal = f;
                                }
                                // Has to run before the stage callback, since that may rebind or
                                // leave the view, while the gains still need the old aptitude.
                                ShowTrainSuccess();
                                // Stage 3 means the training is finished. The stage change then
                                // waits for the dialog, so the player sees the result first; in
                                // other cases it follows at once.
                                const bool complete = reply->descendant && reply->descendant->stageInfo &&
                                                      reply->descendant->stageInfo->stage == 3;
                                if (complete)
                                {
                                    // The dialog can outlive this view, so the callback is tied to
                                    // the view's life and does nothing once it is gone.
                                    const auto onward = WhileAlive(*this,
                                                                   [this]
                                                                   {
                                                                       if (changeStage)
                                                                           changeStage(true);
                                                                   });
                                    AlertHooks::showAlertView(kit::Loc("Descendant_congratulation"),
                                                              kit::Loc("Descendant_TrainSuccess"), Text(), nullptr,
                                                              kit::Loc("Descendant_openMarriage"), onward, false, false,
                                                              false, onward);
                                }
                                else if (changeStage)
                                    changeStage(true);
                                RefreshTopWindow();
                            }));
}

void DescendantTrainUIManager::ShowTrainSuccess()
{
    if (!descendant)
        return;
    // By now the held descendant carries the reply's aptitude, so subtracting the copy made in
    // DOTrain gives the gain: 3 now and 0 before is shown as +3. The subtraction is done in 64
    // bits so that it cannot overflow.
    const Ref<Aptitude> now = descendant->aptitude ? descendant->aptitude : MakeRef<Aptitude>();
    SetText(leaderAdd, Str(SignedGain(int64_t{now->leader} - oldTrainAptitude->leader)));
    SetText(forceAdd, Str(SignedGain(int64_t{now->force} - oldTrainAptitude->force)));
    SetText(IQAdd, Str(SignedGain(int64_t{now->IQ} - oldTrainAptitude->IQ)));
    SetText(politicalAdd, Str(SignedGain(int64_t{now->political} - oldTrainAptitude->political)));
    if (GameObject* shown = addValueObj.Get())
    {
        shown->SetActive(true);
        if (ui::Tween* tween = shown->GetComponent<ui::Tween>())
        {
            // Rewound first, so a second training soon after the first plays the animation from
            // its start.
            tween->ResetToBeginning();
            tween->PlayForward();
            // The earlier hide routine is dropped; otherwise two would watch the same tween.
            StopRoutine("HideAfterTween");
            StartRoutine("HideAfterTween", HideAfterTween(Handle<DescendantTrainUIManager>(*this)));
        }
    }
    // The present values become the new baseline, so a further call without a training would show
    // gains of +0.
    oldTrainAptitude = MakeRef<Aptitude>();
    oldTrainAptitude->CopyFrom(now);
}

Routine DescendantTrainUIManager::HideAfterTween(Handle<DescendantTrainUIManager> self)
{
    co_await NextFrame();
    while (true)
    {
        // The view, the object and the tween are looked up again after each wait, because any of
        // them may have been destroyed in between; the routine then simply ends.
        auto* v = self.Get();
        GameObject* shown = v ? v->addValueObj.Get() : nullptr;
        ui::Tween* tween = shown ? shown->GetComponent<ui::Tween>() : nullptr;
        if (!tween)
            co_return;
        // A tween that is no longer enabled counts as finished, and its object can be hidden.
        if (!tween->enabled())
        {
            shown->SetActive(false);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine DescendantTrainUIManager::FightAdd(Handle<DescendantTrainUIManager> self, int32_t finalVal, int32_t oldVal)
{
    const int64_t gain = int64_t{finalVal} - oldVal;
    if (auto* v = self.Get())
    {
        ShowTrainPanel(v->fightAddPanel, true);
        // A loss brings its own minus sign and a gain needs the plus added: 95 after 100 reads -5,
        // 120 after 100 reads +20.
        SetText(v->fightAddLabel, finalVal < oldVal ? std::to_string(gain) : "+" + std::to_string(gain));
    }
    const float start = Time::realTime();
    // RiseFightGain moves the panel by the time passed since the start and ends the loop when it
    // returns false. The handle is fetched anew after each frame, so a destroyed view ends it as
    // well.
    for (auto* v = self.Get(); v && descendant_widgets::RiseFightGain(v->fightAddPanel, Time::realTime() - start);
         v = self.Get())
        co_await NextFrame();
}

Routine DescendantTrainUIManager::ShowRecoveringTime(Handle<DescendantTrainUIManager> self)
{
    while (true)
    {
        auto* v = self.Get();
        if (!v)
            co_return;
        // The routine only reads the time left and does not count it down itself, so the label
        // follows whatever the shared training state says each second.
        const Ref<TrainBookInfo> info = v->trainBookInfo;
        if (!info || !v->enabled() || info->trainCount >= 1 || info->leaveRecoverTime <= 0)
        {
            // A disabled view with time left only stops: binding again would restart this very routine.
            if (info && (info->trainCount >= 1 || info->leaveRecoverTime <= 0))
                v->BindValue();
            co_return;
        }
        SetText(v->recoverTimer, Str(CountdownText(info->leaveRecoverTime)));
        co_await WaitSeconds(1);
    }
}

void DescendantTrainUIManager::OnRecoveringBtnClick()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!trainBookInfo)
        return;
    const auto kind = static_cast<int32_t>(EBuyTypes::ChildTrain);
    // The order of the checks decides the message: a used-up daily limit is reported first, then
    // open steps lead to the purchase panel, and what remains gets the second toast.
    if (IsTodayBuyAllCount(facade->State(), kind, trainBookInfo->buyTrainCount))
    {
        kit::Toast("Descendant_trainBuyStatus1");
        return;
    }
    if (TrainStepsOpen(facade->State(), *trainBookInfo) > 0)
    {
        BindBuyCountView();
        return;
    }
    kit::Toast("Descendant_trainBuyStatus2");
}

void DescendantTrainUIManager::BindBuyCountView()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!trainBookInfo)
        return;
    if (ui::Panel* p = buyCountPanel.Get())
        if (UIController* controller = UIController::instance())
            p->depth = controller->CalcDepthOffset() + 4;
    ShowTrainPanel(buyCountPanel, true);
    const auto kind = static_cast<int32_t>(EBuyTypes::ChildTrain);
    // Prices are taken once here and used for both the labels and the buttons, so the gold checked
    // on a click is the amount the player was shown.
    const int32_t once = GetTodayBuyCountOnceGold(facade->State(), kind, trainBookInfo->buyTrainCount);
    const int32_t most = GetCanBuyMaxCount(facade->State(), *trainBookInfo);
    const int32_t mostGold = GetBuyMaxCountGold(facade->State(), *trainBookInfo);
    SetText(buyOnceNeed, std::to_string(once));
    SetText(buyOnceCount, Str(Fmt("Descendant_trainBuy", {1})));
    SetText(buyMultipleNeed, std::to_string(mostGold));
    SetText(buyMultipleCount, Str(Fmt("Descendant_trainBuy", {most})));
    OnClick(closeBuyCount, WhileAlive(*this, [this](Handle<GameObject>) { ShowTrainPanel(buyCountPanel, false); }));
    // Makes a click handler for a fixed price and count. Both are captured by value because the
    // handler runs long after this method has returned.
    const auto buy = [this](int32_t gold, int32_t count)
    {
        return WhileAlive(*this,
                          [this, gold, count](Handle<GameObject>)
                          {
                              ZevTopWindowContent* top = ZevTopWindowContent::instance();
                              if (!top || top->CheckGold(gold))
                                  BuyCount(count);
                          });
    };
    OnClick(buyOnceBtn, buy(once, 1));
    OnClick(buyMultipleBtn, buy(mostGold, most));
}

void DescendantTrainUIManager::BuyCount(int32_t n)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<TrainBuyBookReq>();
    req->type = static_cast<int32_t>(EBuyTypes::ChildTrain);
    req->num = n;
    ZevTrainBuyBook(*facade, req,
                    WhileAlive(*this,
                               [this](const Ref<TrainBuyBookResp>& reply)
                               {
                                   if (!reply)
                                       return;
                                   // A refusal shows the toast for its status and leaves the
                                   // purchase panel open; on success the stage callback refreshes
                                   // the view and the top window shows the gold that is left.
                                   if (reply->status != 0)
                                   {
                                       kit::Toast("Descendant_trainBuyStatus" + std::to_string(reply->status));
                                       return;
                                   }
                                   if (changeStage)
                                       changeStage(true);
                                   RefreshTopWindow();
                               }));
}

ZEV_REGISTER_TYPE(DescendantTrainUIManager).Base<DescendantStageManager>();
} // namespace zev
