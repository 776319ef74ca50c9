/*
 * Runs the window for bonding with a general, either as sworn brother or as spouse, with sex
 * choosing between the two. Opening requests the bond data, preloads the row templates, then
 * InitValue fills the window and ZevLoad3D stands the model. Later actions send a request, put the
 * returned detail into the shared initSwornResp and call LoadValue, which redraws the bond and
 * compares it with curLevel and curExpValue to decide on bar animation and celebration. Actions
 * that can change fight record oldFightVal first and newFightVal after the update, then
 * ZevShowFightAdd floats the difference. Timed sequences are named routines that re-check the
 * window after waiting.
 */
#include "social/sworn/sworn_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/social/sworn_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/sworn_helper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "social/sworn/addition_item.h"
#include "social/sworn/biography_list.h"
#include "social/sworn/gift_giving_zev_ui_manager.h"
#include "social/sworn/prestige_info_prop.h"
#include "social/sworn/property_list.h"
#include "social/sworn/sworn_head_item.h"
#include "social/sworn/sworn_widgets.h"
#include "social/sworn/sworn_wu_jiang_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/items/texture_loader.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <cmath>
#include <string>
#include <utility>

namespace zev
{
using namespace sworn_widgets;

namespace
{
// Labels of the window, by their place in the template's label list.
enum LabelIndex : size_t
{
    TotalAddition = 0,
    RelationTitle = 1,
    RelationLevel = 2,
    TalksLeft = 3,
    ActionText = 4,
    GeneralName = 5,
    AdditionDesp = 6,
    SceneTitle = 7,
    ExpText = 8,
    ActionsLeft = 9,
    DrinkTitle = 10,
    ManyDrinksText = 11,
    ManyDrinksPrice = 12,
    ListTab = 13,
    CelebrationTitle = 14,
    SleepResult = 15,
    CelebrationSubtitle = 16,
    FightChange = 17,
    // Starts a run of three labels, 18 to 20, for prestige, crit and defCrit before a level-up.
    // PrestigeNew starts the matching run, 21 to 23, so neither start can move without keeping
    // three free places.
    PrestigeOld = 18,
    PrestigeNew = 21,
    BirthText = 24,
};

// Panels of the window.
enum PanelIndex : size_t
{
    SwornPage = 0,
    BiographyPage = 1,
    DetailsPanel = 2,
    DrinkPanel = 3,
    SleepPanel = 4,
    FightPanel = 5,
    PrestigePanel = 6,
    BirthPanel = 7,
};

// Seconds between typed characters of the sleep result, so 30 characters take about 3 seconds.
// SleepResultStay is then how long the finished text stays before the panel closes by itself.
constexpr float SleepTypeStep = 0.1f;
constexpr float SleepResultStay = 5.0f;

using kit::Facade;

// Gives null when the detail, its favorInfo or the sworn record is missing, so callers need a
// single check instead of three.
Ref<AfterSwornInfo> SwornOf(const Ref<ZevWuJiang>& detail)
{
    return detail && detail->favorInfo ? detail->favorInfo->swornInfo : nullptr;
}

// Looks up the display title in the actor table; the name itself stays the key for requests and
// talk lines.
Text Title(const Text& name)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title"));
}

// The opening parameter may hold a string or another kind of value, which is turned into text. A
// null parameter gives an empty name.
std::string SwornNameOf(const Variant& par)
{
    if (par.IsNull())
        return {};
    return par.kind() == Variant::Kind::String ? par.AsString() : par.ToString();
}

// The relation's experience as a fraction; a level without experience to gather stands full at its top and
// empty below it.
float ExpFraction(const AfterSwornInfo& s)
{
    // The casts keep the division from being done in integers: 30 of 120 gives 0.25, where integer
    // division would give 0.
    if (s.nextSwornExp != 0)
        return static_cast<float>(s.curSwornExp) / static_cast<float>(s.nextSwornExp);
    return s.curSwornLevel == s.maxSwornLevel ? 1.0f : 0.0f;
}

// The end of the UTF-8 character that starts at `at`.
size_t NextCharacterEnd(const std::string& text, size_t at)
{
    // Steps over the first byte, then over continuation bytes, whose top two bits are 10. A
    // three-byte character starting at 0 gives 3, and a plain ASCII letter gives 1. The caller
    // must pass a position inside the text.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

double RealNow()
{
    return CurrentTimeSource().realtimeSinceStartupAsDouble();
}
} // namespace

// An index past the template's list gives an empty handle instead of reading out of range. PanelAt
// works the same way.
Handle<ui::Label> SwornZevUIManager::LabelAt(size_t i) const
{
    return i < labels.size() ? labels[i] : Handle<ui::Label>();
}

Handle<ui::Panel> SwornZevUIManager::PanelAt(size_t i) const
{
    return i < panels.size() ? panels[i] : Handle<ui::Panel>();
}

// A panel the template lacks is skipped silently, so callers needn't test for it.
void SwornZevUIManager::ShowPanel(size_t index, bool shown)
{
    if (ui::Panel* p = PanelAt(index).Get())
        p->gameObject().SetActive(shown);
}

// Resolves the template's parts by position, adds the list and card components it lacks, and hooks
// up the callbacks. The panels are copied first because PanelAt is used further down to find the
// addition rows.
void SwornZevUIManager::ZevInitOther()
{
    const GameObject& root = gameObject();
    if (const auto* c = root.GetComponent<UIPanelContainer>())
        panels = c->panels;
    if (const auto* c = root.GetComponent<UILabelContainer>())
        labels = c->labels;
    const auto objectAt = [&root](size_t i) { return At(root, &ObjectListContainer::pars, i); };
    // Returns the component on the numbered object, adding it if absent, and an empty handle if
    // the object itself is missing. The pointer argument is never read; it lets the compiler
    // deduce T, which is why the calls pass typed null pointers.
    const auto component = [&objectAt]<class T>(size_t i, T*) -> Handle<T>
    {
        GameObject* host = objectAt(i).Get();
        if (!host)
            return {};
        T* found = host->GetComponent<T>();
        return Handle<T>(found ? *found : host->AddComponent<T>());
    };
    wuJiangList = component(0, static_cast<SwornWuJiangList*>(nullptr));
    biographyList = component(1, static_cast<BiographyList*>(nullptr));
    propertyList = component(2, static_cast<PropertyList*>(nullptr));
    headItem = component(3, static_cast<SwornHeadItem*>(nullptr));
    // Unlike its neighbours, this slot needs an existing widget and adds none, so titleContainer
    // stays empty without one.
    if (GameObject* t = objectAt(4).Get())
        if (ui::Widget* w = t->GetComponent<ui::Widget>())
            titleContainer = Handle<ui::Widget>(*w);
    prestigeCard = component(5, static_cast<PrestigeInfoProp*>(nullptr));
    prestigeHint = objectAt(6);
    expBar = At(root, &UISliderContainer::sliders, 0);
    actionIcon = At(root, &UISpriteContainer::sprites, 0);
    shade = At(root, &UISpriteContainer::sprites, 1);
    background = At(root, &UITextureContainer::textures, 0);
    resultPicture = At(root, &UITextureContainer::textures, 1);
    // Places matter here: 0 plays with the sworn celebration, 1 with the sleep result, and 2 while
    // prestige can be raised. Code using them checks the size first.
    effects.clear();
    if (const auto* c = root.GetComponent<UI3DFxContainer>())
        effects = c->ui3dFx;
    if (const auto* c = root.GetComponent<UIPageTableContainer>(); c && !c->pageTables.empty())
        tabs = c->pageTables.front();
    // Cleared so that a second run doesn't append the same rows again. The order of the rows
    // matters, since InitValue pairs row i with buff i of the reply.
    additions.clear();
    if (ui::Panel* details = PanelAt(DetailsPanel).Get())
        if (const auto* rows = details->gameObject().GetComponent<ObjectListContainer>())
            for (const Handle<GameObject>& row : rows->pars)
                if (GameObject* r = row.Get())
                {
                    AdditionItem* item = r->GetComponent<AdditionItem>();
                    additions.emplace_back(item ? *item : r->AddComponent<AdditionItem>());
                }
    // These three objects are found by path, so renaming one of the nodes in the template leaves
    // its handle empty.
    const auto find = [&root](const char* path) -> Handle<GameObject>
    {
        Transform* t = root.transform().Find(path);
        return t ? Handle<GameObject>(t->gameObject()) : Handle<GameObject>();
    };
    swornCelebration = find("Celebration/sworn");
    marriageCelebration = find("Celebration/marriage");
    levelUpAnimation = find("LevelUpSuccess/success/content/LevelUp/Uplog");

    // Callbacks are connected after the component handles are resolved, since an empty handle
    // would leave its list or tab without a handler.
    if (UIPageTable* t = tabs.Get())
        t->doOnShow = Weak(*this, &SwornZevUIManager::OnPageTable);
    if (SwornWuJiangList* l = wuJiangList.Get())
        l->SetOnDetailZevClick(Weak(*this, &SwornZevUIManager::ZevOnDetail));
    if (BiographyList* l = biographyList.Get())
        l->SetOnDetailZevClick(Weak(*this, &SwornZevUIManager::OnReceive));
}

// Opens in three stages: request the bond data, cache the row templates, then fill the window. The
// parameters are, in order, the general's name, an optional PrestigeInfo and an optional callback
// to run after a prestige level-up.
void SwornZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A position beyond the passed parameters reads as a null Variant, so callers may leave off
    // trailing ones.
    const auto param = [&pars](size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    const Text name(SwornNameOf(param(0)));
    prestigeInfo = param(1).AsShared<PrestigeInfo>();
    const bool prestigePassed = prestigeInfo != nullptr;
    onUpdate = ParAction(param(2));
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // A refused or failed opening calls nothing back: the window manager's opening time-out discards it.
    ZevInitSworn(*facade, name,
                 WhileAlive(*this,
                            [this, onFinished, prestigePassed](const Ref<InitSwornResp>& reply)
                            {
                                if (!reply || !reply->detail)
                                    return;
                                // Stored before fill can run, because InitValue reads
                                // initSwornResp without checking it.
                                this->initSwornResp = reply;
                                // Kept as a separate callback because it has two ways to run:
                                // after the assets are cached, or at once when there is no
                                // ObjectCache.
                                auto fill = WhileAlive(*this,
                                                       [this, onFinished, prestigePassed]
                                                       {
                                                           if (onFinished)
                                                               onFinished();
                                                           InitValue();
                                                           if (!prestigePassed)
                                                               if (ZevHttpWrapper* f = Facade())
                                                                   prestigeInfo = f->State().wuJCache->prestigeInfo;
                                                           ZevLoad3D(initSwornResp->detail);
                                                       });
                                if (ObjectCache* cache = ObjectCache::instance())
                                    cache->CacheAssets(false, "Sworn", nullptr, std::move(fill),
                                                       {"ui_item_Biography", "ui_item_wujiangdetailwujiang",
                                                        "ui_item_AddProperty", "ui_item_maindialogleft"});
                                else
                                    fill();
                            }),
                 nullptr);
}

void SwornZevUIManager::ZevDoEnable()
{
    // The guard keeps repeated enabling from making a second camera. ZevDeActive destroys the
    // camera and empties both handles, so the next enabling builds a new one.
    if (!cfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("cfwSwornCam");
        Camera& camera = object.AddComponent<Camera>();
        // Clearing depth alone keeps the picture already drawn beneath, so the model appears over
        // the background. The mask limits this camera to the body, weapon and default layers.
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        camera.cullingMask =
            (1 << LayerManager::Body()) | (1 << LayerManager::Weapon()) | (1 << LayerManager::Default());
        camera.fieldOfView = 30;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        camera.orthographic = false;
        object.transform().SetLocalPosition({-1.51f, 1.9f, 6.23f});
        object.transform().SetLocalEulerAngles({7, 165.5f, 0});
        cfwCam = Handle<GameObject>(object);
        cam = Handle<Camera>(camera);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    if (SwornHeadItem* head = headItem.Get())
        head->BindValue(initSwornResp);
}

// Undoes what showing the window set up outside its own objects: the model camera, the speech
// texts and the pooled 3D models.
void SwornZevUIManager::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    cam = {};
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClear();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void SwornZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // Resumes the prestige effect after the window was hidden. The IsPlaying test avoids
    // restarting one that is still running.
    if (initSwornResp && initSwornResp->canLevelUpPrestige && effects.size() > 2)
        if (UI3DFX* fx = effects[2].Get(); fx && !fx->IsPlaying())
            fx->Play();
}

// Reads as 0 until the opening reply has arrived.
int32_t SwornZevUIManager::DrinkPrice() const
{
    return initSwornResp ? initSwornResp->drinkOrSleepPrice : 0;
}

// A missing reply or sworn record counts as not being at the top, so callers must check for those
// separately.
bool SwornZevUIManager::AtMaxLevel() const
{
    const Ref<AfterSwornInfo> s = SwornOf(initSwornResp ? initSwornResp->detail : nullptr);
    return s && s->curSwornLevel == s->maxSwornLevel;
}

// Gives the fight of the general now on display. Callers read it once before a request and again
// after storing the new detail, and the difference is what ZevShowFightAdd shows.
int64_t SwornZevUIManager::FightOfShown() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (!initSwornResp || !initSwornResp->detail)
        return 0;
    return initSwornResp->detail->GetFight(facade->WuJiangSource());
}

