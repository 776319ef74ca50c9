-- The sample reward-general event: its panel names the general whose soul stones a player claims once a day and
-- opens the reward-general window above the carnival, whose close comes back here.
activity25 = {}
activity25.__index = activity25

-- The offer this panel is written for: the general the sample world's server grants, its days and daily stones.
activity25.soulName = "soul_wujiang_zhaoyun"
activity25.totalDay = 7
activity25.dailyCount = 5
activity25.validity = 7

function activity25.new()
    return setmetatable({}, activity25)
end

function activity25:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = Localization.Get("activity25_intro")
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = Localization.Get("activity25_go")
    go:GetComponent("UIEventForLua").onClick = function(sender)
        HttpAdapter.instance():SetRewardWuJiangOffer(activity25.soulName, activity25.totalDay, activity25.dailyCount,
            activity25.validity)
        FuncAdapter.new():ShowWindow(sender, "ui_win_rewardwujiang", true, nil, {})
    end
end
