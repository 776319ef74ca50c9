#pragma once

#include "generals/formation/tongtianformation_zev_ui_manager.h"

namespace zev
{
/// The gate-pass line-up "ui_win_GuoGuanFormation": the tower's formation screen fed with the generals of the
/// stage's track, its lost ones unchoosable. Parameters: [fight action, back level, stage id].
class GuoGuanFormationZevUIManager final : public tongtianformationZevUIManager
{
public:
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
};
} // namespace zev
