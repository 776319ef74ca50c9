#pragma once

#include "core/format.h"
#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zev
{
/// The user-facing texts of one language, looked up by key, and the choice of that language at
/// start-up. One live component is the instance; it is found in the scenes or made on first use
/// on an object "_Localization" kept across scenes, and the registration ends with its Engine.
/// Main thread only.
class Localization final : public Behaviour
{
public:
    /// The bytes of a language file by language name, or none when there is none. The resource
    /// layer binds its text assets here; unbound, "lang/<language>.txt" of the packaged folder is read.
    using LanguageSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view language)>;
    /// Called after every load with the instance: the "OnLocalize" broadcast, which the window
    /// framework binds to its UI roots so localized labels refresh.
    using LocalizeHook = std::function<void(Localization&)>;
    /// Whether the client runs in test mode (the SDK bridge's switch from the first connect).
    using TestModeSource = std::function<bool()>;

    static void SetLanguageSource(LanguageSource source);
    static void SetOnLocalize(LocalizeHook hook);
    static void SetTestModeSource(TestModeSource source);

    /// The instance, found or made as above; null, logged, when no Engine runs.
    [[nodiscard]] static Localization* instance();
    /// Whether an instance exists (none is made).
    [[nodiscard]] static bool isActive();

    /// The first to wake becomes the instance and is kept across scenes; a later one frees its object.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Text defaultLanguage = Text("en");          ///< used when the player has never chosen one
    Text auditLanguage = Text("zh-hans-audit"); ///< used in test mode, whatever is asked for

    [[nodiscard]] const Text& currentLanguage() const { return mLanguage; }
    /// Loads the language when it differs from the current one.
    void SetCurrentLanguage(const Text& value);
    /// Replaces the dictionary by the language's file (not the current language's name) and
    /// broadcasts "OnLocalize", also when the file is missing. A null or empty name does nothing.
    void LoadLanguage(const Text& language);
    void Refresh();
    /// Test mode: the audit language. Otherwise the stored "LocalLanguage", or the default language,
    /// which is then stored.
    void InitLanguage();

    /// The text of key + " Mobile" (trimmed), else of key, else the key itself.
    [[nodiscard]] Text Get(const Text& key) const;
    /// Get(key) used as a composite format ("{0}", "{1}"); the empty text stays empty.
    [[nodiscard]] Text GetString(const Text& key, std::span<const FormatArg> args) const;
    [[nodiscard]] Text GetString(const Text& key, std::initializer_list<FormatArg> args) const;
    /// The instance's Get(key), or the key when there is no instance.
    [[nodiscard]] static Text Localize(const Text& key);

    /// Parses a language file: lines of key = text; "//" comments; the first "=" splits; a later
    /// key wins; "\n" in a text is a line break.
    [[nodiscard]] static std::unordered_map<std::string, std::string> ParseLanguage(std::span<const uint8_t> bytes);

    [[nodiscard]] const std::unordered_map<std::string, std::string>& Dictionary() const { return mDictionary; }

    static constexpr const char* LanguagePref = "LocalLanguage";

private:
    static void ResetStatics();

    inline static Handle<Localization> mInstance;
    inline static StaticReset statics{&Localization::ResetStatics};
    std::unordered_map<std::string, std::string> mDictionary;
    Text mLanguage = Text("");
};
} // namespace zev
