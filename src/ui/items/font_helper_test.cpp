/*
 * Checks which font assets end up on the toolkit fonts, with and without a stored language, and
 * what a failed load leaves behind. The fixture wakes a helper over one plain and one art font,
 * then steps the engine until the callbacks have run.
 */
#include "engine/assets/asset.h"
#include "engine/ui/ui_font.h"
#include "gamedata/prefs/local_prefs.h"
#include "resources/item_display_testing.h"
#include "ui/items/font_helper.h"

namespace zev
{
namespace
{
class FontHelperTest : public testing::ItemDisplayTest
{
protected:
    /// Wakes a FontHelper over the fonts "ttf_font" and "title_meishuzi" and steps until both loaded.
    std::vector<std::string> WakeHelper()
    {
        ui::UiFont& plain = engine.CreateObject("ttf_font").AddComponent<ui::UiFont>();
        ui::UiFont& art = engine.CreateObject("title_meishuzi").AddComponent<ui::UiFont>();
        GameObject& host = engine.CreateObject("FontHelper");
        // The host stays inactive while the helper is added, so that AfterAwake runs only on
        // activation, when the font list is filled.
        host.SetActive(false);
        auto& helper = host.AddComponent<FontHelper>();
        helper.fonts = {Handle<ui::UiFont>(plain), Handle<ui::UiFont>(art)};
        host.SetActive(true);
        EXPECT_TRUE(engine.RunUntil([&] { return plain.dynamicFont && art.dynamicFont; }, testing::DefaultFrameBound));
        // A font still missing at the frame bound yields "", so the comparison fails without a
        // null dereference.
        return {plain.dynamicFont ? plain.dynamicFont->name : "", art.dynamicFont ? art.dynamicFont->name : ""};
    }
};

TEST_F(FontHelperTest, FontsLoadTheStoredLanguagesAssets)
{
    LocalPrefs::SetString("LocalLanguage", Text("en"));
    EXPECT_EQ(WakeHelper(), (std::vector<std::string>{"ttf-en", "meishuzi-en"}));
}

TEST_F(FontHelperTest, WithoutAStoredLanguageTheBarePrefixesLoad)
{
    EXPECT_EQ(WakeHelper(), (std::vector<std::string>{"ttf-", "meishuzi-"}));
}

TEST_F(FontHelperTest, AFontThatCannotBeLoadedGetsNone)
{
    ui::UiFont& font = engine.CreateObject("ttf_font").AddComponent<ui::UiFont>();
    ReloadFont(font, Text("ttf-en"));
    // A font must be present first, or the null check below would pass without the second load.
    ASSERT_TRUE(engine.RunUntil([&] { return font.dynamicFont != nullptr; }, testing::DefaultFrameBound));
    ReloadFont(font, Text("ttf-xx")); // not in the mapping
    ASSERT_TRUE(engine.RunUntil([&] { return font.dynamicFont == nullptr; }, testing::DefaultFrameBound));
}
} // namespace
} // namespace zev