// Fills the window from the opening reply, which must already be stored with its detail. It sets
// the baselines that LoadValue compares against and then has LoadValue draw the bond.
void SwornZevUIManager::InitValue()
{
    ZevHttpWrapper* facade = Facade();
    const Ref<ZevWuJiang> detail = initSwornResp->detail;
    allWwujiangs = facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New();
    wujiangname = Title(detail->name);
    const Ref<AfterSwornInfo> sworn = SwornOf(detail);
    // Taking level and experience from the same detail that LoadValue is about to draw means it
    // finds no change, so opening neither animates the bar nor celebrates.
    curLevel = sworn ? sworn->curSwornLevel : 0;
    curExpValue = sworn ? ExpFraction(*sworn) : 0;
    allSwornOrMarriedWujiangs = List<Ref<WuJiangBase>>::New();
    // Turns the reply's names into general records in the reply's order. A name with no matching
    // general is dropped, and the break adds at most one record per name.
    for (const Text& name : initSwornResp->wujNames)
        for (const Ref<WuJiangBase>& g : allWwujiangs)
            if (g && g->name == name)
            {
                allSwornOrMarriedWujiangs.Add(g);
                break;
            }
    // Each bound row returns its contribution, and the sum appears both on the details panel and
    // in the scene's total line.
    float total = 0;
    for (size_t i = 0; i < additions.size(); ++i)
        if (AdditionItem* row = additions[i].Get())
        {
            // A reply with fewer buffs than rows leaves the rest empty.
            if (initSwornResp->buffs && i < initSwornResp->buffs.Count())
                total += row->BindValue(allSwornOrMarriedWujiangs, static_cast<int32_t>(i), initSwornResp->buffs[i]);
            else
                row->BindEmpty();
        }
    if (ui::Panel* details = PanelAt(DetailsPanel).Get())
        SetText(At(details->gameObject(), &UILabelContainer::labels, 0), Str(Fmt("Total_Buff", {F2(total)})));
    // Must come before LoadValue, which needs sex to choose the wording of the relation title.
    CheckSexForScene(detail, total);
    LoadValue(detail);
    if (UIPageTable* t = tabs.Get())
        t->Check(0, true);
    InitTalkDic();
    SetResultHide();
    if (prestigeInfo)
        if (PrestigeInfoProp* card = prestigeCard.Get())
            card->ZevBindValue(prestigeInfo);
}

