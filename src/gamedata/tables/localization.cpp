/*
 * Loads the texts of one language into a dictionary and answers lookups by key, falling back to
 * the key itself. InitLanguage or SetCurrentLanguage picks the name, then LoadLanguage fetches the
 * bytes through a hook, checks them, parses them and broadcasts the change. The check comes before
 * the old dictionary is cleared, so a damaged file costs no texts. The component that serves
 * static callers is held in mInstance, which instance(), Awake and OnEnable may set, and which
 * OnDestroy and ResetStatics clear.
 */
#include "gamedata/tables/localization.h"

#include "core/utf8_lossy.h"
#include "core/util/my_str_helper.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/android_file_reader.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization_hooks.h"

#include <algorithm>
#include <memory>

namespace zev
{
namespace
{
bool IsTestMode()
{
    return LocalizationHooks::testMode();
}

// The program's source of the language files: "lang/<language>.txt" of the packaged folder.
std::optional<std::vector<uint8_t>> ReadPackagedLanguage(std::string_view language)
{
    const std::string path = "lang/" + std::string(language) + ".txt";
    // A missing file becomes nullopt, which LoadLanguage handles differently from a file with a
    // fault.
    if (!AndroidFileReader::FileExist(path))
        return std::nullopt;
    return MyStrHelper::ReadAssetBytes(path, false);
}

// Where a language file stops being text: an ill-formed UTF-8 sequence, or a control byte other than a tab or
// a line break (a zero byte would cut every later text). Empty when it is text throughout.
std::string LanguageTextFault(std::span<const uint8_t> bytes)
{
    // The control-byte scan stops at this offset, so the fault reported is the earliest of either
    // kind. An offset equal to the size means no fault.
    std::size_t offset = FirstIllFormedUtf8(bytes);
    const char* what = "not UTF-8 text";
    for (std::size_t i = 0; i < offset; ++i)
        if (bytes[i] < 0x20 && bytes[i] != '\t' && bytes[i] != '\r' && bytes[i] != '\n')
        {
            offset = i;
            what = "a control byte";
            break;
        }
    if (offset == bytes.size())
        return {};
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), uint8_t{'\n'});
    return std::string(what) + " at line " + std::to_string(line) + " (byte " + std::to_string(offset) + ")";
}

// White space as the game trims it: ASCII blanks and line breaks, no-break and ideographic spaces.
bool BlankAt(std::string_view s, std::size_t i)
{
    // Judges one byte only; the wider spaces take two or three bytes and are matched whole by the
    // trim functions.
    const auto c = static_cast<unsigned char>(s[i]);
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimStart(std::string_view s)
{
    while (!s.empty())
    {
        if (BlankAt(s, 0))
            s.remove_prefix(1);
        else if (s.starts_with("\xC2\xA0"))
            s.remove_prefix(2);
        else if (s.starts_with("\xE3\x80\x80"))
            s.remove_prefix(3);
        else
            break;
    }
    return s;
}

// The wide spaces are compared as whole sequences because their last byte is shared with other
// characters: U+00E0 is C3 A0 and also ends in A0.
std::string_view TrimEnd(std::string_view s)
{
    while (!s.empty())
    {
        if (BlankAt(s, s.size() - 1))
            s.remove_suffix(1);
        else if (s.ends_with("\xC2\xA0"))
            s.remove_suffix(2);
        else if (s.ends_with("\xE3\x80\x80"))
            s.remove_suffix(3);
        else
            break;
    }
    return s;
}

std::string_view Trim(std::string_view s)
{
    return TrimEnd(TrimStart(s));
}

// After "=" one blank or tab separates the text: a blank past it is the text's own ("Buffs_Num =  generals" reads
// " generals", which follows a number).
std::string_view TextAfterSeparator(std::string_view s)
{
    if (s.starts_with(' ') || s.starts_with('\t'))
        s.remove_prefix(1);
    return TrimEnd(s);
}

// Only a backslash followed by "n" is replaced; any other backslash stays, also one at the very
// end. There is no escape for the backslash itself: two of them and an "n" give one backslash and
// a line break.
std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out += '\n';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
} // namespace

