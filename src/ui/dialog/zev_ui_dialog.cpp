/*
 * Plays a story dialogue line by line: a text box for the speaking side, and a 3D model for
 * talkers found in the actor table. A request passes from Debate through resource loading to
 * TalkLines, which starts the DoTalk routine. From then on clicks only move index or start
 * DoFinish, and DoTalk notices the change on a later frame, draws the line or cleans up. The flags
 * isFinished and finishing keep one dialogue running at a time. Callbacks and routines hold
 * handles, because the dialog may be destroyed while they wait.
 */
#include "ui/dialog/zev_ui_dialog.h"

#include "core/debuger.h"
#include "core/global_delegate.h"
#include "core/type_binders.h"
#include "core/unit_delegate.h"
#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/player_info.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/player_cache_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr int32_t DialogDepth = 22;
constexpr int32_t RedCamp = 0;

// Only the direct children's own flags: the panels that DoShow hid stay hidden below them.
void SetChildrenActive(GameObject& root, bool active)
{
    // Gathered first, so code that runs on activation and changes the child list cannot disturb
    // the loop.
    std::vector<GameObject*> children;
    for (Transform* child : root.transform().children())
        children.push_back(&child->gameObject());
    for (GameObject* child : children)
        child->SetActive(active);
}

void Play(const Handle<UI3DFX>& fx)
{
    if (fx)
        fx->Play();
}

void Stop(const Handle<UI3DFX>& fx)
{
    if (fx)
        fx->Stop();
}

// Gives an empty text when there is no actor table, and the name line is then left blank or filled
// otherwise.
Text ActorCell(const Text& actor, const char* column)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("actor"));
    return table ? table->Get(actor, Text(column)) : Text();
}

void BindZevUIDialog(Component& component)
{
    auto* dialog = dynamic_cast<ZevUIDialog*>(&component);
    if (!dialog)
        return;
    // The delegate is static and can outlive the dialog, so it holds a handle. Once the dialog is
    // gone the caller still gets its onFinished and does not wait for a dialogue that cannot come.
    GlobalDelegate::debate = [self = Handle<ZevUIDialog>(*dialog)](const Text& key, std::function<void()> initDebate,
                                                                   std::function<void()> onFinished,
                                                                   const Text& playerWuJiang, bool redialog)
    {
        if (self)
            self->Debate(key, std::move(initDebate), std::move(onFinished), playerWuJiang, redialog);
        else if (onFinished)
            onFinished();
    };
    // These two need only the manager, so they keep no handle to the dialog.
    GlobalDelegate::initDialog = [] { DialogManager::instance()->InitDialog(); };
    GlobalDelegate::clearDebateStatus = [] { DialogManager::instance()->clearDebateStatus(); };
}
} // namespace

void ZevUIDialog::AfterAwake()
{
    TakeWidgets();
    Hide();
}

// Widgets are found by their position in the containers, so the numbers here must follow the order
// in the template. A missing container leaves its handles untouched, which is why later code tests
// them before use.
void ZevUIDialog::TakeWidgets()
{
    if (const auto* labels = GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        selfText = At(l, 0);
        enemyText = At(l, 1);
        meText = At(l, 2);
        selfName = At(l, 3);
        enemyName = At(l, 4);
        meName = At(l, 5);
    }
    if (const auto* clicks = GetComponent<OnClickContainer>())
    {
        const auto& c = clicks->onClickWrappers;
        screenClick = At(c, 0);
        selfSkipClick = At(c, 1);
        enemySkipClick = At(c, 2);
        meSkipClick = At(c, 3);
    }
    if (const auto* objects = GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        self = At(o, 0);
        enemy = At(o, 1);
        me = At(o, 2);
        self3DRoot = At(o, 3);
        enemy3DRoot = At(o, 4);
        background = At(o, 5);
    }
    if (const auto* effects = GetComponent<UI3DFxContainer>())
    {
        const auto& e = effects->ui3dFx;
        // This list begins with the me box, while the labels and objects begin with self.
        meFx = At(e, 0);
        selfFx = At(e, 1);
        enemyFx = At(e, 2);
    }
    const Handle<ZevUIDialog> me_(*this);
    if (screenClick)
        screenClick->onClick = [me_](Handle<GameObject>)
        {
            if (me_)
                me_->OnScreenZevClick();
        };
    for (const Handle<OnClickWrapper>& skip : {selfSkipClick, enemySkipClick, meSkipClick})
        if (skip)
            skip->onClick = [me_](Handle<GameObject>)
            {
                if (me_)
                    me_->OnSkipZevClick();
            };
}

