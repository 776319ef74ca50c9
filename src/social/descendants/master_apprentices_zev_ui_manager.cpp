/*
 * Runs the window in which the player picks a master general and manages that general's
 * apprentices. Opening collects and sorts the generals and then checks a country tab, whose
 * handler fills the master list. A click on a master sets currentWuJ, from which the apprentice
 * list, the bonus text and the purchase and graduation requests are fed, and also requests the
 * detail for the 3D model. The window keeps the current master, the master's name and the
 * apprentice page between these steps. The model camera is created on enable, switched off on hide
 * and destroyed on deactivation.
 */
#include "social/descendants/master_apprentices_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/type_registry.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/descendant_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "social/descendants/descendant_widgets.h"
#include "social/descendants/zev_apprentices_list.h"
#include "social/descendants/zev_master_list.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/controls/ui_page_table.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::Count;
using descendant_widgets::Facade;

namespace
{
// The tab that shows generals of all countries; any other tab index is compared with a general's
// county.
constexpr int32_t AllCountriesTab = 4;

// Graduates count as well, so a master whose apprentices have all left still gets a row.
bool HasApprentices(const WuJiangBase& g)
{
    return g.mentor && (g.mentor->apprenticesIn.Count() > 0 || g.mentor->apprenticesOut.Count() > 0);
}
} // namespace

// Pairs the master's own lines with the partner lines by name. With own lines A and B and a
// partner line A of 5, the first line gets both parts and the second only its own.
Text MasterApprenticesZevUIManager::BonusLines(const WuJiangBase& master)
{
    if (!master.mentor)
        return Text("");
    std::string out;
    for (const Ref<AttributeItems>& line : master.mentor->attributes)
    {
        if (!line)
            continue;
        std::string text = Str(AddValueLog(*line)) + Str(AddValue(*line, DescendantAddValueTbl::add1));
        for (const Ref<AttributeItems>& partner : master.mentor->partnerAdd)
            if (partner && partner->name == line->name)
            {
                if (partner->value > 0)
                    text += Str(AddValue(*partner, DescendantAddValueTbl::add2));
                // The first partner line with the same name decides, even when its value is 0 and
                // adds nothing; later ones with that name are not looked at.
                break;
            }
        out += text + "\n";
    }
    // Each line was added with a newline at its end, so the last one leaves an empty row unless it
    // is cut. Testing empty() first keeps back() valid when there are no lines.
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ' || out.back() == '\r' || out.back() == '\t'))
        out.pop_back();
    return Text(out);
}

void MasterApprenticesZevUIManager::ZevInitOther()
{
    UIManager::ZevInitOther();
    GameObject& root = gameObject();
    wujiangPageTable = At(root, &UIPageTableContainer::pageTables, 0);
    pageTable = At(root, &UIPageTableContainer::pageTables, 1);
    if (GameObject* host = At(root, &ObjectListContainer::pars, 0).Get())
        masterList = Handle<ZevMasterList>(host->AddComponent<ZevMasterList>());
    if (GameObject* host = At(root, &ObjectListContainer::pars, 1).Get())
        apprenticesList = Handle<ZevApprenticesList>(host->AddComponent<ZevApprenticesList>());
    brgTexture = At(root, &ObjectListContainer::pars, 2);
    apprenticeCount = At(root, &UILabelContainer::labels, 0);
    totalValue = At(root, &UILabelContainer::labels, 1);
    // The callbacks capture this, so they are wrapped with the window as their owner, as its
    // widgets may call at a later time.
    if (UIPageTable* tabs = wujiangPageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t i, const Handle<GameObject>&) { OnWujiangPageChanged(i); });
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow =
            WhileAlive(*this, [this](int32_t i, const Handle<GameObject>&) { OnApprenticePageChanged(i); });
    // The two row callbacks carry the window's flow: a master row leads to OnMasterClick and an
    // apprentice row's button to OnApprenticeActive.
    if (ZevMasterList* list = masterList.Get())
        list->SetOnDetailZevClick(Weak(*this, &MasterApprenticesZevUIManager::OnMasterClick));
    if (ZevApprenticesList* list = apprenticesList.Get())
        list->SetOnBtnZevClick(Weak(*this, &MasterApprenticesZevUIManager::OnApprenticeActive));
}

void MasterApprenticesZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Without a parameter wujiangName keeps its former value, which is empty on a new window.
    // OnWujiangPageChanged uses it to choose the selected row.
    if (pars.Count() > 0 && !pars[0].IsNull())
        wujiangName = Text(pars[0].kind() == Variant::Kind::String ? pars[0].AsString() : pars[0].ToString());
    // Built anew on each opening, so a general who has since taken a first apprentice appears.
    // Without a facade it stays empty and no tab is checked below.
    allWujiang = List<Ref<WuJiangBase>>::New();
    if (const ZevHttpWrapper* facade = Facade())
    {
        for (const Ref<WuJiangBase>& g : ZevGetAllWuJiangs(*facade))
            if (g && HasApprentices(*g))
                allWujiang.Add(g);
        const WuJiangStateSource& source = facade->WuJiangSource();
        // Sorts by fight, highest first, which also makes entry 0 the strongest general and the
        // default selection. Equal values keep their source order: fights of 300, 500 and 300
        // become 500 and then the two 300s as they came.
        std::stable_sort(allWujiang.begin(), allWujiang.end(),
                         [&source](const Ref<WuJiangBase>& a, const Ref<WuJiangBase>& b)
                         { return a->Fight(source) > b->Fight(source); });
    }
    // Runs when the row templates have been cached. It reports onFinished before the test for an
    // empty list, so the caller is told even when there is no master to show.
    auto shown = WhileAlive(*this,
                            [this, onFinished]
                            {
                                if (onFinished)
                                    onFinished();
                                if (allWujiang.Count() == 0)
                                    return;
                                LocalUtils::Utils::SetLayer(brgTexture, LayerManager::After3DUILayer());
                                if (UIPageTable* tabs = wujiangPageTable.Get())
                                    tabs->Check(AllCountriesTab, false);
                            });
    // The templates of both lists are requested ahead, because checking the tab starts to build
    // rows. With no cache instance the same steps run at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "MasterApprentices", nullptr, std::move(shown),
                           {"ui_item_itemMaster", "ui_item_itemApprentice"});
    else
        shown();
}

void MasterApprenticesZevUIManager::OnWujiangPageChanged(int32_t i)
{
    List<Ref<WuJiangBase>> shown = List<Ref<WuJiangBase>>::New();
    Ref<WuJiangBase> selection;
    if (i == AllCountriesTab)
    {
        shown = allWujiang;
        // The choice goes in order: the first general if no name was given or clicked, then the
        // current master, then a search by name. A name that matches no general leaves the
        // selection null.
        if (wujiangName.IsNullOrEmpty())
            selection = allWujiang.Count() > 0 ? allWujiang[0] : nullptr;
        else if (currentWuJ)
            selection = currentWuJ;
        else
            for (const Ref<WuJiangBase>& g : allWujiang)
                if (g->name == wujiangName)
                    selection = g;
    }
    else
    {
        for (const Ref<WuJiangBase>& g : allWujiang)
            if (g->county == i)
                shown.Add(g);
        // The current master stays selected only on the tab of the same country. For a master with
        // county 2, tab 3 gets a null selection, while currentWuJ itself is not changed here.
        if (currentWuJ && currentWuJ->county == i)
            selection = currentWuJ;
    }
    if (ZevMasterList* list = masterList.Get())
    {
        // The rows go in before the checked value, since the selection is meant for the new set
        // and not for the rows of the previous tab.
        list->UpdateList(shown, 0, false);
        list->SetZevCheckedValue(selection);
        list->Reposition();
    }
}

// Refreshes the apprentice list and bonus text at once from the data at hand, while the model has
// to wait for the detail request, which reports to ZevLoad3D.
void MasterApprenticesZevUIManager::OnMasterClick(const Ref<WuJiangBase>& general)
{
    if (!general)
        return;
    // Must be set before the two loads below, as they read currentWuJ and not the argument. The
    // name is stored too, so returning to the tab of all countries no longer falls back to the
    // first general.
    currentWuJ = general;
    wujiangName = general->name;
    LoadApprenticesList(index);
    LoadWujiangAddValue();
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadWuJiangDetail(*facade, general->name, Weak(*this, &MasterApprenticesZevUIManager::ZevLoad3D), nullptr);
}

void MasterApprenticesZevUIManager::OnApprenticePageChanged(int32_t i)
{
    // Remembered so that a click on another master, or LoadRightView, shows the same page again.
    index = i;
    LoadApprenticesList(i);
}

