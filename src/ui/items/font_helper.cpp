/*
 * Turns the stored language into a font asset name for each UI font and asks the object cache for
 * it. The assignment happens in the load callback, which may run after AfterAwake has returned.
 */
#include "ui/items/font_helper.h"

#include "engine/assets/asset.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/ui_font.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "resources/object_cache.h"

namespace zev
{
void ReloadFont(ui::UiFont& font, const Text& fontName)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The callback keeps a handle instead of the reference, since the font may be destroyed before
    // the load finishes.
    Handle<ui::UiFont> target(font);
    const std::string name = fontName.IsNull() ? std::string() : fontName.str();
    auto loaded = [target, name]
    {
        ui::UiFont* f = target.Get();
        ObjectCache* owner = ObjectCache::instance();
        // A failed load clears an earlier font instead of keeping it.
        if (f && owner)
            f->dynamicFont = owner->IsCached(name) ? owner->SharedFont(name) : nullptr;
    };
    cache->CacheAssets(true, "Font", nullptr, std::move(loaded), {name});
}

void FontHelper::AfterAwake()
{
    const std::string language = LocalPrefs::GetString(Localization::LanguagePref);
    for (const Handle<ui::UiFont>& font : fonts)
    {
        ui::UiFont* f = font.Get();
        if (!f)
            continue;
        // With "en" stored, "title_meishuzi" gets "meishuzi-en" and "ttf_font" gets "ttf-en".
        const bool art = f->gameObject().name.find("meishuzi") != std::string::npos;
        ReloadFont(*f, Text((art ? "meishuzi-" : "ttf-") + language));
    }
}

ZEV_REGISTER_TYPE(FontHelper).Property("fonts", &FontHelper::fonts);
} // namespace zev