// While neither DoTalk nor ShowDialog has filled clickBack, a click does nothing.
void ZevUIDialog::OnScreenZevClick()
{
    if (clickBack)
        clickBack(false);
}

void ZevUIDialog::OnSkipZevClick()
{
    if (clickBack)
        clickBack(true);
}

// Shows a dialogue that the player has not seen yet. A set flag or a key without lines answers
// onFinished at once and skips initDebate; redialog overrides the flag but not the missing lines.
void ZevUIDialog::Debate(const Text& key, Callback initDebate, Callback onFinished, const Text& playerWuJiang,
                         bool redialog)
{
    if (LocalPlayerData::GetBool(key.view(), false) && !redialog)
    {
        if (onFinished)
            onFinished();
        return;
    }
    Lines lines = DialogManager::instance()->CheckDebateContent(key);
    if (lines.Count() == 0)
    {
        if (onFinished)
            onFinished();
        return;
    }
    if (!playerWuJiang.view().empty())
    {
        // On copies: the manager's records keep the table's talkers for later showings.
        Lines own;
        for (size_t i = 0; i < lines.Count(); ++i)
        {
            const Ref<ZevTalkItem>& line = lines[i];
            // Upper and lower case count as equal, so "Player" is replaced as well. The copy keeps
            // the number, side and text of the line.
            if (AsciiLower(line->ZevTalker().view()) == "player")
                own.Add(MakeRef<ZevTalkItem>(line->ZevID(), line->ZevDType(), playerWuJiang, line->ZevContent()));
            else
                own.Add(line);
        }
        lines = own;
    }
    if (initDebate)
        initDebate();
    // The completion runs frames later, when the caller's key may no longer exist, so it owns a
    // copy.
    const std::string seenKey = key.str();
    Callback completion = [seenKey, onFinished]
    {
        // Written before onFinished, so a callback that asks for the same key again finds it seen.
        LocalPlayerData::SetBool(seenKey, true);
        if (onFinished)
            onFinished();
    };
    // A dropped dialogue gets the bare onFinished, which leaves the flag unset, so it can still be
    // shown another time.
    DebateLines(lines, std::move(completion), onFinished);
}

// Lines given directly have no key and so no seen flag; both outcomes use the same callback.
void ZevUIDialog::Debate(const Lines& items, Callback onFinished)
{
    DebateLines(items, onFinished, onFinished);
}

void ZevUIDialog::DebateLines(const Lines& items, Callback onFinished, Callback onDropped)
{
    if (items.Count() == 0)
        return;
    // Each talker is listed once, in order of first appearance. Names without a model may stay in,
    // because LoadCachedResource filters them through HasMode.
    std::vector<Text> names;
    for (size_t i = 0; i < items.Count(); ++i)
    {
        const Text& talker = items[i]->ZevTalker();
        if (!talker.view().empty() && std::find(names.begin(), names.end(), talker) == names.end())
            names.push_back(talker);
    }
    const Handle<ZevUIDialog> me_(*this);
    LoadCachedResource(
        [me_, items, onFinished, onDropped]
        {
            if (me_)
                me_->TalkLines(items, onFinished, onDropped);
        },
        names);
}

void ZevUIDialog::Talk(const Lines& items, Callback onFinished)
{
    TalkLines(items, onFinished, onFinished);
}

// Starts the routine if none is running. The test stands here, after loading, because two requests
// can both be loading before either begins to talk.
void ZevUIDialog::TalkLines(const Lines& items, Callback onFinished, Callback onDropped)
{
    if (!isFinished)
    {
        // Dropping it silently would leave its caller (a battle start) waiting for ever.
        Debuger::Log(Text("ZevUIDialog: a dialogue is running; the new one is answered at once and not shown"),
                     LogLevel::Warning);
        if (onDropped)
            onDropped();
        return;
    }
    talkItems = items;
    index = 0;
    // Differs from index 0, so DoTalk draws the first line on its first pass.
    lastIndex = -1;
    // Has to be false before the routine starts, or its loop would end without showing a line.
    isFinished = false;
    finishing = false;
    StartRoutine(DoTalk(Handle<ZevUIDialog>(*this), std::move(onFinished)));
}

