// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPSynonymRules.h"

#include <QHash>

namespace tavlin::NLPSynonymRules {
namespace {

// Multi-word variants are joined by "_" here and read back with a space.
constexpr const char* groupLines[] = {
    "crash crashed crashing freeze frozen force_close 闪退 崩溃",
    "lag laggy slow stutter delay 卡顿 卡 延迟 很慢",
    "bug bugs glitch error issue 问题 错误 异常",
    "price pricing expensive cost pricey 价格 太贵 收费 贵",
    "ads ad advert advertisement 广告 弹窗",
    "battery battery_drain battery_life 电量 耗电 电池",
    "sync syncing synchronization 同步 云端",
    "login log_in sign_in signin 登录 登陆 账号",
    "export exporting exported 导出 输出",
    "interface ui layout design 界面 设计 布局",
    "subscription subscribe subscribed paywall 订阅 会员 内购",
    "update updates upgrade 更新 升级 新版本",
    "notification notifications push 通知 推送",
    "keyboard input 键盘 输入法",
    "widget widgets 小组件 组件",
    "search searching 搜索 检索 查找",
    "photo photos picture image 照片 图片 相册",
    "video videos 视频 影片",
    "translate translation translator 翻译 译文",
    "offline connection network 离线 网络 连接",
    "refund refunded 退款 退钱",
    "privacy permission permissions 隐私 权限",
    "backup restore 备份 恢复",
    "font text 字体 文字 字号",
};

// Turns the groups around, from each variant to the first word of its group. That first word is
// inserted too and maps to itself. A variant placed in two groups would take the later one, as
// insert replaces the earlier value.
const QHash<QString, QString>& lookup() {
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> variants;
        for (const QStringList& group : groups())
            for (const QString& variant : group)
                variants.insert(variant, group.front());
        return variants;
    }();
    return map;
}

} // namespace

// Every line must hold at least one word, because lookup takes the front of each group.
const std::vector<QStringList>& groups() {
    static const std::vector<QStringList> all = [] {
        std::vector<QStringList> list;
        for (const char* line : groupLines) {
            QStringList group = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The underscores may become spaces only after the split. "force_close" is one
            // variant, "force close"; replaced earlier, it would fall apart into "force" and
            // "close".
            for (QString& variant : group)
                variant.replace(QLatin1Char('_'), QLatin1Char(' '));
            list.push_back(group);
        }
        return list;
    }();
    return all;
}

// "Crashed" gives "crash", while an unknown "Banana" comes back with its capital, as the fallback
// is the word as passed. The keys are not lower-cased when stored, so the table itself must be in
// lower case.
QString canonical(const QString& word) {
    return lookup().value(word.toLower(), word);
}

// True for a canonical word as well as for its variants.
bool contains(const QString& word) {
    return lookup().contains(word.toLower());
}

} // namespace tavlin::NLPSynonymRules
