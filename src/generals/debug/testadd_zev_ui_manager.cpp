/*
 * Builds a UI manager whose constructor fills a fixed array of 64 general keys, and registers the
 * class with the engine's type registry. That array is the one piece of state set here; the
 * handles, lists and callback the class declares start out with their default values. The order of
 * the keys is the order of the array, so moving an entry moves it for whatever reads names by
 * position.
 */
#include "generals/debug/testadd_zev_ui_manager.h"

#include "engine/type_registry.h"

namespace zev
{
// The list must fit NameCount: a 65th entry does not compile, while a removed one compiles and
// leaves a value-initialised Text in the last slot. Change the list and the constant together.
testaddZevUIManager::testaddZevUIManager()
    : names{Text("wujiang_xcaiwenji"),     Text("wujiang_zhoutai"),
            Text("wujiang_xguanyu"),       Text("wujiang_xzhangfei"),
            Text("wujiang_caiwenji"),      Text("wujiang_weiyan"),
            Text("wujiang_ganning"),       Text("wujiang_simayi"),
            Text("wujiang_machao"),        Text("wujiang_dianwei"),
            Text("wujiang_zhugeliang"),    Text("wujiang_huangyueying"),
            Text("wujiang_yuanshao"),      Text("wujiang_jiaxu"),
            Text("wujiang_xiaoqiao"),      Text("wujiang_xiahoudun"),
            Text("wujiang_chengong"),      Text("wujiang_zhangjiao"),
            Text("wujiang_yuji"),          Text("wujiang_lvlingqi"),
            Text("wujiang_diaochan"),      Text("wujiang_lvbu"),
            Text("wujiang_dongzhuo"),      Text("wujiang_huaxiong"),
            Text("wujiang_xunyu"),         Text("wujiang_zhanghe"),
            Text("wujiang_caocao"),        Text("wujiang_zhenmi"),
            Text("wujiang_wangyuanji"),    Text("wujiang_wangyi"),
            Text("wujiang_xuchu"),         Text("wujiang_zhangliao"),
            Text("wujiang_xushu"),         Text("wujiang_liubei"),
            Text("wujiang_zhangfei"),      Text("wujiang_huangzhong"),
            Text("wujiang_guanyu"),        Text("wujiang_chendao"),
            Text("wujiang_sunce"),         Text("wujiang_luxun"),
            Text("wujiang_lusu"),          Text("wujiang_lvmeng"),
            Text("wujiang_sunshangxiang"), Text("wujiang_taishici"),
            Text("wujiang_sunjian"),       Text("wujiang_zhouyu"),
            Text("wujiang_zhaoyun"),       Text("wujiang_zhurong"),
            Text("wujiang_menghuo"),       Text("wujiang_guojia"),
            Text("wujiang_huanggai"),      Text("wujiang_jiangwei"),
            Text("wujiang_fengchu"),       Text("wujiang_huatuo"),
            Text("wujiang_shamoke"),       Text("wujiang_yanliangwenchou"),
            Text("wujiang_sunquan"),       Text("wujiang_zuoci"),
            Text("wujiang_zhangchunhua"),  Text("wujiang_caozhi"),
            Text("wujiang_shuijing"),      Text("wujiang_xinguanyu"),
            Text("wujiang_xinzhangliao"),  Text("wujiang_bulianshi")}

{
}

// The base named here has to agree with the class declaration if the parent ever changes.
ZEV_REGISTER_TYPE(testaddZevUIManager).Base<BaseZevUIManager>();
} // namespace zev
