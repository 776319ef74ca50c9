/*
 * Drives the first stage of a descendant: naming, growing up under a countdown, and apprenticeship
 * to a general. Show stores the descendant and callbacks, and BindValue then picks the view from
 * the name, the stage and the time left. While time is left a routine refreshes the labels each
 * second, and binds again once it has run out. Naming and apprenticeship each send a request and
 * move on through `changeStage` after a reply with status 0.
 */
#include "social/descendants/descendant_begin_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/start/nick_names.h"
#include "city/kit/window_kit.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "social/descendants/descendant_rules.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/zev_apprentice_wujiang_list.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/skeleton_replay.h"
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

namespace
{
// The tab index that stands for no filter; other indexes are compared with a general's `county`.
constexpr int32_t AllCountries = 4;

// An index past the end gives an empty handle, so a layout with fewer entries leaves the field
// unset instead of reading out of range.
template <class T> Handle<T> Entry(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

// Assigns the handler rather than adding to it, so binding the view repeatedly still leaves one
// action per button.
void OnBeginClick(const Handle<OnClickWrapper>& button, std::function<void(Handle<GameObject>)> action)
{
    if (OnClickWrapper* b = button.Get())
        b->onClick = std::move(action);
}

std::string_view AssetText(ObjectCache& cache, const char* name)
{
    if (!cache.IsCached(name))
        return {};
    const std::shared_ptr<const TextAsset> asset = cache.SharedTextAsset(name);
    return asset ? asset->text() : std::string_view();
}

// Null when there is no controller or the current manager is of another type, so callers have to
// test the result.
DescendantZevUIManager* Window()
{
    UIController* controller = UIController::instance();
    return controller && controller->uiManager ? dynamic_cast<DescendantZevUIManager*>(controller->uiManager.Get())
                                               : nullptr;
}

void Warn(const char* key)
{
    AlertHooks::showWarning(kit::Loc("tip"), kit::Loc(key), kit::Loc("sure"), nullptr, false);
}

// The labels must come in the order leader, force, IQ, political, and there may be at most four,
// since the index is not checked. Scaled values lose their fraction: 50 at ratio 0.25 is 12.5 and
// shows as 12. A missing aptitude record counts as zeros.
void Aptitudes(const Descendant& d, std::initializer_list<Handle<ui::Label>> labels, float ratio = 1.0f)
{
    const int32_t values[] = {d.aptitude ? d.aptitude->leader : 0, d.aptitude ? d.aptitude->force : 0,
                              d.aptitude ? d.aptitude->IQ : 0, d.aptitude ? d.aptitude->political : 0};
    size_t i = 0;
    for (const Handle<ui::Label>& label : labels)
        SetText(label, std::to_string(static_cast<int32_t>(ratio * static_cast<float>(values[i++]))));
}
} // namespace

void DescendantBeginUIManager::InitUI()
{
    DescendantStageManager::InitUI();
    const GameObject& root = gameObject();
    if (const auto* c = root.GetComponent<UIInputContainer>(); c && !c->inputs.empty())
        nameInput = c->inputs[0];
    // In this and the following arrays the position decides which entry a field gets, so a new
    // field has to be added at the index its widget has in the layout.
    Handle<GameObject>* objects[] = {&nameObj, &nameAfterObj, &toTeatherBtn, &apprentice, &nameSuccess, &successFx};
    for (size_t i = 0; i < std::size(objects); ++i)
        *objects[i] = Entry(objs, i);
    Handle<ui::Sprite>* sprites[] = {&childIcon, &childFrame, &masterIcon, &masterFrame};
    for (size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = At(root, &UISpriteContainer::sprites, i);
    Handle<OnClickWrapper>* clicks[] = {&confirmChildName,   &toTeacherBtn,  &randomNameBtn,
                                        &closeApprenticeBtn, &ApprenticeBtn, &closeNameSuccess};
    for (size_t i = 0; i < std::size(clicks); ++i)
        *clicks[i] = Entry(onClickWrappers, i);
    Handle<ui::Label>* labels[] = {&childQuality,  &childName,  &momName,        &leaderValue,
                                   &forceVale,     &IQValue,    &politicalVale,  &timer,
                                   &childQuality1, &childName1, &teacherName1,   &leaderValue1,
                                   &forceVale1,    &IQValue1,   &politicalVale1, &nameSuccesstips};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = Entry(uilabels, i);
    apprenticeListPanel = Entry(panels, 2);
    nameSuccessPanele = Entry(panels, 3);
    // The list component is added here, not found, so running InitUI again would put a second one
    // on the panel. Show's `isInitUI` flag prevents that.
    if (ui::Panel* p = apprenticeListPanel.Get())
        apprenticeList = Handle<ZevApprenticeWujiangList>(p->gameObject().AddComponent<ZevApprenticeWujiangList>());
    pageTable = At(root, &UIPageTableContainer::pageTables, 0);
}

void DescendantBeginUIManager::SetPanelDepth()
{
    DescendantStageManager::SetPanelDepth();
}

void DescendantBeginUIManager::Show(const Ref<Descendant>& d, ChangeStage change, CloseAction closeAction,
                                    bool needShow, UpdateDescendant)
{
    // The handles must be filled before BindValue writes through them, and KeepShown must take the
    // new descendant before BindValue reads it.
    if (!isInitUI)
    {
        InitUI();
        isInitUI = true;
        SetPanelDepth();
    }
    KeepShown(d, std::move(change), std::move(closeAction), needShow);
    BindValue();
    ShowChildTexture();
}

void DescendantBeginUIManager::OnEnable()
{
    // The countdown routine ends itself when it finds the view disabled, so enabling has to start
    // it again. The flag covers an enable that comes before the first Show.
    if (isInitUI && descendant && descendant->stageInfo && descendant->stageInfo->leaveTime > 0)
        StartCountdown();
}

void DescendantBeginUIManager::BindValue()
{
    if (!descendant)
        return;
    const Descendant& d = *descendant;
    SetActive(apprentice, false);
    // Naming needs both an empty name and stage 0. An unnamed descendant at a later stage goes on
    // to the views below.
    if (d.name.IsNullOrEmpty() && d.stageInfo && d.stageInfo->stage == 0)
    {
        SetActive(nameObj, true);
        SetActive(nameAfterObj, false);
        if (ui::Input* input = nameInput.Get())
            input->placeholder = Str(kit::Loc("Descendant_GetnNme"));
        // The name lists have to be loaded first, so the confirm and random buttons get their
        // handlers in ReadNameLists and not here.
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, "Descendant", nullptr, Weak(*this, &DescendantBeginUIManager::ReadNameLists),
                               {name1, name2});
        return;
    }
    SetActive(nameObj, false);
    SetActive(nameAfterObj, true);
    SetText(childQuality, Str(kit::Loc("Descendant_Quality" + std::to_string(d.qulity))));
    SetText(childName, Str(d.name));
    SetText(momName, Str(ZevDropHelper::ZevDropTitle(d.monther)));
    // Still growing: the teacher button stays hidden, and the routine fills in the timer and the
    // partial aptitudes.
    if (d.stageInfo && d.stageInfo->leaveTime > 0)
    {
        SetActive(toTeatherBtn, false);
        // StartCountdown does nothing on an inactive object, so activation comes first. If that
        // already started the routine through OnEnable, StartCountdown stops it and starts a
        // single new one.
        if (!gameObject().activeSelf())
            gameObject().SetActive(true);
        StartCountdown();
        return;
    }
    // No time left: the timer is blanked, the teacher button appears and the aptitudes are shown
    // at full value.
    SetActive(toTeatherBtn, true);
    SetText(timer, "");
    OnBeginClick(toTeacherBtn, WhileAlive(*this, [this](Handle<GameObject>) { OntoTeacherBtn(); }));
    Aptitudes(d, {leaderValue, forceVale, IQValue, politicalVale});
}

void DescendantBeginUIManager::ReadNameLists()
{
    OnBeginClick(confirmChildName, WhileAlive(*this, [this](Handle<GameObject>) { ForChildName(); }));
    if (ObjectCache* cache = ObjectCache::instance())
    {
        // Empty lines and a trailing carriage return are dropped: a list ending in a line feed never draws "".
        lineArray1 = SplitNameLines(AssetText(*cache, name1));
        lineArray2 = SplitNameLines(AssetText(*cache, name2));
    }
    OnBeginClick(randomNameBtn, WhileAlive(*this, [this](Handle<GameObject>) { OnRandomNickNameClick(); }));
}

void DescendantBeginUIManager::OnRandomNickNameClick()
{
    // Without a first list there is nothing to draw from, and the input keeps its text.
    if (lineArray1.empty())
        return;
    if (ui::Input* input = nameInput.Get())
        input->SetValue(Str(RandomNickName(lineArray1, lineArray2, CurrentGeneralRandom())));
}

void DescendantBeginUIManager::ForChildName()
{
    ui::Input* input = nameInput.Get();
    if (!input || !descendant)
        return;
    const Text name(input->value());
    // A null result means the name is accepted; otherwise it is the text key of the warning, and
    // no request is sent.
    if (const Text failure = ChildNameFailure(name); !failure.IsNull())
    {
        Warn(failure.str().c_str());
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<SetNickNameReq>();
    req->id = descendant->id;
    req->name = name;
    // The reply comes later and the lambda holds a bare `this`, hence the WhileAlive wrapper.
    ZevForChildName(*facade, req,
                    WhileAlive(*this,
                               [this](const Ref<SetNickNameResp>& reply)
                               {
                                   if (!reply)
                                       return;
                                   // Each refusal has its own text: status 3 looks up
                                   // "Descendant_nickNameStatus3". The name view stays open for
                                   // another try.
                                   if (reply->status != 0)
                                   {
                                       kit::Toast("Descendant_nickNameStatus" + std::to_string(reply->status));
                                       return;
                                   }
                                   ShowNameSuccess();
                                   if (changeStage)
                                       changeStage(true);
                               }));
}

void DescendantBeginUIManager::ShowNameSuccess()
{
    SetActive(nameSuccess, true);
    // One above the success panel, so a depth of 20 gives 21; without that panel the depth is 1.
    if (ui::Panel* p = nameSuccessPanele.Get())
        p->depth = (successPanel ? successPanel->depth : 0) + 1;
    if (GameObject* fx = successFx.Get())
        if (SkeletonPlayer* player = fx->GetComponent<SkeletonPlayer>())
            SkeletonReplay::For(*player).playAnimation(false);
    OnBeginClick(closeNameSuccess, WhileAlive(*this, [this](Handle<GameObject>) { SetActive(nameSuccess, false); }));
    const ui::Input* input = nameInput.Get();
    SetText(nameSuccesstips, Str(Fmt("descendant_NameSuccess", {input ? input->value() : std::string()})));
}

void DescendantBeginUIManager::StartCountdown()
{
    // Stopping first keeps a single routine however often this is called. On an inactive object
    // none is started, and OnEnable catches up later.
    StopRoutine("ShowChildTime");
    if (gameObject().activeInHierarchy())
        StartRoutine("ShowChildTime", ShowChildTime(Handle<DescendantBeginUIManager>(*this)));
}

// Takes a handle and resolves it again on each pass, because the view can be destroyed during the
// one-second wait.
Routine DescendantBeginUIManager::ShowChildTime(Handle<DescendantBeginUIManager> self)
{
    while (true)
    {
        auto* v = self.Get();
        if (!v)
            co_return;
        // This copy keeps the descendant alive for the pass, even if the view is given another
        // one.
        const Ref<Descendant> d = v->descendant;
        if (!d || !d->stageInfo || d->stageInfo->leaveTime <= 0 || !v->enabled() || !d->aptitude)
        {
            // Time left means the view was disabled or lacks aptitudes: binding again would restart this routine.
            if (d && (!d->stageInfo || d->stageInfo->leaveTime <= 0))
            {
                v->BindValue();
                v->ShowChildTexture();
            }
            co_return;
        }
        // The loop does not lower `leaveTime` itself; it shows whatever value is stored at each
        // pass.
        SetText(v->timer, Str(CountdownText(d->stageInfo->leaveTime)));
        Aptitudes(*d, {v->leaderValue, v->forceVale, v->IQValue, v->politicalVale},
                  GrowRatio(d->stageInfo->totalTime, d->stageInfo->leaveTime));
        co_await WaitSeconds(1);
    }
}

void DescendantBeginUIManager::OntoTeacherBtn()
{
    if (DescendantZevUIManager* window = Window())
        window->GetClearHudText();
    LoadApprenticeValue();
}

void DescendantBeginUIManager::LoadApprenticeValue()
{
    // The named view and the apprentice view take turns; CloseApprenticeView reverses this swap.
    SetActive(nameAfterObj, false);
    SetActive(apprentice, true);
    if (ui::Panel* p = apprenticeListPanel.Get())
        if (UIController* controller = UIController::instance())
            p->depth = controller->CalcDepthOffset() + 3;
    OnBeginClick(closeApprenticeBtn, Weak(*this, &DescendantBeginUIManager::CloseApprenticeView));
    OnBeginClick(ApprenticeBtn, WhileAlive(*this, [this](Handle<GameObject>) { OnApprenticeBtn(); }));
    // Set before the Check call below, so that a page shown by it already reaches OnCountryClick
    // and fills the list.
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { OnCountryClick(index); });
    // A click in the list only remembers the general; OnApprenticeBtn acts on the choice.
    if (ZevApprenticeWujiangList* list = apprenticeList.Get())
        list->SetOnDetailZevClick(WhileAlive(*this, [this](const Ref<WuJiangBase>& g) { clickWujiang = g; }));
    if (!descendant)
        return;
    const Descendant& d = *descendant;
    SetText(childQuality1, Str(kit::Loc("Descendant_Quality" + std::to_string(d.qulity))));
    SetText(childName1, Str(d.name));
    SetText(teacherName1, Str(ZevDropHelper::ZevDropTitle(d.master)));
    Aptitudes(d, {leaderValue1, forceVale1, IQValue1, politicalVale1});
    if (UIPageTable* tabs = pageTable.Get())
        tabs->Check(AllCountries, false);
    ZevAtlasHelper::ZevBindSprite(childIcon.Get(), GetHeadAtlas(d, false), GetHeadIcon(d, false), false);
    ZevStarHelper::ZevBindHeadFrame(childFrame.Get(), GetColorID(d, false), false);
    // With no master yet, a fixed sprite and frame 0 stand in for the portrait, and the lookup of
    // the general is skipped.
    if (d.master.IsNullOrEmpty())
    {
        SetSprite(masterIcon, "ui_jt_touxiangkuang2");
        ZevStarHelper::ZevBindHeadFrame(masterFrame.Get(), 0, true);
        return;
    }
    ZevAtlasHelper::ZevBindDropSprite(masterIcon.Get(), d.master, true);
    const ZevHttpWrapper* facade = kit::Facade();
    // The frame follows the general's break level, or falls back to 0 when the general is not
    // found.
    const Ref<WuJiangBase> master = facade ? ZevGetWuJiang(*facade, d.master) : nullptr;
    ZevStarHelper::ZevBindHeadFrame(masterFrame.Get(), master ? master->breakLevel : 0, true);
}

void DescendantBeginUIManager::OnCountryClick(int32_t index)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZevApprenticeWujiangList* list = apprenticeList.Get();
    ZEV_FAIL_NULL(facade);
    if (!list)
        return;
    // Built anew for each tab: index 2 keeps the generals whose `county` is 2, index 4 keeps them
    // all, and null entries are dropped.
    List<Ref<WuJiangBase>> shown = List<Ref<WuJiangBase>>::New();
    for (const Ref<WuJiangBase>& g : ZevGetAllWuJiangs(*facade))
        if (g && (index == AllCountries || g->county == index))
            shown.Add(g);
    list->UpdateList(shown, 0, false);
    list->Reposition();
}

