-- The accumulated recharge offer: a lost campaign battle opens it, above its end window, for a player below the
-- level that shows recharge on a defeat who has taken the first-recharge gift already. It tells of the gifts that
-- grow with what is recharged; its go button opens the recharge list, its close goes back to the end window.
LuaUIAccumulate = {}
LuaUIAccumulate.__index = LuaUIAccumulate

function LuaUIAccumulate.new()
    return setmetatable({fromBattle = false}, LuaUIAccumulate)
end

function LuaUIAccumulate:InitOther()
    self.titleLabel = self.transform:Find("title"):GetComponent("ui.Label")
    self.contentLabel = self.transform:Find("content"):GetComponent("ui.Label")
    self.transform:Find("Go/label"):GetComponent("ui.Label").text = Localization.Get("accumulate_go")
end

-- pars: whether a lost battle opened it.
function LuaUIAccumulate:DoInitShow(pars, onFinished)
    self.fromBattle = (pars and pars[1]) == true
    self.titleLabel.text = Localization.Get("accumulate_title")
    self.contentLabel.text = self.fromBattle and Localization.Get("accumulate_afterLoss")
        or Localization.Get("accumulate_plain")
    onFinished()
end

function LuaUIAccumulate:OnGoZevClick(sender)
    FuncAdapter.new():ShowWindow(sender, "ui_win_pay", true, nil, {})
end

function LuaUIAccumulate:OnCloseZevClick(sender)
    self.uimanager:ZevReturnBack()
end