// Moves to the next line or ends the dialogue. With three lines the taps take index from 0 to 1
// and 2; the third makes it 3, equal to the count, and starts the finish. A skip finishes from
// whichever line is shown.
void ZevUIDialog::Tap(bool isSkip)
{
    if (isFinished || finishing)
        return;
    if (!isSkip)
    {
        ++index;
        if (index < static_cast<int32_t>(talkItems.Count()))
            return;
    }
    // Keeps a quick second click from starting DoFinish again while the first one waits for its
    // frame.
    finishing = true;
    StartRoutine(DoFinish(Handle<ZevUIDialog>(*this)));
}

// Works through a handle passed by value, because the routine resumes in later frames and has to
// test each time whether the dialog still exists.
Routine ZevUIDialog::DoTalk(Handle<ZevUIDialog> self, Callback onFinished)
{
    self->InitCamera();
    self->isFirstShow = true;
    while (self && !self->isFinished)
    {
        // Draws only when index has moved. Two taps between frames move it by two, and the line
        // between is not shown; after the last tap index equals the count, so the final line stays
        // up until isFinished is set.
        if (self->index != self->lastIndex && self->index < static_cast<int32_t>(self->talkItems.Count()))
        {
            self->lastIndex = self->index;
            const Ref<ZevTalkItem> line = self->talkItems[static_cast<size_t>(self->index)];
            self->DoShow(line->ZevTalker(), line->ZevDType(), line->ZevContent());
            const Handle<ZevUIDialog> me_ = self;
            self->clickBack = [me_](bool isSkip)
            {
                if (me_)
                    me_->Tap(isSkip);
            };
            self->isFirstShow = false;
        }
        co_await NextFrame();
    }
    if (!self)
        co_return;
    if (self->camera3D)
        self->camera3D->world().Destroy(*self->camera3D);
    self->camera3D = {};
    // Hide goes through gameObjs, which DestroyResource then empties.
    self->Hide();
    self->DestroyResource();
    self->clickBack = {};
    // Comes last, with isFinished true and the old models, camera and click handler gone, so the
    // callback can start the next dialogue without it being dropped or torn down.
    if (onFinished)
        onFinished();
}

// Ends the dialogue one frame after the deciding tap. Both flags change together, so Tap is
// refused throughout: first by finishing, then by isFinished.
Routine ZevUIDialog::DoFinish(Handle<ZevUIDialog> self)
{
    co_await NextFrame();
    if (!self)
        co_return;
    self->isFinished = true;
    self->finishing = false;
}

void ZevUIDialog::clearDebateStatus()
{
    DialogManager::instance()->clearDebateStatus();
}

// Puts up a single line without the routine, the camera or any loading. The caller's function
// receives true for a skip button and false for the screen, and has to take the dialog down
// itself.
void ZevUIDialog::ShowDialog(const Text& talker, ZevDialogType type, const Text& content,
                             std::function<void(bool)> onClickBack)
{
    DoShow(talker, type, content);
    clickBack = std::move(onClickBack);
    isFirstShow = false;
}

// A row in the actor table is what marks a talker as having a model; the same test chooses between
// title cell and plain name.
bool ZevUIDialog::HasMode(const Text& name)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("actor"));
    return table && !name.view().empty() && table->HasKey(name);
}

// Returns the action name and the sound; both are empty without the table, and AddAsset then adds
// nothing.
std::pair<Text, Text> ZevUIDialog::LoadAni(const Text& characterName)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("mainAni"));
    if (!table)
        return {};
    return {ResTableFullNameWrapper::AjustActionFullName(table->Get(characterName, Text("playing"))),
            table->Get(characterName, Text("playingsound"))};
}

void ZevUIDialog::AniAsset(const Text& characterName, std::vector<std::string>& assets)
{
    const auto [action, sound] = LoadAni(characterName);
    AddAsset(action, Text(), sound, assets);
}

// Without an action the sound is left out too.
void ZevUIDialog::AddAsset(const Text& action, const Text& fx, const Text& sound, std::vector<std::string>& assets)
{
    if (action.view().empty())
        return;
    for (const Text* name : {&action, &fx, &sound})
        ZevAssetHelper::ZevAddAsset(assets, *name);
}

