/*
 * Turns bus messages into panel switches, label texts and a bar value on the start-up screen.
 * Awake() finds the child parts and loads the texts, OnEnable() and OnDisable() add and remove the
 * same five subscriptions, and the show handlers pass through ShowType(), which picks the visible
 * panel by number. A prompt leaves its callback in curAction for the two button handlers to call.
 * Parts that were not found stay null and are skipped, so an incomplete layout still runs.
 */
#include "resources/update/update_ui_manager.h"

#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "resources/resource_settings.h"
#include "resources/update/up_tips.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
std::map<std::string, std::string> ReadHintTexts()
{
    std::map<std::string, std::string> dict;
    const auto file = Paths::Packaged() / "Resources" / (std::string(ResourceSettings::HINTINFO_NAME) + ".json");
    const auto text = Fs::ReadAllText(file);
    auto json = LocalUtils::Utils::FromJson(text.value_or(""));
    // A missing file is parsed as an empty string, and the test of `text` rejects it whatever the
    // parser returns. The map then stays empty and each Text() call gives an empty string.
    if (!text || !json || !json->is_object())
    {
        LogError("UpdateUIManager: no texts in " + file.string());
        return dict;
    }
    for (const auto& [key, value] : json->items())
        if (value.is_string())
            dict[key] = value.get<std::string>();
    return dict;
}

GameObject* Child(GameObject& root, std::string_view path)
{
    Transform* found = root.transform().Find(path);
    if (!found)
        LogWarning("UpdateUIManager: no part \"" + std::string(path) + "\"");
    return found ? &found->gameObject() : nullptr;
}

// A missing object is logged by Child(); an object that lacks the component gives null without a
// log line.
template <class T> T* Part(GameObject& root, std::string_view path)
{
    GameObject* object = Child(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

// "Get {0}?" with "5M" becomes "Get 5M?". If formatting fails, the raw text is shown, placeholders
// included, rather than nothing.
std::string WithArgument(const std::string& text, const std::string& argument)
{
    const std::array<FormatArg, 1> args = {FormatArg(argument)};
    auto formatted = TryFormat(text, args);
    return formatted ? *formatted : text;
}
} // namespace

void UpdateUIManager::Awake()
{
    inistance = Handle<UpdateUIManager>(*this);
    GameObject& root = gameObject();
    upCheckObj = Child(root, "UpCheckObj");
    tipsObj = Child(root, "Tips");
    upObj = Child(root, "UpObj");
    downObj = Child(root, "UpObj/DownObj");
    unZipObj = Child(root, "UpObj/UnZipObj");
    sliderObj = Child(root, "UpObj/Slider");
    slider = sliderObj ? sliderObj->GetComponent<ui::ProgressBar>() : nullptr;
    downNum = Part<ui::Label>(root, "UpObj/DownObj/DownNum");
    unZipNum = Part<ui::Label>(root, "UpObj/UnZipObj/UnZipNum");
    unZipTips = Part<ui::Label>(root, "UpObj/UnZipObj/UnZipTips");
    okLabel = Part<ui::Label>(root, "Tips/BtnOK/Label");
    cancelLabel = Part<ui::Label>(root, "Tips/BtnCancel/Label");
    tipLabel = Part<ui::Label>(root, "Tips/TipLabel");
    // The logo is searched for in the whole world, not under this object, and kept as a handle
    // because it can be destroyed independently of this view.
    if (GameObject* logo = root.world().Find("LogoUI"))
        logoUI = Handle<GameObject>(*logo);
    // Looked up directly rather than with Child(), so a layout without this part logs no warning.
    if (Transform* loading = root.transform().Find("Loading"))
        loading->gameObject().SetActive(false);
    using Click = Delegate<void(GameObject*)>;
    const ObjectHandle self = Handle<UpdateUIManager>(*this);
    if (auto* ok = Part<ui::Button>(root, "Tips/BtnOK"))
        ok->onClick.Add(Click::Bind(self, &okLabel, [this](GameObject*) { BtnOkOnClick(); }));
    if (auto* cancel = Part<ui::Button>(root, "Tips/BtnCancel"))
        cancel->onClick.Add(Click::Bind(self, &cancelLabel, [this](GameObject*) { BtnCancelOnClick(); }));
    configDict = ReadHintTexts();
}

void UpdateUIManager::OnEnable()
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // OnDisable() removes these by building the same handle and method pairs again, so a message
    // added here needs its twin there.
    Handle<UpdateUIManager> self(*this);
    bus->Subscribe(MsgDef::Notify_ShowCheckUp, MsgAction(self, &UpdateUIManager::ShowCheckUp));
    bus->Subscribe(MsgDef::Notify_UpOver, MsgAction(self, &UpdateUIManager::UpOver));
    bus->Subscribe(MsgDef::Notify_ShowUnZip, MsgAction(self, &UpdateUIManager::ShowUnZip));
    bus->Subscribe(MsgDef::Notify_UpTips, MsgAction(self, &UpdateUIManager::ShowTips));
    bus->Subscribe(MsgDef::Notify_ShowDown, MsgAction(self, &UpdateUIManager::ShowDown));
}