// Dresses the window for one of the two bonds and stores the choice in sex and colorFont, which
// later actions read. InitValue calls it on opening; ZevOnDetail does not, so switching generals
// keeps the same scene.
void SwornZevUIManager::CheckSexForScene(const Ref<ZevWuJiang>& detail, float totalVal)
{
    if (ui::TextureWidget* bg = background.Get())
        if (Transform* parent = bg->gameObject().transform().parent())
            parent->gameObject().SetLayer(LayerManager::After3DUILayer());
    // A detail without favorInfo is shown as a sworn bond.
    const bool sworn = !detail->favorInfo || detail->favorInfo->sex == 0;
    SetText(LabelAt(SceneTitle), Str(kit::Loc(sworn ? "Sworn_SceneName" : "Sleep_SceneName")));
    SetText(LabelAt(ActionText), Str(kit::Loc(sworn ? "Sworn_Drink" : "Sworn_Sleep")));
    SetText(LabelAt(TotalAddition), Str(Fmt(sworn ? "Sworn_Total" : "Sleep_Total", {F2(totalVal)})));
    SetText(LabelAt(AdditionDesp), Str(kit::Loc(sworn ? "Sworn_Desp" : "Sleep_Desp")));
    SetSprite(actionIcon, sworn ? "ui_com_yinjiu" : "ui_com_shiqin");
    SetText(LabelAt(ListTab), Str(kit::Loc(sworn ? "Sworn_List" : "Sleep_List")));
    if (ui::TextureWidget* bg = background.Get())
    {
        // The picture comes from the packs by name, as a texture widget's reload brings it.
        GameObject& object = bg->gameObject();
        // Reuses the loader already on the background, so repeated calls don't stack up
        // components.
        auto* loader = object.GetComponent<TextureLoader>();
        (loader ? *loader : object.AddComponent<TextureLoader>())
            .reload(Text(sworn ? "ui_background_jg" : "ui_background_ws"), nullptr);
    }
    colorFont = sworn ? "e2c9b7" : "552b0b";
    // Reduces the value to 0 or 1, so other code can simply test for zero.
    sex = sworn ? 0 : 1;
    // Starts the day's shared sleep count, which ZevOnDetail copies into the details of other
    // generals.
    if (!sworn)
        if (const Ref<AfterSwornInfo> s = SwornOf(detail))
            currentSleepCount = s->curDailyDrinkOrSleepCount;
}

