#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"

namespace zev
{
class IResTable;

/// Cell localization: a table cell "local_" + name reads as the cell of the current cell language's
/// column in the row of that key of table "location". One object, created on first use (it does
/// nothing then, nor when it is destroyed); the table container binds it at its first load, and
/// a later reload keeps that binding. Main thread only.
class LocalizationHelper final : public SingletonScriptable<LocalizationHelper>
{
public:
    void OnDestroy() override {}

    /// Binds the localization table once.
    void init();
    void loadTbl();
    /// The localized text of a "local_" key that "location" has; otherwise the key itself.
    [[nodiscard]] Text getTblStr(const Text& key) const;
    /// As getTblStr without the prefix test.
    [[nodiscard]] Text getStr(const Text& key) const;

    [[nodiscard]] static bool isLocalizationTbl(const Text& tblName);
    [[nodiscard]] static const Text& getLanguage();
    static void resetLanguage(const Text& lan);

    [[nodiscard]] bool loaded() const { return isLoaded; }
    [[nodiscard]] const Ref<IResTable>& tbl() const { return table; }

private:
    [[nodiscard]] Text Lookup(const Text& key) const;

    static Text language; // also the column of "location" that holds its texts
    Ref<IResTable> table;
    bool isLoaded = false;
};
} // namespace zev