void DescendantBeginUIManager::OnApprenticeBtn()
{
    if (!clickWujiang)
    {
        kit::Toast("Descendant_clickWujiangTip");
        return;
    }
    const Ref<Mentor>& mentor = clickWujiang->mentor;
    // Full at the limit: with a maximum of 3, a general who has 3 apprentices is refused. A
    // general without mentor data skips this check.
    if (mentor && static_cast<int32_t>(mentor->apprenticesIn.Count()) >= mentor->maxApprentice)
    {
        kit::Toast("Descendant_WujiangApprenticeFull");
        return;
    }
    if (!descendant)
        return;
    // Copied before the dialog opens, since `clickWujiang` may change while it is up; the request
    // then names the general the player was asked about.
    const Text generalName = clickWujiang->name;
    const Text shownName = ZevDropHelper::ZevDropTitle(generalName);
    AlertHooks::showAlertView(
        kit::Loc("tip"), Fmt("Descendant_WujiangApprenticeTips", {Str(shownName)}),
        kit::Loc("Descendant_WujiangApprenticeFail"), nullptr, kit::Loc("Descendant_WujiangApprenticeSure"),
        WhileAlive(*this,
                   [this, generalName, shownName]
                   {
                       ZevHttpWrapper* facade = kit::Facade();
                       ZEV_FAIL_NULL(facade);
                       // Tested again because the dialog may be confirmed well after the check
                       // above.
                       if (!descendant)
                           return;
                       auto req = MakeRef<ApprenticWujiangReq>();
                       req->id = descendant->id;
                       req->name = generalName;
                       ZevApprenticeWujiang(
                           *facade, req,
                           WhileAlive(*this,
                                      [this, shownName](const Ref<ApprenticWujiangResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          if (reply->status != 0)
                                          {
                                              kit::Toast("Descendant_WujiangApprenticeStatus" +
                                                         std::to_string(reply->status));
                                              return;
                                          }
                                          // Given to the dialog twice, as the button's action and
                                          // as the last argument, so both routes lead to the next
                                          // stage. It passes false, where naming passes true.
                                          const auto onward = WhileAlive(*this,
                                                                         [this]
                                                                         {
                                                                             if (changeStage)
                                                                                 changeStage(false);
                                                                         });
                                          // The descendant may be gone when the reply arrives; its
                                          // name is then left empty in the message.
                                          AlertHooks::showAlertView(
                                              kit::Loc("Descendant_congratulation"),
                                              Fmt("descendant_ApprenticeSuccess",
                                                  {descendant ? Str(descendant->name) : std::string(), Str(shownName)}),
                                              Text(), nullptr, kit::Loc("Descendant_openTrain"), onward, false, false,
                                              false, onward);
                                      }));
                   }),
        false, false, false, nullptr);
}

void DescendantBeginUIManager::CloseApprenticeView(const Handle<GameObject>& clicked)
{
    SetActive(nameAfterObj, true);
    SetActive(apprentice, false);
    // The close is passed on only if an action is set and the clicked handle is not empty; the
    // views are swapped back in either case.
    if (OnCloseViewAction && clicked)
        OnCloseViewAction(clicked);
}

ZEV_REGISTER_TYPE(DescendantBeginUIManager).Base<DescendantStageManager>();
} // namespace zev