// Redraws everything that depends on the bond and decides whether the change is animated. It
// serves the first fill, replies to actions, tab changes and switching to another general;
// isChangeDetail marks the last case, which suppresses animation and celebration.
void SwornZevUIManager::LoadValue(const Ref<ZevWuJiang>& detail)
{
    const Ref<AfterSwornInfo> swornInfo = SwornOf(detail);
    if (!swornInfo || !initSwornResp)
        return;
    float delta = 0;
    // The top level shows a text in place of numbers and a full bar. Here delta stays 0, so
    // movement can only come from levels gained on the way to the top.
    if (swornInfo->curSwornLevel == swornInfo->maxSwornLevel)
    {
        SetText(LabelAt(ExpText), Str(kit::Loc("Sworn_Max")));
        curExpValue = 1;
    }
    else
    {
        SetText(LabelAt(ExpText),
                std::to_string(swornInfo->curSwornExp) + "/" + std::to_string(swornInfo->nextSwornExp));
        const float fraction = ExpFraction(*swornInfo);
        // Must be computed before curExpValue is overwritten. It may be negative after a level-up:
        // going from 0.5 to 0.25 of the next level gives -0.25, which ShowExp balances with the
        // levels gained.
        delta = fraction - curExpValue;
        curExpValue = fraction;
    }
    SetText(LabelAt(GeneralName), Str(Title(detail->name)));
    SetText(LabelAt(RelationTitle), Str(SwornHelper::GetRelationTxt(swornInfo->curSwornLevel, sex)));
    if (PropertyList* l = propertyList.Get())
    {
        l->UpdateList(swornInfo->addProperties, 0, false);
        l->Reposition();
    }
    // Shows what is left, then the limit: 2 talks used out of 5 gives 3 and 5.
    SetText(LabelAt(TalksLeft),
            Str(Fmt("Sworn_Count", {initSwornResp->maxDailyTalkCount - initSwornResp->curDailyTalkCount,
                                    initSwornResp->maxDailyTalkCount})));
    SetText(LabelAt(ActionsLeft),
            Str(Fmt("Sworn_Count", {swornInfo->maxDailyDrinkOrSleepCount - swornInfo->curDailyDrinkOrSleepCount,
                                    swornInfo->maxDailyDrinkOrSleepCount})));
    if (BiographyList* l = biographyList.Get())
    {
        l->detail = initSwornResp->detail;
        l->UpdateList(swornInfo->biographies, 0, false);
        l->Reposition();
    }
    SetActive(prestigeHint, initSwornResp->canLevelUpPrestige);
    // LoadValue runs often, so an effect already playing is left alone instead of being started
    // from the beginning.
    if (effects.size() > 2)
        if (UI3DFX* fx = effects[2].Get())
        {
            if (!initSwornResp->canLevelUpPrestige)
                fx->Stop();
            else if (!fx->IsPlaying())
                fx->Play();
        }

    int32_t levelsGained = 0;
    bool animate = false;
    // curLevel is the level last drawn, so a difference means that the bond has moved since then.
    if (curLevel != swornInfo->curSwornLevel)
    {
        // A celebration needs a rise in the GetRelateLevel result, not just in the level, so
        // levels within the same relation step pass without one. Switching generals never
        // celebrates.
        if (!isChangeDetail &&
            SwornHelper::GetRelateLevel(curLevel, 0) < SwornHelper::GetRelateLevel(swornInfo->curSwornLevel, 0))
            ShowCelebration();
        // The difference has to be taken before curLevel is brought up to date, or it would be 0.
        levelsGained = swornInfo->curSwornLevel - curLevel;
        curLevel = swornInfo->curSwornLevel;
        animate = true;
    }
    else if (std::fabs(delta) > 0.001f)
        animate = true;
    ui::Slider* bar = expBar.Get();
    // With nothing to animate, or a different general on show, the bar and level jump straight to
    // their values.
    if (!animate || isChangeDetail)
    {
        if (bar)
            bar->SetValue(curExpValue);
        SetText(LabelAt(RelationLevel), std::to_string(swornInfo->curSwornLevel));
    }
    else if (bar)
    {
        // The previous run is stopped first so that two routines don't move the same bar. The new
        // one continues from where the bar stands.
        StopRoutine("ShowExp");
        StartRoutine("ShowExp", ShowExp(Handle<SwornZevUIManager>(*this), bar->value(), delta, levelsGained,
                                        swornInfo->maxSwornLevel == curLevel));
    }
    // The flag covers a single redraw. The name is read back from the GeneralName label, so this
    // must follow the line above that writes the new title there.
    if (isChangeDetail)
    {
        wujiangname = Text(TextOf(LabelAt(GeneralName)));
        isChangeDetail = false;
    }
}

// Moves the bar by an equal share each frame. It takes a handle and resolves it again after each
// wait, because the window can be destroyed between frames.
Routine SwornZevUIManager::ShowExp(Handle<SwornZevUIManager> self, float value, float delta, int32_t uplevel,
                                   bool isMax)
{
    // Counts a gained level as one full bar. From 0.5 with two levels gained and a new fraction of
    // 0.25, delta is -0.25 and the total 1.75; two wraps then bring 2.25 back to 0.25.
    const float total = delta + static_cast<float>(uplevel);
    for (int32_t frame = 0; frame < BarFrames; ++frame)
    {
        co_await NextFrame();
        SwornZevUIManager* w = self.Get();
        if (!w)
            co_return;
        value += total / BarFrames;
        if (value > 0.99f && uplevel != 0)
            value -= 1; // the bar wraps once per level gained
        if (ui::Slider* bar = w->expBar.Get())
            bar->SetValue(value);
    }
    SwornZevUIManager* w = self.Get();
    if (!w)
        co_return;
    // At the top level delta is 0, so the steps needn't end at a full bar; this sets it full.
    if (isMax)
        if (ui::Slider* bar = w->expBar.Get())
            bar->SetValue(1);
    // The level number changes after the bar has finished moving, and is read from the current
    // detail, not from the values the routine started with.
    if (const Ref<AfterSwornInfo> s = SwornOf(w->initSwornResp ? w->initSwornResp->detail : nullptr))
        SetText(w->LabelAt(RelationLevel), std::to_string(s->curSwornLevel));
}

// Indexes the talk table by general, action type and relation step, joined with underscores:
// general a, type 1, step 2 gives a_1_2. Rows with the same key are collected as alternative
// lines.
void SwornZevUIManager::InitTalkDic()
{
    // Without this, filling the window a second time would double the lines.
    dic.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(SwornTalkTable::tblName));
    if (!table)
        return;
    for (const Text& key : table->GetCol(Text(SwornTalkTable::contentId)))
    {
        const auto cell = [&](const char* column) { return Str(table->Get(key, Text(column))); };
        dic[cell(SwornTalkTable::wujId) + "_" + cell(SwornTalkTable::type) + "_" + cell(SwornTalkTable::relLevelId)]
            .emplace_back(cell(SwornTalkTable::content));
    }
}

// Announces the favor gained and has the model say a random line fitting the general, the action
// and the current relation step.
void SwornZevUIManager::ShowContent(const Text& wujName, int32_t val, ETalkOrDrink type)
{
    const Ref<AfterSwornInfo> s = SwornOf(initSwornResp ? initSwornResp->detail : nullptr);
    const int32_t step = SwornHelper::GetRelateLevel(s ? s->curSwornLevel : 0, 0);
    // Must be put together exactly as in InitTalkDic, or no line will be found.
    const std::string key =
        Str(wujName) + "_" + std::to_string(static_cast<int32_t>(type)) + "_" + std::to_string(step);
    // Shown before the lookup, so the player still sees the gain when the table has no line for
    // it.
    kit::ToastText(Fmt("Sworn_AddFavor", {Str(wujiangname), val}));
    const auto lines = dic.find(key);
    if (lines == dic.end() || lines->second.empty())
    {
        LogWarning("it not exist this type of the content in the table!");
        return;
    }
    // The size is passed as the upper bound, so this relies on Range excluding it. The empty case
    // has already returned above.
    const Text& line =
        lines->second[static_cast<size_t>(Random::Global().Range(0, static_cast<int32_t>(lines->second.size())))];
    GameObject* target = model.Get();
    HUDTextManager* hud = HUDTextManager::instance();
    // The line needs a model to hang on, so nothing is said while none is loaded.
    if (!target || !hud)
        return;
    const float height = initSwornResp && initSwornResp->detail ? initSwornResp->detail->height : 0;
    hud->ZevCreateHudText(cam.Get(), target, "ui_item_maindialogleft", height, 0);
    // Removes the previous line so that quick repeated talks don't pile up over the model.
    hud->ZevClearText(target);
    hud->ZevAddText(target, HUDTextManager::Pars{Variant(Str(wujiangname)), Variant(Str(line))}, "ZevSayDialoghudText");
}

