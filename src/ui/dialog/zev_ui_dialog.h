#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "ui/dialog/zev_talk_item.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
namespace ui
{
class Label;
}

/// Shows story dialogues over the game, one line at a time, each beside its talker's 3D model; taps
/// advance, the skip buttons end it. One dialogue runs at a time. Lives on the instance of the template
/// "Dialog" that start-up makes a UI root of its own, until the process ends. Talker assets are cached in
/// the group "Dialog3D" for one dialogue and drawn on the layer of that name by a camera made per
/// dialogue. Main thread only; the steps are routines of this component.
class ZevUIDialog final : public SingletonBehaviour<ZevUIDialog>
{
public:
    using Lines = List<Ref<ZevTalkItem>>;
    using Callback = std::function<void()>;
    static constexpr const char* groupName = "Dialog3D";
    static constexpr float TalkIntensity = 10.0f / 3.0f;

    // Labels 0-5, click wrappers 0-3, objects 0-5 and effects 0-2 of the template's containers.
    Handle<ui::Label> selfText, enemyText, meText, selfName, enemyName, meName;
    Handle<OnClickWrapper> screenClick, selfSkipClick, enemySkipClick, meSkipClick;
    Handle<GameObject> self, enemy, me, self3DRoot, enemy3DRoot, background;
    Handle<UI3DFX> meFx, selfFx, enemyFx;

    std::function<void(bool isSkip)> clickBack;
    std::map<std::string, Handle<GameObject>> gameObjs;
    bool isFirstShow = true;
    int32_t index = 0;
    int32_t lastIndex = -1;
    bool isFinished = true;
    Lines talkItems;
    Handle<GameObject> camera3D;

    /// Plays the dialogue of key unless the player has seen it (or redialog), then calls onFinished;
    /// initDebate runs just before it starts; a non-empty playerWuJiang stands in for the talker "player".
    void Debate(const Text& key, Callback initDebate, Callback onFinished, const Text& playerWuJiang = Text(""),
                bool redialog = false);
    /// Loads the talkers' assets, then plays the lines.
    void Debate(const Lines& items, Callback onFinished);
    /// Plays lines whose talkers are loaded. While another dialogue runs, the request is answered at once
    /// (onFinished, with a warning) and not played.
    void Talk(const Lines& items, Callback onFinished);
    [[nodiscard]] bool isDialoging() const { return !isFinished; }
    void clearDebateStatus();
    /// One line outside a dialogue, with the caller's tap callback.
    void ShowDialog(const Text& talker, ZevDialogType type, const Text& content, std::function<void(bool)> onClickBack);
    void InitShow() { isFirstShow = true; }

    void OnScreenZevClick();
    void OnSkipZevClick();

    void AfterAwake() override;

    // Steps, public for the guide and for tests.
    void LoadCachedResource(Callback onFinished, const std::vector<Text>& names);
    void DoShow(const Text& talker, ZevDialogType type, const Text& content);
    void Hide();
    void DestroyResource();
    void InitCamera();
    /// The talk action ("playing", adjusted) and its sound ("playingsound") of table "mainAni".
    [[nodiscard]] static std::pair<Text, Text> LoadAni(const Text& characterName);
    static void AniAsset(const Text& characterName, std::vector<std::string>& assets);
    static void AddAsset(const Text& action, const Text& fx, const Text& sound, std::vector<std::string>& assets);
    [[nodiscard]] static bool HasMode(const Text& name);
    /// The speed factor of talk animations: 1 / time scale, 1 at time scale 0.
    [[nodiscard]] static float TalkSpeed();

private:
    void DebateLines(const Lines& items, Callback onFinished, Callback onDropped);
    void TalkLines(const Lines& items, Callback onFinished, Callback onDropped);
    void TakeWidgets();
    void Tap(bool isSkip);
    static Routine DoTalk(Handle<ZevUIDialog> self, Callback onFinished);
    static Routine DoFinish(Handle<ZevUIDialog> self);
    static Routine InitObj(Handle<GameObject> obj, Handle<GameObject> parent, Vector3 pos, Vector3 rotate,
                           Vector3 scale);
    bool finishing = false;
};
} // namespace zev