// Defined before the listing below, which this file's initialization runs after it.
Hook<std::optional<std::vector<uint8_t>>(std::string_view language)> LocalizationHooks::languageSource =
    &ReadPackagedLanguage;
const bool LocalizationHooks::listed = ListWithoutReset<LocalizationHooks>("LocalizationHooks");

// The fixtures' form of binding the registry's hooks.
void Localization::SetLanguageSource(LanguageSource source)
{
    // An empty function restores the packaged reader.
    if (source)
        LocalizationHooks::languageSource.Bind(std::move(source));
    else
        LocalizationHooks::languageSource.Bind(&ReadPackagedLanguage);
}

void Localization::SetOnLocalize(LocalizeHook hook)
{
    LocalizationHooks::onLocalize.Bind(std::move(hook));
}

void Localization::SetTestModeSource(TestModeSource source)
{
    LocalizationHooks::testMode.Bind(std::move(source));
}

// Tries the registered instance, then one already in the world, then makes one. No language is
// loaded here, so a new instance returns the keys themselves until InitLanguage or another load
// has run.
Localization* Localization::instance()
{
    if (Localization* current = mInstance.Get())
        return current;
    Engine* engine = Engine::Current();
    if (!engine)
    {
        LogError("Localization: no engine runs, so there is no instance");
        return nullptr;
    }
    World& world = engine->world();
    // Without this search a second object could be made beside an unregistered one, and Awake
    // destroys the object of whichever is not the instance.
    if (Localization* found = world.FindOfType<Localization>())
    {
        mInstance = Handle<Localization>(*found);
        statics.Arm();
        return found;
    }
    GameObject& object = world.CreateObject("_Localization");
    world.KeepAcrossScenes(object);
    Localization& made = object.AddComponent<Localization>(); // wakes at once: the object is active
    // Awake has normally registered the component by now; this covers the case where it has not.
    if (!mInstance)
    {
        mInstance = Handle<Localization>(made);
        statics.Arm();
    }
    return &made;
}

bool Localization::isActive()
{
    return mInstance.Get() != nullptr;
}

// A duplicate takes its whole game object with it, not just this component. A component that is
// already the instance changes nothing.
void Localization::Awake()
{
    if (!mInstance)
    {
        mInstance = Handle<Localization>(*this);
        statics.Arm();
        gameObject().world().KeepAcrossScenes(gameObject());
    }
    else if (mInstance.Get() != this)
        gameObject().world().Destroy(gameObject());
}

// Registers a live component again when it is enabled after the handle was cleared.
void Localization::OnEnable()
{
    if (!mInstance)
    {
        mInstance = Handle<Localization>(*this);
        statics.Arm();
    }
}

void Localization::OnDestroy()
{
    // The comparison matters for duplicates: one destroyed by Awake must not clear the handle of
    // the real instance.
    if (mInstance.Get() == this)
        mInstance = nullptr;
}

// Given to the StaticReset member, which is armed at each registration. It drops the handle only;
// the dictionary belongs to the component.
void Localization::ResetStatics()
{
    mInstance = nullptr;
}

void Localization::SetCurrentLanguage(const Text& value)
{
    if (value == mLanguage)
        return;
    // The name is recorded before the load and stays even if the file is missing or refused, so
    // asking for it again does nothing; Refresh retries. In test mode it holds the requested name
    // while the audit texts are loaded.
    mLanguage = value;
    LoadLanguage(value);
}

void Localization::LoadLanguage(const Text& language)
{
    const Text chosen = IsTestMode() ? auditLanguage : language;
    if (chosen.IsNullOrEmpty())
        return;
    const auto bytes = LocalizationHooks::languageSource(chosen.view());
    // Without bytes the fault is empty, so a missing file takes the else branch: the dictionary is
    // emptied and keys are shown.
    if (const std::string fault = bytes ? LanguageTextFault(*bytes) : std::string(); !fault.empty())
        LogError("Localization: the language file \"lang/" + chosen.str() + ".txt\" is refused: " + fault +
                 "; the texts shown so far stay");
    else
    {
        mDictionary.clear();
        if (bytes)
            mDictionary = ParseLanguage(*bytes);
        else
            LogError("no language file " + chosen.str());
    }
    // Reached after a good, a missing and a refused file alike.
    LocalizationHooks::onLocalize(*this);
}