// Checks the top level and the daily limit locally, so a talk that can't count costs no request,
// and then sends it.
void SwornZevUIManager::OnDailyTalkZevClick(const Variant&)
{
    if (!initSwornResp)
        return;
    if (AtMaxLevel())
    {
        kit::Toast("SwornLevel_Max");
        return;
    }
    if (initSwornResp->curDailyTalkCount >= initSwornResp->maxDailyTalkCount)
    {
        kit::Toast("DailyTalk_NoCount");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    oldFightVal = FightOfShown();
    SwornDailyTalk(*facade, initSwornResp->detail->name,
                   WhileAlive(*this,
                              [this](const Ref<SwornTalkResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // A reply may come without a detail, in which case the current
                                  // one stays. The counters are copied separately because they
                                  // belong to the opening reply, not to the detail.
                                  if (reply->detail)
                                      initSwornResp->detail = reply->detail;
                                  initSwornResp->canLevelUpPrestige = reply->canLevelUpPrestige;
                                  initSwornResp->curDailyTalkCount = reply->curDailyTalkCount;
                                  initSwornResp->maxDailyTalkCount = reply->maxDailyTalkCount;
                                  // Comes after the counters, which it prints. ShowContent in turn
                                  // reads the relation step from the new detail, so a talk that
                                  // raises the step already uses a line of that step.
                                  LoadValue(initSwornResp->detail);
                                  ShowContent(initSwornResp->detail->name, reply->val, ETalkOrDrink::talk);
                                  newFightVal = FightOfShown();
                                  ZevShowFightAdd();
                              }),
                   nullptr);
}

int32_t SwornZevUIManager::DrinkOffer() const
{
    const Ref<AfterSwornInfo> s = SwornOf(initSwornResp ? initSwornResp->detail : nullptr);
    if (!s)
        return 0;
    // What is left today, at most 10: never more drinks than may still be drunk.
    return std::max(0, std::min(10, s->maxDailyDrinkOrSleepCount - s->curDailyDrinkOrSleepCount));
}

// Sworn bonds open a panel to choose between one drink and several; the other scene sends its
// single action at once.
void SwornZevUIManager::OnDrinkOrSleepZevClick(const Variant&)
{
    const Ref<AfterSwornInfo> s = SwornOf(initSwornResp ? initSwornResp->detail : nullptr);
    if (!s)
        return;
    // The top level blocks drinking but not sleeping, which may still bring a descendant.
    if (sex == 0 && AtMaxLevel())
    {
        kit::Toast("SwornLevel_Max");
        return;
    }
    if (s->curDailyDrinkOrSleepCount >= s->maxDailyDrinkOrSleepCount)
    {
        kit::ToastText(sex != 0 ? Fmt("Sleep_NoCount", {Str(wujiangname)}) : kit::Loc("Drink_NoCount"));
        return;
    }
    if (sex == 0)
    {
        ShowPanel(DrinkPanel, true);
        SetText(LabelAt(DrinkTitle), Str(Fmt("Drink_Title", {DrinkPrice()})));
        // Kept in count because OnDrinkTenthZevClick buys exactly the number shown here. The daily
        // limit was checked above, so it is at least 1. With 7 drinks at a price of 20, the panel
        // shows 140.
        count = DrinkOffer();
        SetText(LabelAt(ManyDrinksText), Str(Fmt("TenthSureLab_Count", {count})));
        SetText(LabelAt(ManyDrinksPrice), Str(Fmt("DrinkPrice_Total", {count * DrinkPrice()})));
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    oldFightVal = FightOfShown();
    SwornDrinkOrSleep(*facade, initSwornResp->detail->name, 1,
                      WhileAlive(*this,
                                 [this](const Ref<SwornDrinkOrSleepResp>& reply)
                                 {
                                     if (!reply)
                                         return;
                                     if (reply->detail)
                                         initSwornResp->detail = reply->detail;
                                     initSwornResp->canLevelUpPrestige = reply->canLevelUpPrestige;
                                     LoadValue(initSwornResp->detail);
                                     // Remembers the new count so that switching to another
                                     // general shows the same number of sleeps left.
                                     if (const Ref<AfterSwornInfo> sworn = SwornOf(initSwornResp->detail))
                                         currentSleepCount = sworn->curDailyDrinkOrSleepCount;
                                     // Held until the result panel closes, when ShowBirth reads
                                     // it. Both values must be set before ShowAni starts, as it
                                     // builds its text from sleepVal.
                                     descendant = reply->descendant;
                                     sleepVal = reply->val;
                                     StopRoutine("ShowAni");
                                     StartRoutine("ShowAni", ShowAni(Handle<SwornZevUIManager>(*this)));
                                     newFightVal = FightOfShown();
                                     ZevShowFightAdd();
                                 }),
                      nullptr);
}

void SwornZevUIManager::OnDrinkOnceZevClick(const Variant&)
{
    DoDrink(1);
}

// Buys the number offered on the panel, which can be fewer than ten.
void SwornZevUIManager::OnDrinkTenthZevClick(const Variant&)
{
    DoDrink(count);
}

void SwornZevUIManager::OnShadowZevClick(const Variant&)
{
    ShowPanel(DrinkPanel, false);
}

// A single drink goes straight to the purchase, while several first ask the player to confirm the
// total cost.
void SwornZevUIManager::DoDrink(int32_t num)
{
    ShowPanel(DrinkPanel, false);
    if (num <= 1)
    {
        comfirmDrink(1);
        return;
    }
    const int32_t cost = num * DrinkPrice();
    ZevShowBuyCountAlertView(Text(""), Fmt("Drink_Title", {cost}), cost, Text("reg_cancel"), nullptr,
                             Text("reg_confirm"), WhileAlive(*this, [this, num] { comfirmDrink(num); }), false,
                             Text("ui_com_yuanbao"));
}

// Checks the gold, then sends the drinks. Both the direct path and the confirmed one end here, so
// the check uses the gold held at the time of buying.
void SwornZevUIManager::comfirmDrink(int32_t num)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!initSwornResp)
        return;
    // Missing player info counts as no gold.
    const int32_t gold = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    // Having exactly the price is enough: 7 drinks at 20 pass with 140 gold and are refused with
    // 139.
    if (gold < num * DrinkPrice())
    {
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        // When the SDK helper reports HideSubmit, the player gets a plain warning; otherwise the
        // message offers a way to add gold.
        if (sdk && sdk->HideSubmit())
            ZevShowWarning(kit::Loc("BuyTitle"),
                           Fmt("store_buy_error_notEnough", {Str(kit::Loc("store_type_yuanbao"))}), kit::Loc("sure"),
                           nullptr, false);
        else
        {
            ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                             WhileAlive(*this,
                                        [this]
                                        {
                                            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                                top->AddGold(Handle<GameObject>(gameObject()));
                                        }),
                             false);
        }
        return;
    }
    oldFightVal = FightOfShown();
    SwornDrinkOrSleep(*facade, initSwornResp->detail->name, num,
                      WhileAlive(*this,
                                 [this](const Ref<SwornDrinkOrSleepResp>& reply)
                                 {
                                     if (!reply)
                                         return;
                                     if (reply->detail)
                                         initSwornResp->detail = reply->detail;
                                     initSwornResp->canLevelUpPrestige = reply->canLevelUpPrestige;
                                     // Runs before ShowContent so that the spoken line is chosen
                                     // by the relation step reached after drinking.
                                     LoadValue(initSwornResp->detail);
                                     ShowContent(initSwornResp->detail->name, reply->val, ETalkOrDrink::drink);
                                     newFightVal = FightOfShown();
                                     ZevShowFightAdd();
                                 }),
                      nullptr);
}