// Page 1 lists the current apprentices and page 2 those who have left.
void MasterApprenticesZevUIManager::LoadApprenticesList(int32_t i)
{
    ZevApprenticesList* list = apprenticesList.Get();
    if (!list)
        return;
    // Without a master, without mentor data or for another page number the rows stay as they are
    // and are only laid out again.
    if (!currentWuJ || !currentWuJ->mentor || (i != 1 && i != 2))
    {
        list->Reposition();
        return;
    }
    const Mentor& m = *currentWuJ->mentor;
    list->UpdateList(i == 1 ? m.apprenticesIn : m.apprenticesOut, 0, false);
    list->Reposition();
    // The count label is written for page 1 only, so on page 2 it keeps its last text.
    if (i == 1)
        SetText(apprenticeCount, Count(m));
}

void MasterApprenticesZevUIManager::LoadWujiangAddValue()
{
    SetText(totalValue, currentWuJ ? Str(BonusLines(*currentWuJ)) : std::string());
}

// Repaints what depends on the master's data after a change such as a graduation, keeping the page
// held in index.
void MasterApprenticesZevUIManager::LoadRightView()
{
    LoadApprenticesList(index);
    LoadWujiangAddValue();
}

// There are three outcomes. A married apprentice who has not left can graduate after a
// confirmation, one who has left only gets a toast, and an unmarried one opens the descendant
// window.
void MasterApprenticesZevUIManager::OnApprenticeActive(const Ref<Descendant>& descendant)
{
    if (!descendant)
        return;
    if (descendant->IsMarried() && !descendant->isLeaveMaster)
    {
        // The callback captures only the id, so the later request does not depend on the row's
        // descendant object.
        const Text id = descendant->id;
        ZevShowAlertView(
            kit::Loc("tip"), kit::Loc("Descendant_apprenticeOutTip"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
            WhileAlive(*this,
                       [this, id]
                       {
                           // Fetched again when the player confirms, as the alert may have been
                           // open for some time.
                           ZevHttpWrapper* facade = Facade();
                           ZEV_FAIL_NULL(facade);
                           if (!currentWuJ)
                               return;
                           auto req = MakeRef<GraduateReq>();
                           req->id = id;
                           req->name = currentWuJ->name;
                           ZevGraduateApprentice(*facade, req,
                                                 WhileAlive(*this,
                                                            [this](const Ref<GraduateResp>& reply)
                                                            {
                                                                if (!reply)
                                                                    return;
                                                                // Any status other than 0 is a refusal, and its
                                                                // number picks the text: 3 shows
                                                                // Descendant_GraduateStatus3. The lists are then
                                                                // left alone.
                                                                if (reply->status != 0)
                                                                {
                                                                    kit::Toast("Descendant_GraduateStatus" +
                                                                               std::to_string(reply->status));
                                                                    return;
                                                                }
                                                                // The reply is read for its status alone; the row
                                                                // and the right side are repainted from currentWuJ.
                                                                if (ZevMasterList* l = masterList.Get())
                                                                    l->ZevUpdateValue(currentWuJ);
                                                                LoadRightView();
                                                            }));
                       }),
            false);
        return;
    }
    if (descendant->isLeaveMaster)
    {
        kit::Toast("Descendant_GraduateStatus2");
        return;
    }
    // Parameter 0 carries the id as a string and tells the next window which descendant to open.
    Pars pars = Pars::New();
    pars.Add(Variant(descendant->id.str()));
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_Descendant"), pars, false, nullptr);
}

// Receives the detail requested in OnMasterClick and keeps the object that was loaded for it in
// obj.
void MasterApprenticesZevUIManager::ZevLoad3D(const Ref<ZevWuJiang>& wuJiang)
{
    sworn_widgets::LoadStandingModel(*this, wuJiang, "mainuiStand",
                                     [this](GameObject& loaded) { obj = Handle<GameObject>(loaded); });
}

// Tests the limits first, then asks for confirmation with the price, and sends the request only
// after the gold check.
void MasterApprenticesZevUIManager::OnBuyPosCountBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!currentWuJ || !currentWuJ->mentor)
        return;
    const PlayerState& state = facade->State();
    const auto kind = static_cast<int32_t>(EBuyTypes::ApprenticePos);
    // The slots bought so far feed each limit test as well as the price.
    const int32_t k = currentWuJ->mentor->buyCount;
    // Tested before the count for today, so that a player who has bought every slot gets this
    // message and not the hint about VIP.
    if (IsTodayBuyAllCount(state, kind, k))
    {
        kit::Toast("Master_NoPosToBuy");
        return;
    }
    if (GetTodayCanBuyCount(state, kind, k) <= 0)
    {
        kit::Toast("Descendant_PosToBuyNeedVip");
        return;
    }
    if (!CheckBuyCountLevelLimit(state, kind, k))
        return;
    // Captured by the callback, so the gold check on confirming uses the same amount that the
    // alert showed.
    const int32_t price = GetTodayBuyCountOnceGold(state, kind, k);
    ZevShowBuyCountAlertView(kit::Loc("BuyTitle"), kit::Loc("WujiangMentor_BuyCountTips"), price, kit::Loc("cancel"),
                             nullptr, kit::Loc("sure"),
                             WhileAlive(*this,
                                        [this, price]
                                        {
                                            ZevHttpWrapper* f = Facade();
                                            ZEV_FAIL_NULL(f);
                                            ZevTopWindowContent* top = ZevTopWindowContent::instance();
                                            if (!currentWuJ || (top && !top->CheckGold(price)))
                                                return;
                                            auto req = MakeRef<BuyApprenticePosCountReq>();
                                            req->wujiangName = currentWuJ->name;
                                            ZevBuyApprenticePosCount(
                                                *f, req,
                                                WhileAlive(*this,
                                                           [this](const Ref<BuyChildPosCountResp>&)
                                                           {
                                                               if (!currentWuJ)
                                                                   return;
                                                               // Follows the rule of LoadApprenticesList, where the
                                                               // count label belongs to page 1. The master's row
                                                               // also shows the slots and is refreshed on either
                                                               // page.
                                                               if (index == 1 && currentWuJ->mentor)
                                                                   SetText(apprenticeCount, Count(*currentWuJ->mentor));
                                                               if (ZevMasterList* l = masterList.Get())
                                                                   l->ZevUpdateValue(currentWuJ);
                                                               if (ZevTopWindowContent* t =
                                                                       ZevTopWindowContent::instance())
                                                                   t->UpdateValue();
                                                           }));
                                        }),
                             false, Text("ui_com_yuanbao"));
}

void MasterApprenticesZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

void MasterApprenticesZevUIManager::OnRuleBtnZevClick(const Variant&)
{
    // The earlier view, if there is one, is passed in, and a newly created one is kept for the
    // next click.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::Master,
                              WhileAlive(*this,
                                         [this](GameObject* created)
                                         {
                                             if (created)
                                                 ruleObj = Handle<GameObject>(*created);
                                         }));
}

void MasterApprenticesZevUIManager::ZevDoEnable()
{
    // An empty handle means that there is no camera yet, so enabling again does not create a
    // second one.
    if (!cfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("cfwMasterCam");
        Camera& camera = object.AddComponent<Camera>();
        // Clearing only the depth keeps the picture that cameras with a lower depth have drawn, so
        // the model appears on top of it.
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        // The layer values are bit positions, so each is shifted into a mask: layers 0, 3 and 5
        // would give 1 + 8 + 32 = 41. Objects on other layers are not drawn by this camera.
        camera.cullingMask =
            (1 << LayerManager::Body()) | (1 << LayerManager::Default()) | (1 << LayerManager::Weapon());
        camera.orthographic = false;
        camera.fieldOfView = 30;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        // Position, angles and field of view together frame the model, so changing one of them
        // shifts or scales it on screen.
        object.transform().SetLocalPosition({-1.25f, 1.9f, 6.23f});
        object.transform().SetLocalEulerAngles({7, 165.5f, 0});
        cfwCam = Handle<GameObject>(object);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

// Keeps the camera object and its handle and only switches it off; destroying it is left to
// ZevDeActive.
void MasterApprenticesZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll3DModel();
}

void MasterApprenticesZevUIManager::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Cleared so that the next ZevDoEnable finds no camera and builds a new one.
    cfwCam = {};
    // Repeated from ZevdoHide, so the models are given back even if no hide came first.
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll3DModel();
}

// The strings are registered apart from the method names, so renaming a method does not rename its
// handler.
ZEV_REGISTER_TYPE(MasterApprenticesZevUIManager)
    .Base<UIManager>()
    .Handler("OnBuyPosCountBtnZevClick", &MasterApprenticesZevUIManager::OnBuyPosCountBtnZevClick)
    .Handler("OnCloseBtnZevClick", &MasterApprenticesZevUIManager::OnCloseBtnZevClick)
    .Handler("OnRuleBtnZevClick", &MasterApprenticesZevUIManager::OnRuleBtnZevClick);
} // namespace zev