// Goes round the equality test of SetCurrentLanguage, so the same language is read again.
void Localization::Refresh()
{
    LoadLanguage(mLanguage);
}

void Localization::InitLanguage()
{
    // Returns before the preferences are touched, so the audit language never replaces the
    // player's stored choice.
    if (IsTestMode())
    {
        SetCurrentLanguage(auditLanguage);
        return;
    }
    const std::string stored = LocalPrefs::GetString(LanguagePref);
    if (stored.empty())
    {
        SetCurrentLanguage(defaultLanguage);
        // SetCurrentLanguage does not write the preference, so code that changes the language must
        // store it itself.
        LocalPrefs::SetString(LanguagePref, mLanguage);
    }
    else
        SetCurrentLanguage(Text(stored));
}

Text Localization::Get(const Text& key) const
{
    if (key.IsNull())
        return key;
    // The " Mobile" text loses its leading blanks too, while a plain text keeps them: with two
    // blanks after "=", "Num Mobile =  x" gives "x" and "Num =  x" gives " x".
    if (const auto it = mDictionary.find(key.str() + " Mobile"); it != mDictionary.end())
        return Text(Trim(it->second));
    if (const auto it = mDictionary.find(key.str()); it != mDictionary.end())
        return Text(it->second);
    return key;
}

// An unknown key is itself used as the format, since Get returns it. A null key gives the empty
// text, not null.
Text Localization::GetString(const Text& key, std::span<const FormatArg> args) const
{
    const Text text = Get(key);
    if (text.IsNullOrEmpty())
        return Text("");
    return Text(Format(text, args));
}

Text Localization::GetString(const Text& key, std::initializer_list<FormatArg> args) const
{
    return GetString(key, std::span<const FormatArg>(args.begin(), args.size()));
}

Text Localization::Localize(const Text& key)
{
    // Reads the handle directly, not instance(), so a lookup never creates an object.
    const Localization* current = mInstance.Get();
    return current ? current->Get(key) : key;
}

std::unordered_map<std::string, std::string> Localization::ParseLanguage(std::span<const uint8_t> bytes)
{
    std::unordered_map<std::string, std::string> dict;
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A byte-order mark would otherwise become part of the first key, which then never matches.
    std::size_t pos = all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < all.size())
    {
        // Control bytes before a line go, so blank lines and the LF of a CRLF pair vanish.
        while (pos < all.size() && static_cast<unsigned char>(all[pos]) < 32)
            ++pos;
        if (pos >= all.size())
            break;
        std::size_t end = all.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(pos, end - pos);
        // Must move on before the "continue" lines below, or a skipped line would be read forever.
        pos = end;
        // Only a line that starts with the slashes is a comment; with a blank before them, " //
        // x=y" becomes an entry under "// x".
        if (line.starts_with("//"))
            continue;

        // At most two pieces at "=", empty pieces dropped: "=a=b" and "a==b" both give a and b.
        const std::size_t keyStart = line.find_first_not_of('=');
        if (keyStart == std::string_view::npos)
            continue;
        // Later "=" signs belong to the text: "a=b=c" gives "a" and "b=c".
        const std::size_t keyEnd = line.find('=', keyStart);
        if (keyEnd == std::string_view::npos)
            continue;
        // "a=" is skipped, so the key shows as itself, whereas "a= " stores an empty text that Get
        // returns.
        const std::size_t textStart = line.find_first_not_of('=', keyEnd);
        if (textStart == std::string_view::npos)
            continue;
        const std::string key(Trim(line.substr(keyStart, keyEnd - keyStart)));
        // Trimming comes before unescaping, so a line break written as "\n" at the end of a text
        // survives.
        dict[key] = Unescape(TextAfterSeparator(line.substr(textStart)));
    }
    return dict;
}
ZEV_REGISTER_TYPE(Localization);
} // namespace zev