// Gathers the asset names of all talkers that have a model, lets the cache load them as one group,
// then builds the models and calls onFinished. Talkers without a row in the actor table add no
// assets and get no model.
void ZevUIDialog::LoadCachedResource(Callback onFinished, const std::vector<Text>& names)
{
    std::vector<std::string> assets;
    for (const Text& name : names)
    {
        if (!HasMode(name))
            continue;
        ModelWrapper::PrepareResOfModel(name, assets, false, false);
        AniAsset(name, assets);
    }
    ObjectCache* cache = ObjectCache::instance();
    // Without a cache the dialogue still goes on, only without models, so the caller gets its
    // answer.
    if (!cache)
    {
        LogError("ZevUIDialog: no object cache for the talkers");
        if (onFinished)
            onFinished();
        return;
    }
    const Handle<ZevUIDialog> me_(*this);
    cache->CacheAssets(
        false, groupName, {},
        [me_, names, onFinished]
        {
            if (!me_)
                return;
            // The layer has the same name as the cache group. InitCamera draws only this layer, so
            // a model left on another one would not appear in the dialogue camera.
            const int32_t layer = LayerMask::NameToLayer(groupName);
            for (const Text& name : names)
            {
                // A name that already has an entry keeps its model, so loading it again makes no
                // second one.
                if (name.view().empty() || me_->gameObjs.contains(name.str()) || !HasMode(name))
                    continue;
                GameObject* model = ModelWrapper::CreateModel3D(name, RedCamp, false);
                if (!model)
                    continue;
                // InitObj reads this name back to find the talker's animation, so it must stay the
                // actor key.
                model->name = name.str();
                if (layer >= 0)
                    LocalUtils::Utils::SetLayer(Handle<GameObject>(*model), layer);
                me_->gameObjs[name.str()] = Handle<GameObject>(*model);
            }
            if (onFinished)
                onFinished();
        },
        std::move(assets));
}

// Draws one line: sets the panel depths, opens the box of the speaking side and closes the others,
// then places the talker's model and puts the other models away.
void ZevUIDialog::DoShow(const Text& talker, ZevDialogType type, const Text& content)
{
    const UIController* controller = UIController::instance();
    // Without a controller the offset is 0 and every panel gets depth 22.
    const int32_t depth = (controller ? controller->CalcDepthOffset() : 0) + DialogDepth;
    for (ui::Panel* panel : gameObject().GetComponentsInChildren<ui::Panel>(true))
        panel->depth = depth;

    Text title("");
    // An actor is shown by the title in its row, any other talker as written.
    if (!talker.view().empty())
        title = HasMode(talker) ? ActorCell(talker, "title") : talker;

    switch (type)
    {
    case ZevDialogType::enemy:
        SetActive(self, false);
        SetActive(me, false);
        Play(enemyFx);
        Stop(meFx);
        Stop(selfFx);
        SetActive(enemy, true);
        SetText(enemyName, title);
        SetText(enemyText, content);
        if (background)
            background->transform().SetLocalEulerAngles({0, 0, 0});
        break;
    case ZevDialogType::Me:
    case ZevDialogType::NoPerson:
    {
        SetActive(self, false);
        SetActive(me, true);
        Play(meFx);
        Stop(selfFx);
        Stop(enemyFx);
        SetActive(enemy, false);
        if (background)
            background->transform().SetLocalEulerAngles({0, 0, 0});
        const bool named = type == ZevDialogType::Me;
        if (meName)
            meName->gameObject().SetActive(named);
        if (meText)
        {
            // Only x is kept: y becomes 95 when a name is shown and 102 for narration, and z
            // becomes 0.
            const Vector3 at = meText->transform().localPosition();
            meText->transform().SetLocalPosition({at.x, named ? 95.0f : 102.0f, 0});
        }
        if (named)
        {
            Text shown = title;
            // A line of the Me side without a talker or title falls back to the player's nickname,
            // if the player's data is there.
            if (shown.view().empty())
                if (const Ref<ZevPlayerInfo> info = PlayerCacheHooks::getPlayerInfo())
                    shown = info->nickName;
            SetText(meName, shown);
        }
        SetText(meText, content);
        break;
    }
    case ZevDialogType::self:
    default:
        SetActive(enemy, false);
        SetActive(me, false);
        Play(selfFx);
        Stop(meFx);
        Stop(enemyFx);
        SetActive(self, true);
        SetText(selfName, title);
        SetText(selfText, content);
        // Half a turn about y mirrors the background for this side; the other cases set it back to
        // 0.
        if (background)
            background->transform().SetLocalEulerAngles({0, 180, 0});
        break;
    }

    // Undoes Hide, which switched these children off after waking and after the previous dialogue.
    SetChildrenActive(gameObject(), true);

    for (auto& [name, model] : gameObjs)
    {
        if (!model)
            continue;
        // Put away but not destroyed, since a later line may bring the talker back. Detaching
        // leaves the 3D roots free for the current one.
        if (name != talker.view())
        {
            model->SetActive(false);
            model->transform().SetParent(nullptr);
            continue;
        }
        if (type == ZevDialogType::self || type == ZevDialogType::enemy)
        {
            const Handle<GameObject> parent = type == ZevDialogType::self ? self3DRoot : enemy3DRoot;
            StartRoutine(InitObj(model, parent, {0, 0, 0}, {0, 350, 0}, Vector3::one()));
        }
    }
}

