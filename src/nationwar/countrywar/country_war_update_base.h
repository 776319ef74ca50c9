#pragma once

#include "core/ref.h"
#include "ui/ui_manager.h"

namespace zev
{
struct CountryWarCity;
struct CountryWarFormation;

/// The base of the windows that follow the country war state: from the start of its opening until it is
/// closed for good its two update slots hear of every merged team and city. A subclass calls
/// ZevDoInitShow first and completes its opening itself.
class CountryWarUpdateBaseUIManager : public UIManager
{
public:
    /// The window object still exists, this behaviour is enabled and its object active: a reply for a
    /// window that fails this is dropped.
    [[nodiscard]] virtual bool CheckEnabled() const;
    virtual void UpdateFormation(const Ref<CountryWarFormation>& team);
    virtual void UpdateCity(const Ref<CountryWarCity>& city);

    /// Registers the two slots; neither opens the window nor calls onFinished.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDeActive() override;
};
} // namespace zev