void UpdateUIManager::OnDisable()
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    Handle<UpdateUIManager> self(*this);
    bus->Unsubscribe(MsgDef::Notify_ShowCheckUp, MsgAction(self, &UpdateUIManager::ShowCheckUp));
    bus->Unsubscribe(MsgDef::Notify_UpOver, MsgAction(self, &UpdateUIManager::UpOver));
    bus->Unsubscribe(MsgDef::Notify_ShowUnZip, MsgAction(self, &UpdateUIManager::ShowUnZip));
    bus->Unsubscribe(MsgDef::Notify_UpTips, MsgAction(self, &UpdateUIManager::ShowTips));
    bus->Unsubscribe(MsgDef::Notify_ShowDown, MsgAction(self, &UpdateUIManager::ShowDown));
}

std::string UpdateUIManager::Text(const std::string& key) const
{
    const auto it = configDict.find(key);
    return it == configDict.end() ? std::string() : it->second;
}

void UpdateUIManager::SetActive(GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void UpdateUIManager::SetText(ui::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void UpdateUIManager::ShowType(int32_t showtype)
{
    // A repeated type returns early, so a stream of progress messages does not reset the bar to 0
    // each time. Type 4 is exempt: the buttons hide the prompt but leave curtype at 4, and the
    // next prompt must still open. As curtype starts at 1, a first ShowType(1) leaves the panels
    // as they were loaded.
    if (showtype != 4 && showtype == curtype)
        return;
    curtype = showtype;
    switch (showtype)
    {
    case 1:
        SetActive(upCheckObj, true);
        SetActive(upObj, false);
        SetActive(tipsObj, false);
        break;
    case 2:
    // Download (2) and unpack (3) share the panel and the bar and differ only in the inner group
    // shown. The bar is emptied so that one phase does not start with the other's fill.
    case 3:
        SetActive(upCheckObj, false);
        SetActive(upObj, true);
        SetActive(downObj, showtype == 2);
        SetActive(unZipObj, showtype == 3);
        SetActive(tipsObj, false);
        if (slider)
            slider->SetValue(0);
        break;
    case 4:
        SetActive(upCheckObj, false);
        SetActive(upObj, false);
        SetActive(tipsObj, true);
        break;
    default:
        break;
    }
}

void UpdateUIManager::ShowCheckUp(const Variant&)
{
    if (!InAudit())
        ShowType(1);
}

void UpdateUIManager::UpOver(const Variant&)
{
    // The handle gives null if the logo has already gone.
    if (GameObject* logo = logoUI.Get())
        logo->world().Destroy(*logo);
    gameObject().world().Destroy(gameObject());
}

void UpdateUIManager::ShowDown(const Variant& payload)
{
    // Expects a list of amount done and total in bytes; the size test protects the two index
    // accesses below.
    if (InAudit() || payload.kind() != Variant::Kind::List || payload.AsList().size() < 2)
        return;
    const int64_t done = payload.AsList()[0].AsInt64();
    const int64_t total = payload.AsList()[1].AsInt64();
    ShowType(2);
    // Needed because ShowUnZip() hides the bar when it has no percentage.
    SetActive(sliderObj, true);
    // A total of 0 gives an empty bar instead of a division by zero. 5242880 of 10485760 gives 0.5
    // and the label "5.00M/10.00M".
    if (slider)
        slider->SetValue(total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 0.0f);
    const double mb = 1024.0 * 1024.0;
    SetText(downNum, Format("{0}M/{1}M", {FormatArg(Format("{0:F2}", {static_cast<double>(done) / mb})),
                                          FormatArg(Format("{0:F2}", {static_cast<double>(total) / mb}))}));
}

void UpdateUIManager::ShowUnZip(const Variant& payload)
{
    if (InAudit() || payload.kind() != Variant::Kind::List || payload.AsList().size() < 2)
        return;
    const float progress = payload.AsList()[0].AsFloat();
    const bool percentage = payload.AsList()[1].AsBool();
    // Must come before the bar is set, since entering type 3 puts it back to 0.
    ShowType(3);
    if (percentage)
    {
        SetActive(sliderObj, true);
        if (slider)
            slider->SetValue(progress);
        // Truncated, not rounded, so 0.756 shows 75% and 0.999 shows 99%; values above 1 are held
        // at 100.
        const int32_t shown = progress > 1.0f ? 100 : static_cast<int32_t>(progress * 100.0f);
        SetText(unZipNum, std::to_string(shown) + "%");
        if (unZipNum)
            unZipNum->gameObject().SetActive(true);
        // Called here for its last line, which gives unZipTips the percentage wording; the branch
        // below uses another text.
        ReShowBtn();
        return;
    }
    SetActive(sliderObj, false);
    // The number of dots is drawn anew for each message, so the label keeps changing although no
    // figure is known.
    const int32_t dots = Random::Global().Range(1, 4);
    SetText(unZipNum, std::string(static_cast<size_t>(dots), '.'));
    SetText(unZipTips, Text(InAudit() ? "zipTips11" : "zipTips1"));
}

void UpdateUIManager::ShowTips(const Variant& payload)
{
    const auto tips = payload.AsShared<UpTips>();
    if (!tips || !tipsObj)
        return;
    // Replaces the callback of an earlier prompt; if that one was not answered, its callback is no
    // longer called.
    curAction = tips->onFinished;
    ShowType(4);
    // Button words are chosen again for each prompt, so they follow the current state of
    // InAudit().
    ReShowBtn();
    std::string text;
    // Audit mode has its own texts 10 higher, so type 1 reads "resUpTips11" and type 100
    // "resUpTips110". It comes first, so sysTips is ignored there; otherwise sysTips is shown as
    // it is, without filling {0}.
    if (InAudit())
        text = WithArgument(Text("resUpTips" + std::to_string(tips->tipsType + 10)), tips->tipsStr);
    else if (!tips->sysTips.empty())
        text = tips->sysTips;
    else
        text = WithArgument(Text("resUpTips" + std::to_string(tips->tipsType)), tips->tipsStr);
    SetText(tipLabel, text);
}

void UpdateUIManager::ReShowBtn()
{
    const bool audit = InAudit();
    SetText(okLabel, Text(audit ? "OkBtn" : "OkBtn1"));
    SetText(cancelLabel, Text(audit ? "CancleBtn" : "CancleBtn1"));
    SetText(unZipTips, Text(audit ? "zipTips12" : "zipTips2"));
}

void UpdateUIManager::BtnOkOnClick()
{
    // A prompt may come without a callback; calling an empty std::function would throw.
    if (curAction)
        curAction(true);
    SetActive(tipsObj, false);
}

void UpdateUIManager::BtnCancelOnClick()
{
    if (curAction)
        curAction(false);
    SetActive(tipsObj, false);
    if (curtype == 2)
        if (Engine* engine = Engine::Current())
            engine->RequestQuit();
}

ZEV_REGISTER_TYPE(UpdateUIManager);

const bool UpdateUIManager::resetWithEngine = ResetWithEngine<UpdateUIManager>("UpdateUIManager");
} // namespace zev