// Shows the sleep result: opens the panel, plays the effect, lets ShowResult type the text, waits
// for it to finish and closes after a pause. A click can shorten either part through
// OnResultZevClick.
Routine SwornZevUIManager::ShowAni(Handle<SwornZevUIManager> self)
{
    SwornZevUIManager* w = self.Get();
    if (!w)
        co_return;
    w->ShowPanel(SleepPanel, true);
    if (w->effects.size() > 1)
        if (UI3DFX* fx = w->effects[1].Get())
            fx->Play();
    w->sleepStr = Str(Fmt("Sleep_Success", {Str(w->wujiangname), w->sleepVal}));
    // Must be reset before typing starts, since a true value left from the last sleep would end
    // the wait below at once.
    w->typingDone = false;
    w->StartRoutine("ShowResult", w->ShowResult(self));
    // Also true once the window is gone, so the routine doesn't wait forever for a flag nobody can
    // set.
    const auto typed = [self] { return !self || self->typingDone; };
    co_await WaitUntil(typed);
    co_await WaitSeconds(SleepResultStay);
    if (SwornZevUIManager* win = self.Get())
        win->AfterSleep();
}

// Types the text one whole character at a time, since cutting a UTF-8 character in half would put
// broken text in the label.
Routine SwornZevUIManager::ShowResult(Handle<SwornZevUIManager> self)
{
    SwornZevUIManager* w = self.Get();
    if (!w)
        co_return;
    SetText(w->LabelAt(SleepResult), "");
    w->inTextFormat = true;
    // A local copy, because the window that owns sleepStr may be destroyed during a wait.
    const std::string whole = w->sleepStr;
    size_t shown = 0;
    while (self && self->inTextFormat && shown < whole.size())
    {
        co_await WaitSeconds(SleepTypeStep);
        // The window may have closed, or typing may have been ended, during the wait; writing now
        // would replace the full text with a partial one.
        if (!self || !self->inTextFormat)
            break;
        shown = NextCharacterEnd(whole, shown);
        SetText(self->LabelAt(SleepResult), whole.substr(0, shown));
    }
    if (self)
    {
        self->inTextFormat = false;
        self->typingDone = true;
    }
}

// The first click completes the text and a later one closes the panel. After the first, ShowAni is
// still running and begins its usual pause.
void SwornZevUIManager::OnResultZevClick(const Variant&)
{
    if (inTextFormat)
    {
        StopRoutine("ShowResult");
        inTextFormat = false;
        // The stopped routine never reaches its own last lines, so the flag that ShowAni waits for
        // is set here.
        typingDone = true;
        SetText(LabelAt(SleepResult), sleepStr);
        return;
    }
    // Without this, ShowAni would finish its pause and call AfterSleep a second time.
    StopRoutine("ShowAni");
    AfterSleep();
}

void SwornZevUIManager::AfterSleep()
{
    ShowPanel(SleepPanel, false);
    ShowBirth();
}

// Does nothing when the sleep brought no descendant. The text key ends in the child's sex, so a
// value of 1 reads DescendantBirth_1.
void SwornZevUIManager::ShowBirth()
{
    if (!descendant)
        return;
    SetText(LabelAt(BirthText), Str(kit::Loc("DescendantBirth_" + std::to_string(descendant->sex))));
    ShowPanel(BirthPanel, true);
}

void SwornZevUIManager::OnCloseDescendantZevClick(const Variant&)
{
    ShowPanel(BirthPanel, false);
    // Forgets the child so that a later ShowBirth doesn't announce it again.
    descendant = nullptr;
}

void SwornZevUIManager::OnCheckDescendantZevClick(const Variant& sender)
{
    if (!descendant)
        return;
    Pars pars = Pars::New();
    // The id must be copied into the parameters before descendant is cleared on the next line.
    pars.Add(Variant(Str(descendant->id)));
    descendant = nullptr;
    ZevChangeWindow(sender.AsHandle<GameObject>(), Text("ui_win_Descendant"), pars, false, nullptr);
}

void SwornZevUIManager::OnGiftZevClick(const Variant& sender)
{
    if (!initSwornResp)
        return;
    if (AtMaxLevel())
    {
        kit::Toast("SwornLevel_Max");
        return;
    }
    // Fight is noted before the gift window opens, because the gift is sent from there and its
    // result comes back through DoUpdate.
    oldFightVal = FightOfShown();
    Pars pars = Pars::New();
    pars.Add(Variant(Str(initSwornResp->detail->name)));
    pars.Add(GiftGivingZevUIManager::GiftCallbackPar(Weak(*this, &SwornZevUIManager::DoUpdate)));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_GiftGiving"), pars, true, nullptr);
}

// Takes over the result of a gift given in the other window: stores the new detail, redraws the
// bond and the head item, and shows the change in fight.
void SwornZevUIManager::DoUpdate(const Ref<UseGiftResp>& useGiftResp)
{
    if (!useGiftResp || !initSwornResp)
        return;
    initSwornResp->canLevelUpPrestige = useGiftResp->canLevelUpPrestige;
    if (useGiftResp->detail)
        initSwornResp->detail = useGiftResp->detail;
    LoadValue(initSwornResp->detail);
    if (SwornHeadItem* head = headItem.Get())
        head->UpdatePerfer(initSwornResp->detail);
    newFightVal = FightOfShown();
    ZevShowFightAdd();
}

