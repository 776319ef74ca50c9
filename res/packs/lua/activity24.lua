-- The sample online-gift event: its panel tells of the gifts for staying online and opens their window above the
-- carnival, whose close comes back here.
activity24 = {}
activity24.__index = activity24

activity24.intro = "在线越久，礼包越多：倒计时结束即可领取下一份礼包。"
activity24.button = "领取在线礼包"

function activity24.new()
    return setmetatable({}, activity24)
end

function activity24:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = activity24.intro
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = activity24.button
    go:GetComponent("UIEventForLua").onClick = function(sender)
        FuncAdapter.new():ShowWindow(sender, "ui_win_onlinegift", true, nil, {})
    end
end