// Cancels the game's time scale: at scale 2 the result is 0.5, and 2 times 0.5 plays at normal
// speed. A scale of 0 gives 1 and avoids the division by zero.
float ZevUIDialog::TalkSpeed()
{
    const float scale = Time::timeScale();
    return scale == 0 ? 1.0f : 1.0f / scale;
}

// Puts the model under its root, 100 units to the left for one frame while its animation is bound
// and started, then moves it to pos. Arguments are taken by value because the routine outlasts the
// call in DoShow.
Routine ZevUIDialog::InitObj(Handle<GameObject> obj, Handle<GameObject> parent, Vector3 pos, Vector3 rotate,
                             Vector3 scale)
{
    if (!obj)
        co_return;
    obj->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    obj->transform().SetLocalPosition({-100, pos.y, pos.z});
    obj->transform().SetLocalEulerAngles(rotate);
    obj->transform().SetLocalScale(scale);
    obj->SetActive(true);
    const Text action = LoadAni(Text(obj->name)).first;
    ModelWrapper::BindAni(*obj, 1, action, 0.1f);
    UnitDelegate::playWithFx(*obj, 1, false, false, TalkSpeed());
    UnitDelegate::setIntensity(*obj, TalkIntensity);
    co_await NextFrame();
    // Tested again, because DestroyResource may have removed the model during the wait.
    if (obj)
        obj->transform().SetLocalPosition(pos);
}

void ZevUIDialog::Hide()
{
    // Switched off one by one, since detached models are not below this object and would not
    // follow its children.
    for (auto& [name, model] : gameObjs)
        if (model)
            model->SetActive(false);
    SetChildrenActive(gameObject(), false);
}

// Removes the models first and then the cached group they were built from. Emptying gameObjs
// matters too: LoadCachedResource skips names it finds there.
void ZevUIDialog::DestroyResource()
{
    for (auto& [name, model] : gameObjs)
        if (model)
            model->world().Destroy(*model);
    gameObjs.clear();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(groupName, false);
}

void ZevUIDialog::InitCamera()
{
    // DoTalk destroys the camera at the end, so each dialogue makes one, and a second call during
    // it changes nothing.
    if (camera3D)
        return;
    GameObject& object = gameObject().world().CreateObject("DialogCam");
    auto& camera = object.AddComponent<Camera>();
    // Clears depth only, so what earlier cameras drew stays visible behind the models.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 6;
    const int32_t layer = LayerMask::NameToLayer(groupName);
    // The mask has one bit for each layer: layer 5 gives 32. If the layer does not exist the mask
    // is 0 and this camera draws nothing.
    camera.cullingMask = layer >= 0 ? 1 << layer : 0;
    camera.farClipPlane = 500;
    // A negative near plane works because the projection is orthographic; models up to 500 units
    // behind the camera are drawn as well.
    camera.nearClipPlane = -500;
    camera.orthographic = true;
    // What the start-up camera component sets when it starts, given at once so the first frame is right.
    const int32_t halfHeight = static_cast<int32_t>(Camera::ScreenSize().y) / 2; // whole pixels, as it sets them
    // The size is half the visible height, so one world unit covers about one pixel. A height of
    // 721 gives 360, as the division drops the remainder.
    camera.orthographicSize = static_cast<float>(halfHeight);
    camera.transparencySortMode = TransparencySortMode::Orthographic;
    // Added by name and only if registered, so the dialogue also works without that component.
    if (TypeRegistry::FindType("InitCamera"))
        object.AddComponent("InitCamera");
    camera3D = Handle<GameObject>(object);
}

ZEV_REGISTER_TYPE(ZevUIDialog);
// The variable exists for its initialiser, which registers BindZevUIDialog under the type's name
// at start-up.
inline const bool zevUIDialogBound = TypeBinders::Register("ZevUIDialog", &BindZevUIDialog);
} // namespace zev