// Claims a biography's reward. Status 0 tells the player it isn't available yet, 1 sends the
// claim, and other values do nothing.
void SwornZevUIManager::OnReceive(const Ref<BiographyInfo>& val)
{
    if (!val || !initSwornResp)
        return;
    if (val->status == 0)
    {
        kit::Toast("Biography_NO");
        return;
    }
    if (val->status != 1)
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Collected before the request, so the reward view gets the names of the generals held before
    // this reward.
    const List<Text> names = GetAllWuJiangNames(*facade);
    GetBiographyReward(
        *facade, initSwornResp->detail->name, val->id,
        WhileAlive(*this,
                   [this, names](const Ref<BiographyResp>& reply)
                   {
                       if (!reply)
                           return;
                       if (reply->detail)
                           initSwornResp->detail = reply->detail;
                       List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
                       // The view gets its own copies of the rewards, so changes made to them
                       // there don't reach the reply. Null entries are left out.
                       for (const Ref<ZevRewardItem>& r : reply->rewards)
                           if (r)
                           {
                               auto copy = MakeRef<ZevRewardItem>();
                               copy->CopyFrom(r);
                               rewards.Add(copy);
                           }
                       // Passes in the view kept from an earlier claim and stores the one handed
                       // back for the next.
                       ShowReceivedItems(Handle<GameObject>(gameObject()), this->viewObj, rewards, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                       LoadValue(initSwornResp->detail);
                   }),
        nullptr);
}

void SwornZevUIManager::OnPrestigeLevelUpBtnZevClick(const Variant&)
{
    if (!initSwornResp || !initSwornResp->canLevelUpPrestige)
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Prestige is measured by ZevTopFight, not by the shown general's fight, so the reading in the
    // reply must use the same call.
    oldFightVal = ZevTopFight(*facade);
    // Copied because prestigeInfo may be the cache's own object, whose values can change before
    // the reply is handled. Without prestigeInfo, the old values stay at the new object's
    // defaults.
    auto old = MakeRef<PrestigeInfo>();
    if (prestigeInfo)
        old->CopyFrom(prestigeInfo);
    PrestigeLevelUp(*facade,
                    WhileAlive(*this,
                               [this, old](const Ref<PrestigeLevelUpResp>& reply)
                               {
                                   if (!reply || reply->status != 0)
                                       return;
                                   ZevHttpWrapper* f = Facade();
                                   if (!prestigeInfo && f)
                                       prestigeInfo = f->State().wuJCache->prestigeInfo;
                                   // Prefers the object the window already holds and uses the
                                   // reply's when there is none.
                                   const Ref<PrestigeInfo> now = prestigeInfo ? prestigeInfo : reply->prestigeInfo;
                                   const int32_t olds[] = {old->prestige, old->crit, old->defCrit};
                                   for (size_t i = 0; i < 3; ++i)
                                       SetText(LabelAt(PrestigeOld + i), std::to_string(olds[i]));
                                   if (now)
                                   {
                                       const int32_t news[] = {now->prestige, now->crit, now->defCrit};
                                       for (size_t i = 0; i < 3; ++i)
                                           SetText(LabelAt(PrestigeNew + i), std::to_string(news[i]));
                                   }
                                   if (PrestigeInfoProp* card = prestigeCard.Get())
                                       card->ZevBindValue(now);
                                   // Tells the window's opener, if it passed a callback, that
                                   // prestige has changed.
                                   if (onUpdate)
                                       onUpdate();
                                   ShowPanel(PrestigePanel, true);
                                   if (GameObject* anim = levelUpAnimation.Get())
                                       if (SkeletonPlayer* player = anim->GetComponent<SkeletonPlayer>())
                                           SkeletonReplay::For(*player).playAnimation(false);
                                   // Cleared before LoadValue, which then hides the hint and stops
                                   // the effect that invite the player to level up.
                                   initSwornResp->canLevelUpPrestige = false;
                                   LoadValue(initSwornResp->detail);
                                   newFightVal = f ? ZevTopFight(*f) : 0;
                                   ZevShowFightAdd();
                               }),
                    nullptr);
}

void SwornZevUIManager::OnLevelSuccessStretchZevClick(const Variant&)
{
    ShowPanel(PrestigePanel, false);
}

// Toggles the details panel according to whether it is active now.
void SwornZevUIManager::OnDetailZevClick(const Variant&)
{
    const ui::Panel* p = PanelAt(DetailsPanel).Get();
    ShowPanel(DetailsPanel, !(p && p->gameObject().activeSelf()));
}

void SwornZevUIManager::OnRuleZevClick(const Variant&)
{
    // Hands over the rule view kept in ruleObj; the callback stores the view that was shown so the
    // next click can pass it in again.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), sex == 0 ? ZevERuleType::Sworn : ZevERuleType::Marry,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void SwornZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Expects oldFightVal and newFightVal to be set already. Equal values show nothing, and a new
// change replaces one still on screen.
void SwornZevUIManager::ZevShowFightAdd()
{
    if (newFightVal == oldFightVal)
        return;
    StopRoutine("FightAdd");
    StartRoutine("FightAdd", FightAdd(Handle<SwornZevUIManager>(*this), newFightVal - oldFightVal));
}

Routine SwornZevUIManager::FightAdd(Handle<SwornZevUIManager> self, int64_t difference)
{
    SwornZevUIManager* w = self.Get();
    if (!w)
        co_return;
    // Only the plus needs adding, as negative numbers bring their own sign: 150 reads +150 and -30
    // reads -30.
    SetText(w->LabelAt(FightChange), (difference >= 0 ? "+" : "") + std::to_string(difference));
    w->ShowPanel(FightPanel, true);
    const double start = RealNow();
    while (self)
    {
        // Subtracted as doubles and narrowed afterwards, so the result stays precise however long
        // the program has been running.
        const auto elapsed = static_cast<float>(RealNow() - start);
        // Raises the panel from 0 to 80 over one second. Elapsed time is capped at 1 so that a
        // slow last frame still ends exactly at the target.
        if (ui::Panel* p = self->PanelAt(FightPanel).Get())
            p->gameObject().transform().SetLocalPosition(
                {0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, std::min(elapsed, 1.0f)), 0});
        // Tested after the move, so the final position is set before the loop ends.
        if (elapsed >= 1)
            break;
        co_await NextFrame();
    }
    if (self)
        self->ShowPanel(FightPanel, false);
}

// Plays the celebration for reaching a new relation step. The skeleton plays its opening
// animation, then loop2, and SetResultHide clears everything when that ends; meanwhile showFX
// brings in the title and ShowTitle fades it out.
void SwornZevUIManager::ShowCelebration()
{
    // Clears a celebration still in progress, including its routines, so the two don't mix.
    SetResultHide();
    celebrating = true;
    GameObject* animation = (sex != 0 ? marriageCelebration : swornCelebration).Get();
    if (animation)
        animation->SetActive(true);
    if (ui::Sprite* s = shade.Get())
        s->gameObject().SetActive(true);
    StartRoutine("showFX", showFX(Handle<SwornZevUIManager>(*this), sex != 0 ? 1.5f : 1.0f));
    SkeletonPlayer* player = animation ? animation->GetComponent<SkeletonPlayer>() : nullptr;
    if (!player)
        return;
    SkeletonReplay::For(*player).playAnimation(
        false, "play",
        WhileAlive(*this,
                   [this, animation = Handle<GameObject>(*animation)]
                   {
                       StartRoutine("ShowTitle", ShowTitle(Handle<SwornZevUIManager>(*this)));
                       if (GameObject* a = animation.Get())
                           if (SkeletonPlayer* p = a->GetComponent<SkeletonPlayer>())
                               SkeletonReplay::For(*p).playAnimation(false, "loop2",
                                                                     WhileAlive(*this, [this] { SetResultHide(); }));
                   }));
}

Routine SwornZevUIManager::showFX(Handle<SwornZevUIManager> self, float seconds)
{
    SwornZevUIManager* w = self.Get();
    if (!w)
        co_return;
    // LoadValue writes the new relation title before it calls ShowCelebration, so the label read
    // here already names the step just reached. The text is wrapped in a colour tag that [-]
    // closes.
    SetText(w->LabelAt(CelebrationTitle), "[" + w->colorFont + "]" + TextOf(w->LabelAt(RelationTitle)) + "[-]");
    SetText(w->LabelAt(CelebrationSubtitle),
            Str(Fmt(w->sex != 0 ? "Sleep_Femaleps" : "Sleep_Maleps", {w->colorFont, Str(w->wujiangname)})));
    co_await WaitSeconds(seconds);
    if (!self)
        co_return;
    const auto showTitle = [self]
    {
        if (SwornZevUIManager* win = self.Get())
            if (ui::Widget* t = win->titleContainer.Get())
            {
                t->gameObject().SetActive(true);
                // ShowTitle fades the title to 0, so its opacity has to be restored for the next
                // celebration.
                t->alpha = 1;
            }
    };
    // In the sworn scene the title is handed to the effect as its callback; in the other scene, or
    // without that effect, it appears directly.
    if (self->sex == 0 && !self->effects.empty() && self->effects[0].Get())
        self->effects[0]->Play(showTitle);
    else
        showTitle();
}

// Waits two seconds, then fades the title out over one second, starting from whatever opacity it
// has.
Routine SwornZevUIManager::ShowTitle(Handle<SwornZevUIManager> self)
{
    co_await WaitSeconds(2.0f);
    SwornZevUIManager* w = self.Get();
    ui::Widget* t = w ? w->titleContainer.Get() : nullptr;
    if (!t)
        co_return;
    const float from = t->alpha;
    float elapsed = 0;
    while (self && self->titleContainer && self->titleContainer->alpha > 0)
    {
        elapsed += CurrentTimeSource().deltaTime();
        // Starting from 1, the opacity is 0.75 after a quarter of a second. Capping the time makes
        // it reach exactly 0, which ends the loop.
        self->titleContainer->alpha = std::max(0.0f, from + (0 - from) * std::min(elapsed, 1.0f));
        co_await NextFrame();
    }
}

// Returns the window to its state without a celebration. It can be called when none is running, as
// InitValue does.
void SwornZevUIManager::SetResultHide()
{
    celebrating = false;
    SetActive(swornCelebration, false);
    SetActive(marriageCelebration, false);
    if (ui::Sprite* s = shade.Get())
        s->gameObject().SetActive(false);
    if (ui::Widget* t = titleContainer.Get())
        t->gameObject().SetActive(false);
    // A showFX still waiting would otherwise switch the title back on after it was hidden.
    StopRoutine("ShowTitle");
    StopRoutine("showFX");
}

// Switches the window to another general from the list. The new detail goes into the existing
// opening reply, so the talk counts and drink price stay as they were.
void SwornZevUIManager::ZevOnDetail(const Ref<WuJiangBase>& info)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!info || !initSwornResp)
        return;
    ZevLoadWuJiangDetail(*facade, info->name,
                         WhileAlive(*this,
                                    [this](const Ref<ZevWuJiang>& detail)
                                    {
                                        if (!detail)
                                            return;
                                        initSwornResp->detail = detail;
                                        // Done before loading the new model, while model still
                                        // refers to the old general whose line must go.
                                        if (HUDTextManager* hud = HUDTextManager::instance())
                                            if (GameObject* m = model.Get())
                                                hud->ZevClearText(m);
                                        ZevLoad3D(detail);
                                        const Ref<AfterSwornInfo> s = SwornOf(detail);
                                        // Setting the level and the flag before LoadValue makes it
                                        // treat the new values as a starting point, not as
                                        // progress from the previous general.
                                        curLevel = s ? s->curSwornLevel : 0;
                                        isChangeDetail = true;
                                        // The sleeps of a day are one count for every wife.
                                        if (sex != 0 && s)
                                            s->curDailyDrinkOrSleepCount = currentSleepCount;
                                        LoadValue(detail);
                                    }),
                         nullptr);
}

