// The daily challenge's window at the end of an attempt: the day and map, the position reached and whether
// it scored, the result code with its copy button, and the field that checks a pasted result code by
// playing its run again.
// Index: texts; the result; copying; the pasted code.

#include <string>

#include "combat/code_text.h"
#include "core/c_fight.h"
#include "game/daily_code.h"
#include "persistence/run_history.h"

namespace {

void setText(C_Fight& f, const char* name, const std::string& text) {
    if (auto* label = f.scene().findAs<platform::Label>(name)) label->text = text;
}

// The length of a map's line-up, 0 when it is not loaded.
int lineUpOf(const C_Fight& f, std::int32_t map) {
    const auto at = static_cast<std::size_t>(map);
    return map >= 0 && at < f.tEnemySet_All.size() ? f.tEnemySet_All[at][0] : 0;
}

std::string dayAndMap(const DailyResult& r) {
    return r.date + " · 第 " + std::to_string(r.map + 1) + " 世界";
}

constexpr const char* kPasteHint = "粘贴好友的成绩码，重播验证";

}  // namespace

void C_Fight::show_DailyResult(bool scored, RunResult result) {
    platform::Node* window = scene().find("image_Daily");
    if (!window) return;
    window->visible = true;
    const DailyResult& r = dailyLast;
    setText(*this, "text_Daily_Date", dayAndMap(r));
    const std::string count = std::to_string(lineUpOf(*this, r.map));
    setText(*this, "text_Daily_Position", std::to_string(r.position) + "/" + count);
    setText(*this, "text_Daily_Outcome",
            std::string(history::resultWord(result)) + " · " +
                (scored ? std::string("今日首次完成，已计入成绩")
                        : "今日成绩 " + std::to_string(dailyScore) + "/" + count + "，以首次为准"));
    setText(*this, "text_Daily_Code", shortenedCode(dailyCode));
    setText(*this, "text_Daily_Pasted", kPasteHint);
    setText(*this, "text_Daily_Verdict", "");
    setText(*this, "text_Daily_Error", "");
}

void C_Fight::click_Copy_DailyCode() {
    if (dailyCode.empty()) return;
    show_News(clipboard().setText(dailyCode) ? "成绩码已复制" : "复制失败");
}

// Reads the clipboard and plays the code's run again: what it really reaches, or one line why not.
void C_Fight::click_Daily_Paste() {
    const std::optional<std::string> pasted = clipboard().paste();
    std::string code = pasted.value_or("");
    code.erase(0, code.find_first_not_of(" \t\r\n"));
    code.erase(code.find_last_not_of(" \t\r\n") + 1);
    std::string error;
    try {
        if (!replayDailyInHost) throw FightCodeError("this game cannot play a daily run again");
        const DailyResult r = replayDailyInHost(code);
        setText(*this, "text_Daily_Pasted", shortenedCode(code));
        setText(*this, "text_Daily_Verdict",
                dayAndMap(r) + "\n重播到达 " + std::to_string(r.position) + "/" +
                    std::to_string(lineUpOf(*this, r.map)) + " · " + std::to_string(r.fights) + " 场");
    } catch (const DailyCodeForged&) {
        error = "成绩码与重播结果不符";
    } catch (const FightCodeError&) {
        error = pasted ? "这不是有效的成绩码" : "读不到剪贴板";
    }
    if (!error.empty()) {
        setText(*this, "text_Daily_Pasted", kPasteHint);
        setText(*this, "text_Daily_Verdict", "");
    }
    setText(*this, "text_Daily_Error", error);
}

void C_Fight::click_CloseShow_Daily() {
    if (platform::Node* window = scene().find("image_Daily")) window->visible = false;
}
