/*
 * Turns nullable texts, labels and floats into plain strings for the sworn windows, and puts a
 * general's standing model into the 3D view. The text helpers answer a null text or missing label
 * with an empty string. The model load finishes in a callback bound to the owner's lifetime, which
 * sets up animation, effects, position and turning.
 */
#include "social/sworn/sworn_widgets.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <charconv>
#include <cstdio>
#include <span>

namespace zev::sworn_widgets
{
std::string Str(const Text& text)
{
    // A null text becomes an empty string, so callers can join the result without a test.
    return text.IsNull() ? std::string() : text.str();
}

Text Fmt(const char* key, std::initializer_list<FormatArg> args)
{
    // Without the localization table the key itself is returned and the arguments are dropped.
    if (const Localization* loc = Localization::instance())
        return loc->GetString(Text(key), args);
    return Text(key);
}

std::string TextOf(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : std::string();
}

void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}

std::string FloatText(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string G7(float value)
{
    char buffer[32];
    // Seven digits hide float noise: 0.3f, stored as about 0.30000001, prints "0.3". From ten
    // million on the format switches to an exponent, so 10000000 prints "1e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string F2(float value)
{
    char buffer[32];
    // Unlike G7 this keeps trailing zeros: 2.5 prints "2.50".
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

void LoadStandingModel(Component& owner, const Ref<ZevWuJiang>& wuJiang, const char* standColumn,
                       std::function<void(GameObject&)> onLoaded)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !wuJiang)
        return;
    // Comes after the guard, so a null general leaves the present model in the view, and before
    // the load, so the old models are gone when the new one is requested.
    helper->RecycleAll3DModel();
    List<Text> stands = List<Text>::New();
    stands.Add(ResTableFullNameWrapper::GetItem(Text("mainAni"), wuJiang->name, Text(standColumn)));
    const Ref<ZevEquipment>& weapon = wuJiang->weapon;
    // A weapon without detail still passes its extra value below, but with empty model names.
    const Text weaponModel = weapon && weapon->detail ? weapon->detail->modelName : Text("");
    const Text assist = weapon && weapon->detail ? weapon->detail->assistModelName : Text("");
    const int32_t star = wuJiang->detail ? wuJiang->detail->star : 0;
    // Name, star and stands are taken out here so that the callback can capture them by value and
    // need not hold the general's record.
    const Text name = wuJiang->name;
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), name, weapon ? weapon->extra : 0, weaponModel, assist,
                          Vector3{-100, 0, 0}, Vector3{0, -7, 0}, Vector3{1, 1, 1}, false, stands,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(owner,
                                     [stands, star, name, onLoaded = std::move(onLoaded)](GameObject* loaded)
                                     {
                                         // The helper is looked up again because it may have gone
                                         // between the request and the callback.
                                         ZevUI3DHelper* h = ZevUI3DHelper::instance();
                                         if (!loaded || !h)
                                             return;
                                         // The caller's function runs before the stand animation,
                                         // the effects and the final position are applied.
                                         if (onLoaded)
                                             onLoaded(*loaded);
                                         // A general whose stand cell is empty gets no stand
                                         // animation, but still gets its effects, position and
                                         // turning.
                                         if (!stands.IsNullOrEmpty() && !stands[0].IsNullOrEmpty())
                                         {
                                             const auto animator = AnimatorOf(*loaded);
                                             // Slot 1 has to be bound before Play(1) can use it.
                                             animator->Bind(1, ResTableFullNameWrapper::AjustActionFullName(stands[0]));
                                             animator->Play(1, false, false);
                                         }
                                         h->LoadWuJiangFx(loaded, name, star);
                                         h->SetPosition(loaded, Vector3{0, 0, 0}, false);
                                         MakeTurnable(*loaded);
                                     }),
                          true, false);
}

} // namespace zev::sworn_widgets