// Loads the general in its standing pose and keeps the object in model, to which ShowContent
// attaches the spoken lines.
void SwornZevUIManager::ZevLoad3D(const Ref<ZevWuJiang>& wuJiang)
{
    sworn_widgets::LoadStandingModel(*this, wuJiang, "stand",
                                     [this](GameObject& loaded) { model = Handle<GameObject>(loaded); });
}

// Refreshes a tab's content when it is shown. The list of generals is filled when its tab opens,
// while the bond values are redrawn for either tab.
void SwornZevUIManager::OnPageTable(int32_t index, const Handle<GameObject>&)
{
    if (!initSwornResp)
        return;
    if (index == 1)
        if (SwornWuJiangList* l = wuJiangList.Get())
        {
            l->UpdateList(allSwornOrMarriedWujiangs, 0, false);
            l->Reposition();
        }
    if (index == 0)
        if (SwornHeadItem* head = headItem.Get())
            head->BindValue(initSwornResp);
    LoadValue(initSwornResp->detail);
}

// Handlers are registered under plain strings, so renaming a method doesn't change the name it is
// found by.
ZEV_REGISTER_TYPE(SwornZevUIManager)
    .Base<UIManager>()
    .Handler("OnDailyTalkZevClick", &SwornZevUIManager::OnDailyTalkZevClick)
    .Handler("OnDrinkOrSleepZevClick", &SwornZevUIManager::OnDrinkOrSleepZevClick)
    .Handler("OnDrinkOnceZevClick", &SwornZevUIManager::OnDrinkOnceZevClick)
    .Handler("OnDrinkTenthZevClick", &SwornZevUIManager::OnDrinkTenthZevClick)
    .Handler("OnShadowZevClick", &SwornZevUIManager::OnShadowZevClick)
    .Handler("OnGiftZevClick", &SwornZevUIManager::OnGiftZevClick)
    .Handler("OnResultZevClick", &SwornZevUIManager::OnResultZevClick)
    .Handler("OnCloseDescendantZevClick", &SwornZevUIManager::OnCloseDescendantZevClick)
    .Handler("OnCheckDescendantZevClick", &SwornZevUIManager::OnCheckDescendantZevClick)
    .Handler("OnPrestigeLevelUpBtnZevClick", &SwornZevUIManager::OnPrestigeLevelUpBtnZevClick)
    .Handler("OnLevelSuccessStretchZevClick", &SwornZevUIManager::OnLevelSuccessStretchZevClick)
    .Handler("OnDetailZevClick", &SwornZevUIManager::OnDetailZevClick)
    .Handler("OnRuleZevClick", &SwornZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &SwornZevUIManager::OnCloseBtnZevClick);
} // namespace zev
