#pragma once

// The equipment catalogue: the 41 items that can be forged, each a class whose constructor fills a BaseEquip
// and rolls the levels of its own skills on the stream it is given, and the skills extra places may draw.

#include <cstdint>
#include <vector>

#include "core/base_equip.h"
#include "platform/random.h"

// One new instance of every catalogue item, star by star in forging-list order, its own-skill levels rolled
// on `random`.
std::vector<EquipPtr> makeCatalogue(platform::Random& random);

// The identifiers of the skills a new item may receive in its empty places, in draw order.
const std::vector<std::int32_t>& canAppearEquipSkillIds();

// The catalogue items, grouped by star in the order of their forging lists.
struct Equip_PiMao : BaseEquip {
    explicit Equip_PiMao(platform::Random& random);
};
struct Equip_YinJieZhi : BaseEquip {
    explicit Equip_YinJieZhi(platform::Random& random);
};
struct Equip_XiaoBiShou : BaseEquip {
    explicit Equip_XiaoBiShou(platform::Random& random);
};
struct Equip_QingShaYi : BaseEquip {
    explicit Equip_QingShaYi(platform::Random& random);
};
struct Equip_CuBuXie : BaseEquip {
    explicit Equip_CuBuXie(platform::Random& random);
};
struct Equip_XiaoLvYao : BaseEquip {
    explicit Equip_XiaoLvYao(platform::Random& random);
};
struct Equip_GangTieTouKui : BaseEquip {
    explicit Equip_GangTieTouKui(platform::Random& random);
};
struct Equip_YinSeDiaoZhui : BaseEquip {
    explicit Equip_YinSeDiaoZhui(platform::Random& random);
};
struct Equip_PuTongTieJian : BaseEquip {
    explicit Equip_PuTongTieJian(platform::Random& random);
};
struct Equip_MuKaiJia : BaseEquip {
    explicit Equip_MuKaiJia(platform::Random& random);
};
struct Equip_QingPiXue : BaseEquip {
    explicit Equip_QingPiXue(platform::Random& random);
};
struct Equip_XiaoHongYao : BaseEquip {
    explicit Equip_XiaoHongYao(platform::Random& random);
};
struct Equip_MoFaMao : BaseEquip {
    explicit Equip_MoFaMao(platform::Random& random);
};
struct Equip_ChiXiaoGuaZhui : BaseEquip {
    explicit Equip_ChiXiaoGuaZhui(platform::Random& random);
};
struct Equip_ChangTieJian : BaseEquip {
    explicit Equip_ChangTieJian(platform::Random& random);
};
struct Equip_BaiYinKaiJia : BaseEquip {
    explicit Equip_BaiYinKaiJia(platform::Random& random);
};
struct Equip_TieDaiXue : BaseEquip {
    explicit Equip_TieDaiXue(platform::Random& random);
};
struct Equip_XiaoChengYao : BaseEquip {
    explicit Equip_XiaoChengYao(platform::Random& random);
};
struct Equip_JianDingTouKui : BaseEquip {
    explicit Equip_JianDingTouKui(platform::Random& random);
};
struct Equip_NengLiangXiangLian : BaseEquip {
    explicit Equip_NengLiangXiangLian(platform::Random& random);
};
struct Equip_GouYueMao : BaseEquip {
    explicit Equip_GouYueMao(platform::Random& random);
};
struct Equip_ChunTongZhongKai : BaseEquip {
    explicit Equip_ChunTongZhongKai(platform::Random& random);
};
struct Equip_XiaoZhuiFeng : BaseEquip {
    explicit Equip_XiaoZhuiFeng(platform::Random& random);
};
struct Equip_ZiSeDuYao : BaseEquip {
    explicit Equip_ZiSeDuYao(platform::Random& random);
};
struct Equip_XuNengXiangLian : BaseEquip {
    explicit Equip_XuNengXiangLian(platform::Random& random);
};
struct Equip_DaFaShiZhiMao : BaseEquip {
    explicit Equip_DaFaShiZhiMao(platform::Random& random);
};
struct Equip_JinHuangDeShenSheng : BaseEquip {
    explicit Equip_JinHuangDeShenSheng(platform::Random& random);
};
struct Equip_YeXingLangYaBang : BaseEquip {
    explicit Equip_YeXingLangYaBang(platform::Random& random);
};
struct Equip_ChunJieYinKai : BaseEquip {
    explicit Equip_ChunJieYinKai(platform::Random& random);
};
struct Equip_ZhuiFeng : BaseEquip {
    explicit Equip_ZhuiFeng(platform::Random& random);
};
struct Equip_TuDuZhe : BaseEquip {
    explicit Equip_TuDuZhe(platform::Random& random);
};
struct Equip_JiXueZhe : BaseEquip {
    explicit Equip_JiXueZhe(platform::Random& random);
};
struct Equip_LanSeYaoJi : BaseEquip {
    explicit Equip_LanSeYaoJi(platform::Random& random);
};
struct Equip_GuYaXiangLian : BaseEquip {
    explicit Equip_GuYaXiangLian(platform::Random& random);
};
struct Equip_HongLongZhiXin : BaseEquip {
    explicit Equip_HongLongZhiXin(platform::Random& random);
};
struct Equip_QingYouJian : BaseEquip {
    explicit Equip_QingYouJian(platform::Random& random);
};
struct Equip_HuangJinHuangKai : BaseEquip {
    explicit Equip_HuangJinHuangKai(platform::Random& random);
};
struct Equip_YunZhiXue : BaseEquip {
    explicit Equip_YunZhiXue(platform::Random& random);
};
struct Equip_TuLongZhe : BaseEquip {
    explicit Equip_TuLongZhe(platform::Random& random);
};
struct Equip_YuanGuYaoJi : BaseEquip {
    explicit Equip_YuanGuYaoJi(platform::Random& random);
};
struct Equip_HunLuanZhanKui : BaseEquip {
    explicit Equip_HunLuanZhanKui(platform::Random& random);
};
