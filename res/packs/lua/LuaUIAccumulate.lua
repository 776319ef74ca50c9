-- The accumulated recharge offer: a lost campaign battle opens it, above its end window, for a player below the
-- level that shows recharge on a defeat who has taken the first-recharge gift already. It tells of the gifts that
-- grow with what is recharged; its go button opens the recharge list, its close goes back to the end window.
LuaUIAccumulate = {}
LuaUIAccumulate.__index = LuaUIAccumulate

LuaUIAccumulate.title = "累计充值"
LuaUIAccumulate.afterLoss = "胜败乃兵家常事。充值即可累计，累计越多，礼包越丰厚，助主公重整旗鼓！"
LuaUIAccumulate.plain = "充值即可累计，累计越多，礼包越丰厚。"
LuaUIAccumulate.button = "前往充值"

function LuaUIAccumulate.new()
    return setmetatable({fromBattle = false}, LuaUIAccumulate)
end

function LuaUIAccumulate:InitOther()
    self.titleLabel = self.transform:Find("title"):GetComponent("ui.Label")
    self.contentLabel = self.transform:Find("content"):GetComponent("ui.Label")
    self.transform:Find("Go/label"):GetComponent("ui.Label").text = LuaUIAccumulate.button
end

-- pars: whether a lost battle opened it.
function LuaUIAccumulate:DoInitShow(pars, onFinished)
    self.fromBattle = (pars and pars[1]) == true
    self.titleLabel.text = LuaUIAccumulate.title
    self.contentLabel.text = self.fromBattle and LuaUIAccumulate.afterLoss or LuaUIAccumulate.plain
    onFinished()
end

function LuaUIAccumulate:OnGoZevClick(sender)
    FuncAdapter.new():ShowWindow(sender, "ui_win_pay", true, nil, {})
end

function LuaUIAccumulate:OnCloseZevClick(sender)
    self.uimanager:ZevReturnBack()
end
