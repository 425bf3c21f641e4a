#include "cli/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "ads/reward_ad.h"
#include "cli/command_error.h"
#include "cli/layout.h"
#include "cli/operations.h"
#include "cli/snapshot.h"
#include "combat/fight_code.h"
#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "core/records.h"
#include "persistence/run_history.h"
#include "platform/frame_loop.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/scripted_ad_service.h"
#include "skills/factory.h"

// Index: argument helpers; the line loop; the command table; one section per group of commands (game
// and time, widgets, controller and state, fighters and fights, statistics and preferences, adverts).

namespace cli {

namespace {

using platform::Json;

// The game could not be built; the run cannot go on.
struct Fatal {
    // Printed after the program's name instead of a line number, because it ends the whole run and
    // not just one line.
    std::string message;
};

// The largest frame count, index or fight length a line may ask for.
constexpr long long kMaxCount = std::numeric_limits<int>::max();
// The frame limit of a `fight` without MAX and of every `replay`.
constexpr int kDefaultFightFrames = 36000;
// The most items one `item` line adds: enough to fill the bag past its limit.
constexpr long long kMaxItems = 1000;
// The longest fight a line may ask for: ten hours of game time.
constexpr long long kMaxFightFrames = 10LL * 3600 * platform::FrameLoop::kFramesPerSecond;

// Splits at runs of spaces and tabs, so no word is ever empty: "a  b " gives "a" and "b". There is
// no quoting, so a word cannot hold a blank; `set` reads the unsplit text for that reason.
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        // Trailing blanks leave i equal to start at the end of the text, and no word is added
        // then.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// Returns a view into the caller's text, which must outlive it. Dropping "\r" lets scripts with
// CRLF line ends work, since getline leaves that character on the line.
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Both bounds are inclusive and count the arguments without the command name.
void expectWords(const std::vector<std::string>& words, std::size_t min, std::size_t max, const char* usage) {
    if (words.size() < min || words.size() > max) throw CommandError(std::string("usage: ") + usage);
}

// A whole-text decimal number: an optional minus, digits with an optional point, an optional exponent. No
// spaces, plus sign or hexadecimal; strtod in the C locale (the program never sets another) does the rest.
std::optional<double> decimal(const std::string& text) {
    // The character filter keeps out what strtod would accept by itself: leading blanks, "inf",
    // "nan" and "0x10". A plus is refused only in front, so "1e+3" is still a number.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos || text[0] == '+') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text such as "1-2" passes the filter, but strtod stops after the 1. A huge exponent such as
    // "1e999" does pass and gives infinity, so callers must test for a finite value.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// A whole-text integer in [min, max].
long long integer(const std::string& text, const char* what, long long min, long long max) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Syntax is tested before range. On overflow from_chars still moves end past all the digits,
    // so a number of thirty digits gets the range message, while "12x" gets the one about
    // integers.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
        throw CommandError(std::string(what) + " must be an integer, not \"" + text + "\"");
    }
    if (error == std::errc::result_out_of_range || value < min || value > max) {
        throw CommandError(std::string(what) + " must be from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not " + text);
    }
    return value;
}

// The result indexes tFighter directly, so the range 0 to 1 is also the bounds check. Side 0 is
// the player.
int side(const std::string& text) {
    return static_cast<int>(integer(text, "SIDE", 0, 1));
}

// A fight the daily challenge did not start (or a code's, on its stream and clock) would make its run one
// that its result code no longer plays.
void noDailyRun(const C_Fight& g) {
    if (g.dailyRun) throw CommandError("a daily challenge is under way: its fights start from its offers");
}

// Searches depth first, the node itself before its children, so the earliest label in child order
// wins. Gives null when the subtree has none.
const platform::Label* firstLabel(const platform::Node& node) {
    if (const auto* label = node.as<platform::Label>()) return label;
    for (const auto& child : node.children()) {
        if (const platform::Label* label = firstLabel(*child)) return label;
    }
    return nullptr;
}

}  // namespace

// The game's lines come through its host's log; code of this thread outside the game (the scene, the store
// as it opens) logs through the thread's sink, installed for the driver's life. Other threads (the odds'
// workers) keep their own.
Driver::Driver(DriverOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      previousThreadSink_(platform::setLogSink(
          [this](platform::LogLevel level, const std::string& message) { logged(level, message); })) {}

Driver::~Driver() {
    host_.reset();
    platform::setLogSink(std::move(previousThreadSink_));
}

void Driver::logged(platform::LogLevel level, const std::string& message) {
    if (level == platform::LogLevel::Error) {
        lineErrors_.push_back(message);
    } else {
        err_ << "warning: " << message << std::endl;
    }
}

// The line loop.

bool Driver::runLine(std::string_view line, int lineNo) {
    line = trim(line);
    const bool command = !line.empty() && line.front() != '#';
    if (stop_) {
        // Once the game has quit, every further command fails: the script expected a game that is gone.
        if (gameQuit_ && command) {
            err_ << "error: " << lineNo << ": the game has quit" << std::endl;
            failed_ = true;
        }
        return false;
    }
    if (!command) return true;
    const std::size_t nameEnd = std::min(line.find_first_of(" \t"), line.size());
    const std::string name(line.substr(0, nameEnd));
    const Args args{splitWords(line.substr(nameEnd)), trim(line.substr(nameEnd))};
    // Errors the game logs while the line runs are the line's own failure; warnings pass through.
    lineErrors_.clear();
    try {
        const auto it = commands().find(name);
        if (it == commands().end()) throw CommandError("unknown command \"" + name + "\"");
        if (Query result = (this->*it->second)(args)) {
            out_ << result->dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    } catch (const Fatal& fatal) {
        err_ << "duelrun-cli: " << fatal.message << std::endl;
        failed_ = true;
        stop_ = true;
    } catch (const CommandError& e) {
        err_ << "error: " << lineNo << ": " << e.what() << std::endl;
        failed_ = true;
    } catch (const std::exception& e) {
        err_ << "error: " << lineNo << ": the game failed: " << e.what() << std::endl;
        failed_ = true;
    } catch (...) {
        err_ << "error: " << lineNo << ": the game failed with an unknown exception" << std::endl;
        failed_ = true;
    }
    for (const std::string& message : lineErrors_) {
        err_ << "error: " << lineNo << ": " << message << std::endl;
        failed_ = true;
    }
    if (host_ && host_->quitRequested() && !stop_) {
        err_ << "quit: the game has quit" << std::endl;
        gameQuit_ = true;
        stop_ = true;
    }
    return !stop_;
}

int Driver::run(std::istream& in) {
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // After `quit` or a fatal error reading ends here. After the game's own quit it goes on,
        // so that runLine can report each command left in the script.
        if (!runLine(line, lineNo) && !gameQuit_) break;
    }
    return exitStatus();
}

const std::map<std::string, Driver::Command, std::less<>>& Driver::commands() {
    // clang-format off
    static const std::map<std::string, Command, std::less<>> table{
        {"start", &Driver::start},     {"frames", &Driver::frames},   {"seconds", &Driver::seconds},
        {"press", &Driver::press},     {"call", &Driver::call},       {"get", &Driver::get},
        {"set", &Driver::set},         {"text", &Driver::text},       {"shown", &Driver::shown},
        {"news", &Driver::news},       {"fighter", &Driver::fighter}, {"give", &Driver::give},
        {"item", &Driver::item},       {"fight", &Driver::fight},     {"census", &Driver::census},
        {"pref", &Driver::pref},       {"dump", &Driver::dump},       {"quit", &Driver::quit},
        {"restart", &Driver::restart}, {"slide", &Driver::slide},     {"ad", &Driver::ad},
        {"ads", &Driver::ads},         {"replay", &Driver::replay},   {"odds", &Driver::odds},
        {"back", &Driver::back},       {"layout", &Driver::layoutOf}, {"history", &Driver::history},
        {"duel", &Driver::duel},       {"build-code", &Driver::buildCode},
        {"daily-code", &Driver::dailyCode},
    };
    // clang-format on
    return table;
}

// The names come out in alphabetical order, since the map is sorted by key.
std::vector<std::string> Driver::commandNames() {
    std::vector<std::string> names;
    for (const auto& [name, command] : commands())
        names.push_back(name);
    return names;
}

// Game and time.

GameHost& Driver::game() {
    // Handlers that need a game call this first, some only for the check. The reference must not
    // be kept across `restart`, which destroys the host.
    if (!host_) throw CommandError("no game yet: `start` first");
    return *host_;
}

Driver::Query Driver::start(const Args& args) {
    expectWords(args.words, 0, 0, "start");
    if (host_) throw CommandError("the game is already started");
    HostOptions hostOptions;
    hostOptions.seed = options_.seed;
    hostOptions.virtualTime = true;
    hostOptions.dataDir = options_.dataDir;
    hostOptions.presentation = options_.presentation;
    hostOptions.log = [this](platform::LogLevel level, const std::string& message) {
        logged(level, message);
    };
    hostOptions.date = options_.date;
    // Estimated only when `odds` asks, so no output depends on how fast the threads ran.
    hostOptions.odds = OddsMode::OnRequest;
    hostOptions.oddsThreads = defaultOddsThreads();
    try {
        host_ = std::make_unique<GameHost>(hostOptions, audio_);
    } catch (const std::runtime_error& e) {
        throw Fatal{e.what()};
    }
    if (!host_->movedAsideStore().empty()) {
        err_ << "duelrun-cli: the save could not be read; it was kept at " << host_->movedAsideStore()
             << " and a new one was started" << std::endl;
    }
    host_->start();
    return std::nullopt;
}

// Closing the game and opening it again: what the store holds is all that carries over.
Driver::Query Driver::restart(const Args& args) {
    expectWords(args.words, 0, 0, "restart");
    // Called for its check alone, so that `restart` before the first `start` is rejected.
    game();
    // The old host must be gone before start() runs, which refuses to work while one exists. It
    // also means the old game has finished with the store before the new one opens it.
    host_.reset();
    return start(args);
}

void Driver::runFrames(long long count) {
    GameHost& host = game();
    for (long long i = 0; i < count && !host.quitRequested();)
        i += host.advance(count - i);
}

Driver::Query Driver::frames(const Args& args) {
    expectWords(args.words, 1, 1, "frames N");
    // Checked before N is parsed, so a missing game is reported ahead of a bad number.
    game();
    runFrames(integer(args.words[0], "N", 0, kMaxCount));
    return std::nullopt;
}

Driver::Query Driver::seconds(const Args& args) {
    expectWords(args.words, 1, 1, "seconds S");
    game();
    const std::string& text = args.words[0];
    const std::optional<double> parsed = decimal(text);
    const double value = parsed.value_or(0);
    // A part of a frame counts as a whole one, so 6.5 frames become 7. The small subtraction
    // absorbs rounding in the product: 6.000000000000001 stays 6 and does not become 7.
    const double count = std::ceil(value * platform::FrameLoop::kFramesPerSecond - 1e-9);
    // The finite and upper-limit tests also guard the cast below, since converting a double that
    // does not fit a long long is undefined.
    if (!parsed || !std::isfinite(value) || value < 0 || count > static_cast<double>(kMaxCount)) {
        throw CommandError("S must be a number of seconds from 0 to " +
                           std::to_string(kMaxCount / platform::FrameLoop::kFramesPerSecond) + ", not \"" +
                           text + "\"");
    }
    runFrames(static_cast<long long>(std::max(count, 0.0)));
    return std::nullopt;
}

// Widgets.

// The scene is settled first: what a query reads is what the last frame shows.
platform::Node& Driver::widget(const std::string& name, std::size_t index) {
    game().scene().settle();
    std::vector<platform::Node*> nodes;
    // Nodes already marked for destruction are left out, so the index counts only those that will
    // remain and a closed window's widgets are not found by mistake.
    for (platform::Node* node : game().scene().findAll(name)) {
        if (!node->pendingDestroy()) nodes.push_back(node);
    }
    if (nodes.empty()) throw CommandError("no widget named \"" + name + "\"");
    if (index >= nodes.size()) {
        throw CommandError("\"" + name + "\" has no index " + std::to_string(index) + " (there are " +
                           std::to_string(nodes.size()) + ")");
    }
    return *nodes[index];
}

platform::Node& Driver::widget(const std::string& nameAndIndex) {
    // Only digits after the last dot count as an index: "Btn.3" is the fourth Btn, while "a.b" and
    // "a." are whole names with index 0. A node whose own name is "Btn.3" can be reached as
    // "Btn.3.0".
    const std::size_t dot = nameAndIndex.rfind('.');
    if (dot == std::string::npos || dot + 1 == nameAndIndex.size() ||
        nameAndIndex.find_first_not_of("0123456789", dot + 1) != std::string::npos) {
        return widget(nameAndIndex, 0);
    }
    const auto index = integer(nameAndIndex.substr(dot + 1), "INDEX", 0, kMaxCount);
    return widget(nameAndIndex.substr(0, dot), static_cast<std::size_t>(index));
}

Driver::Query Driver::press(const Args& args) {
    expectWords(args.words, 1, 2, "press NAME [INDEX]");
    const std::string& name = args.words[0];
    // Here the index is a word of its own, so a dot in NAME is never read as the start of an
    // index, unlike in `text`, `shown` and `slide`.
    const auto index = args.words.size() > 1 ? integer(args.words[1], "INDEX", 0, kMaxCount) : 0;
    platform::Node& node = widget(name, static_cast<std::size_t>(index));
    const auto* button = node.as<platform::Button>();
    auto* toggle = node.as<platform::Toggle>();
    if (!button && !toggle) throw CommandError("\"" + name + "\" is not a button");
    // A script may do only what a player could, so a hidden widget is refused although it was
    // found.
    if (!node.shownInHierarchy()) throw CommandError("\"" + name + "\" is not shown");
    if (button && !button->interactable) throw CommandError("\"" + name + "\" is not interactable");
    // As a click in the window: a button runs its handler, a toggle flips.
    if (button) {
        button->click();
    } else {
        toggle->setIsOn(!toggle->isOn());
    }
    return std::nullopt;
}

// As Escape or the Back key in the window: the top window's close button, if it has one; nothing otherwise.
Driver::Query Driver::back(const Args& args) {
    expectWords(args.words, 0, 0, "back");
    game().scene().back();
    return std::nullopt;
}

// As a drag in the window: the slider takes the value, kept within its range, and runs its handler.
Driver::Query Driver::slide(const Args& args) {
    expectWords(args.words, 2, 2, "slide NAME[.INDEX] VALUE");
    platform::Node& node = widget(args.words[0]);
    auto* slider = node.as<platform::Slider>();
    if (!slider) throw CommandError("\"" + args.words[0] + "\" is not a slider");
    if (!node.shownInHierarchy()) throw CommandError("\"" + args.words[0] + "\" is not shown");
    if (!slider->interactable) throw CommandError("\"" + args.words[0] + "\" is not interactable");
    const std::string& text = args.words[1];
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end test refuses trailing text such as "5x". The finite test refuses "inf", "nan" and
    // numbers too large for a double, which strtod itself accepts.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        throw CommandError("VALUE must be a number, not \"" + text + "\"");
    }
    slider->setValue(static_cast<float>(value));
    return std::nullopt;
}

Driver::Query Driver::text(const Args& args) {
    expectWords(args.words, 1, 1, "text NAME[.INDEX]");
    const platform::Node& node = widget(args.words[0]);
    // A node that is itself a label answers with its own text. For a button the caption is
    // searched for among its descendants.
    if (const auto* label = node.as<platform::Label>()) return Json(label->text);
    if (node.as<platform::Button>()) {
        if (const platform::Label* caption = firstLabel(node)) return Json(caption->text);
        throw CommandError("\"" + args.words[0] + "\" is a button without a caption");
    }
    throw CommandError("\"" + args.words[0] + "\" is neither a label nor a button");
}

Driver::Query Driver::shown(const Args& args) {
    expectWords(args.words, 1, 1, "shown NAME[.INDEX]");
    // A hidden widget answers false, but one that does not exist is an error, so a misspelt name
    // cannot pass for a hidden widget.
    return Json(widget(args.words[0]).shownInHierarchy());
}

Driver::Query Driver::layoutOf(const Args& args) {
    expectWords(args.words, 0, 0, "layout");
    if (!options_.presentation) throw CommandError("the game runs without presentation: nothing is shown");
    return layout(game().scene());
}

// Controller and state.

Driver::Query Driver::call(const Args& args) {
    // No upper limit here, because the number of arguments depends on the operation and is
    // compared with its arity below.
    expectWords(args.words, 1, std::numeric_limits<std::size_t>::max(), "call OPERATION [ARG ...]");
    C_Fight& g = game().game();
    const std::string& name = args.words[0];
    const auto it = operations().find(name);
    if (it == operations().end()) throw CommandError("unknown operation \"" + name + "\"");
    const Operation& operation = it->second;
    if (args.words.size() - 1 != operation.arity) {
        throw CommandError(name + " takes " + std::to_string(operation.arity) + " argument" +
                           (operation.arity == 1 ? "" : "s") + ", not " +
                           std::to_string(args.words.size() - 1));
    }
    // All arguments are converted before the operation runs, so a bad last one rejects the line
    // with nothing changed.
    std::vector<int> values;
    for (std::size_t i = 1; i < args.words.size(); ++i) {
        // The bounds are those of int, so the cast loses nothing.
        values.push_back(static_cast<int>(
            integer(args.words[i], "ARG", std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    operation.call(g, values);
    return std::nullopt;
}

Driver::Query Driver::get(const Args& args) {
    expectWords(args.words, 1, 1, "get PATH");
    return readPath(game().game(), args.words[0]);
}

Driver::Query Driver::set(const Args& args) {
    // There is only a lower limit, as a JSON value with blanks is split into several words.
    if (args.words.size() < 2) throw CommandError("usage: set PATH VALUE");
    C_Fight& g = game().game();
    // The value is the rest of the line: a JSON text may hold spaces.
    const std::string_view valueText = trim(args.rest.substr(args.words[0].size()));
    // With exceptions turned off, bad JSON gives a discarded value, which becomes a CommandError
    // below. A text value needs its quotes: "abc" in quotes parses, a bare abc does not.
    const Json value = Json::parse(valueText, nullptr, false);
    if (value.is_discarded()) throw CommandError("VALUE must be JSON, not " + std::string(valueText));
    writePath(g, args.words[0], value);
    return std::nullopt;
}

Driver::Query Driver::dump(const Args& args) {
    expectWords(args.words, 0, 0, "dump");
    return snapshot(game().game());
}

// Reading empties the log, so each `news` returns only the lines added since the one before, and
// an empty array when there are none.
Driver::Query Driver::news(const Args& args) {
    expectWords(args.words, 0, 0, "news");
    C_Fight& g = game().game();
    Json lines = Json::array();
    for (const std::string& line : g.newsLog)
        lines.push_back(line);
    g.newsLog.clear();
    return lines;
}

// Ends the script without asking the game to quit and without marking a failure. It needs no game,
// so it also works before `start`.
Driver::Query Driver::quit(const Args& args) {
    expectWords(args.words, 0, 0, "quit");
    stop_ = true;
    return std::nullopt;
}

// Fighters and fights.

Driver::Query Driver::fighter(const Args& args) {
    expectWords(args.words, 1, 1, "fighter SIDE");
    C_Fight& g = game().game();
    const int where = side(args.words[0]);
    auto man = makeHandle<BaseMan>();
    man->Where = where;
    man->isPlayerMan = where == 0;
    g.tFighter[where] = man;
    g.show_Hp(man);
    g.show_Energy(man);
    return std::nullopt;
}

Driver::Query Driver::give(const Args& args) {
    expectWords(args.words, 3, 3, "give SIDE NAME LV");
    C_Fight& g = game().game();
    const int where = side(args.words[0]);
    const auto lv =
        static_cast<int>(integer(args.words[2], "LV", field_range::kSkillLv.min, field_range::kSkillLv.max));
    const ManPtr& man = g.tFighter[where];
    if (!man) throw CommandError("no fighter on side " + args.words[0] + ": `fighter SIDE` first");
    SkillPtr skill = makeSkill(args.words[1], lv);
    if (!skill) throw CommandError("unknown skill \"" + args.words[1] + "\"");
    g.LearnSkill(man, skill);
    return std::nullopt;
}

// A crafted item: a clone of the catalogue item, with no extra skills, at the end of the bag (shown at once
// when the workshop is open).
Driver::Query Driver::item(const Args& args) {
    expectWords(args.words, 1, 2, "item NAME [COUNT]");
    C_Fight& g = game().game();
    const auto count = args.words.size() > 1 ? integer(args.words[1], "COUNT", 1, kMaxItems) : 1;
    const auto it = std::find_if(g.Equip_canBuy_All.begin(), g.Equip_canBuy_All.end(),
                                 [&](const EquipPtr& e) { return e && e->Name == args.words[0]; });
    if (it == g.Equip_canBuy_All.end()) throw CommandError("unknown item \"" + args.words[0] + "\"");
    for (long long i = 0; i < count; ++i)
        g.U_AllEquip.push_back((*it)->Clone());
    if (g.view.image_MainWindow_Equip && g.view.image_MainWindow_Equip->visible) {
        g.cleanAllEquipBtn();
        g.show_All_u_Equip();
    }
    return std::nullopt;
}

Driver::Query Driver::fight(const Args& args) {
    expectWords(args.words, 0, 1, "fight [MAX]");
    game();
    // With MAX 0 the fight is started but no frame is run for it. A fight cut off at MAX is still
    // running, so `frames` can carry it on, while another `fight` or `replay` is refused until it
    // ends.
    const long long max =
        args.words.empty() ? kDefaultFightFrames : integer(args.words[0], "MAX", 0, kMaxFightFrames);
    return playFight(max);
}

Driver::Query Driver::replay(const Args& args) {
    expectWords(args.words, 1, 1, "replay CODE");
    GameHost& host = game();
    C_Fight& g = host.game();
    noDailyRun(g);
    if (!g.FightIsEnd) throw CommandError("a fight is already running");
    FightStart start;
    try {
        start = decodeFightCode(args.words[0]);
    } catch (const FightCodeError& e) {
        throw CommandError(std::string("not a fight code: ") + e.what());
    }
    if (!host.replay(start)) throw CommandError("a fight code replays only on a seeded gameplay stream");
    return playFight(kDefaultFightFrames);
}

// The duel against a build code's fighter, played as a replay is: it pays nothing and saves nothing.
Driver::Query Driver::duel(const Args& args) {
    expectWords(args.words, 1, 1, "duel CODE");
    C_Fight& g = game().game();
    noDailyRun(g);
    std::string why;
    if (!g.startBuildDuel(args.words[0], why)) throw CommandError("not a build code: " + why);
    return playFight(kDefaultFightFrames);
}

Driver::Query Driver::buildCode(const Args& args) {
    expectWords(args.words, 0, 0, "build-code");
    const std::string code = game().game().buildCode();
    return code.empty() ? Json(nullptr) : Json(code);
}

// The result code of the last finished daily challenge of this game.
Driver::Query Driver::dailyCode(const Args& args) {
    expectWords(args.words, 0, 0, "daily-code");
    const std::string& code = game().game().dailyCode;
    return code.empty() ? Json(nullptr) : Json(code);
}

Driver::Query Driver::odds(const Args& args) {
    expectWords(args.words, 0, 0, "odds");
    C_Fight& g = game().game();
    if (!g.showOdds) throw CommandError("the odds are turned off in the settings");
    // The loop below follows the pointers in tLearnSkills, so an offer must be waiting before they
    // are used.
    if (!g.offerAwaitsChoice()) throw CommandError("no skill offer waits for a choice");
    const std::optional<OfferOdds> odds = game().waitForOdds();
    if (!odds) throw CommandError("the odds of the offer could not be estimated");
    Json offers = Json::array();
    // Position k stands for the same skill in the offer and in the odds, so the two must be read
    // with one index.
    for (int k = 0; k < 3; ++k) {
        offers.push_back({{"name", g.tLearnSkills[static_cast<std::size_t>(k)]->Name},
                          {"win_rate", odds->winRate(k)},
                          {"wins", odds->wins[static_cast<std::size_t>(k)]}});
    }
    // The case of taking none of the skills sits in the same arrays under its own index, and is
    // reported apart because it has no name.
    return Json{{"offers", std::move(offers)},
                {"no_skill",
                 {{"win_rate", odds->winRate(kOddsNoSkill)},
                  {"wins", odds->wins[static_cast<std::size_t>(kOddsNoSkill)]}}},
                {"fights", odds->fights}};
}

Driver::Query Driver::playFight(long long max) {
    GameHost& host = game();
    C_Fight& g = host.game();
    noDailyRun(g);
    // The records that fight: the controller replaces its fighters when the fight ends.
    const ManPtr player = g.tFighter[0];
    const ManPtr enemy = g.tFighter[1];
    if (!player || !enemy) throw CommandError("a fight needs a fighter on both sides");
    if (!g.FightIsEnd) throw CommandError("a fight is already running");
    g.StartFight();
    long long count = 0;
    while (!g.FightIsEnd && count < max && !host.quitRequested())
        count += host.advance(max - count);
    // Only a fight that ended has a winner; one cut off at MAX has none, whatever its fighters' state.
    Json winner = !g.FightIsEnd     ? Json(nullptr)
                  : !enemy->isLive  ? Json(0)
                  : !player->isLive ? Json(1)
                                    : Json(nullptr);
    Json result = Json::object();
    result["winner"] = std::move(winner);
    result["frames"] = count;
    result["hp"] = Json::array({player->Hp, enemy->Hp});
    result["code"] = g.lastFightStart.replayable ? Json(encodeFightCode(g.lastFightStart)) : Json(nullptr);
    return result;
}

// Statistics and preferences.

// The stored runs, newest first.
Driver::Query Driver::history(const Args& args) {
    expectWords(args.words, 0, 0, "history");
    const std::vector<RunRecord>& runs = game().game().runHistory();
    Json rows = Json::array();
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        rows.push_back(history::toJson(*it));
    return rows;
}

Driver::Query Driver::census(const Args& args) {
    expectWords(args.words, 2, 2, "census SIDE KIND");
    C_Fight& g = game().game();
    const int who = side(args.words[0]);
    const auto kind = integer(args.words[1], "KIND", 0, 2);
    Json rows = Json::array();
    for (const BaseDamageCensus& entry : g.DamageCensus[static_cast<std::size_t>(who * 3 + kind)])
        rows.push_back(Json::array({entry.Name, entry.tNumber, entry.otherInfo}));
    return rows;
}

namespace {

// The shortest decimal that reads back as the same single-precision value, as a double, so 0.3 prints
// as 0.3. Nine significant digits always round-trip a float; NaN and infinities pass through.
double shortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    // Tries one digit first and adds more until the text reads back as the same float. For 0.3f
    // "0.3" already does, so the result is the double 0.3 and not 0.30000001192...; 16777216 needs
    // all eight digits.
    for (int digits = 1; digits <= 9; ++digits) {
        // Nine digits with sign, point and exponent take about fifteen characters, well within the
        // buffer.
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}

}  // namespace

// A store's kinds are strict (a get of another kind returns the fallback), so two different fallbacks
// tell the kind of an entry.
Driver::Query Driver::pref(const Args& args) {
    expectWords(args.words, 1, 1, "pref KEY");
    const platform::PrefStore& prefs = game().prefs();
    const std::string& key = args.words[0];
    if (!prefs.hasKey(key)) return Json(nullptr);
    // A stored integer comes back the same whatever the fallback; an entry of another kind returns
    // 0 and then 1, which differ.
    if (prefs.getInt(key, 0) == prefs.getInt(key, 1)) return Json(prefs.getInt(key));
    const float real = prefs.getFloat(key, 0.0f);
    // NaN never equals itself, so a stored NaN would look like another kind without its own test.
    // The fallback is 0, so a NaN here can only be the stored value.
    if (std::isnan(real) || real == prefs.getFloat(key, 1.0f)) {
        return Json(shortestDecimal(real));
    }
    if (prefs.getString(key, "a") == prefs.getString(key, "b")) return Json(prefs.getString(key));
    // An entry written by something else: an integer beyond 32 bits, or a kind the store does not know.
    throw CommandError("the entry \"" + key +
                       "\" is neither a 32-bit integer, a real nor a text; the game reads it as missing");
}

// Adverts: the scripted service reports nothing by itself; `ad` delivers one report at once.

const std::string& Driver::adUnit(int wrapper) {
    C_Fight& g = game().game();
    if (!g.tRewardAd) throw CommandError("the advert wrappers are not created yet");
    if (wrapper == 1) return g.tRewardAd->codeId();
    if (wrapper == 2) return g.tRewardAd_RandomLearn->codeId();
    return g.tRewardAd_GetGold->codeId();
}

Driver::Query Driver::ad(const Args& args) {
    expectWords(args.words, 2, 2, "ad UNIT REPORT");
    GameHost& host = game();
    const int wrapper = static_cast<int>(integer(args.words[0], "UNIT", 1, 3));
    const std::optional<platform::AdReport> report = platform::parseAdReport(args.words[1]);
    if (!report) {
        // Joins the accepted names with commas, so the message itself tells the script's writer
        // what REPORT may be.
        std::string names;
        for (platform::AdReport r : platform::allAdReports())
            names += (names.empty() ? "" : ", ") + std::string(platform::adReportName(r));
        throw CommandError("REPORT must be one of " + names + ", not \"" + args.words[1] + "\"");
    }
    platform::ScriptedAdService* service = host.scriptedAds();
    if (!service) throw CommandError("this game runs the simulated advertising service");
    platform::AdEvent event{*report, 0, {}};
    // The two failure reports carry a fixed code and message; the others keep code 0 and an empty
    // text.
    if (*report == platform::AdReport::LoadFailed || *report == platform::AdReport::ShowFailed) {
        event.code = 1;
        event.message = "scripted failure";
    }
    // A report is refused when the unit has nothing pending of that sort, for example a show
    // report with no show under way.
    if (!service->report(adUnit(wrapper), event)) {
        throw CommandError("advert " + args.words[0] + " has no " +
                           (platform::isLoadReport(*report) ? "load" : "show") + " to report on");
    }
    // Delivering within the line means that errors the game logs in response count against this
    // `ad` and not a later command.
    service->deliverReports();
    return std::nullopt;
}

Driver::Query Driver::ads(const Args& args) {
    expectWords(args.words, 0, 0, "ads");
    GameHost& host = game();
    C_Fight& g = host.game();
    platform::ScriptedAdService* service = host.scriptedAds();
    if (!service) throw CommandError("this game runs the simulated advertising service");
    Json wrappers = Json::array();
    // An advert that has not been created counts as not ready. Entry 0 belongs to wrapper 1, hence
    // the minus one below.
    const bool ready[3] = {g.tRewardAd && g.tRewardAd->rewardVideoAdLoadSuccess,
                           g.tRewardAd_RandomLearn && g.tRewardAd_RandomLearn->rewardVideoAdLoadSuccess,
                           g.tRewardAd_GetGold && g.tRewardAd_GetGold->rewardVideoAdLoadSuccess};
    for (int wrapper = 1; wrapper <= 3; ++wrapper) {
        // Throws when the wrappers do not exist yet, so the command then fails as a whole and the
        // toasts are not cleared.
        const std::string& unitId = adUnit(wrapper);
        const platform::ScriptedAdService::Unit& unit = service->unit(unitId);
        // Stays null for a unit without a request, which tells that case from a request with empty
        // fields.
        Json request = nullptr;
        if (unit.request) {
            const platform::RewardedVideoRequest& r = *unit.request;
            request = Json::object();
            request["unitId"] = r.unitId;
            request["imageSize"] = Json::array({r.imageWidth, r.imageHeight});
            request["rewardName"] = r.rewardName;
            request["rewardAmount"] = r.rewardAmount;
            request["userId"] = r.userId;
            request["mediaExtra"] = r.mediaExtra;
            request["expressMode"] = r.expressMode;
        }
        Json entry = Json::object();
        entry["wrapper"] = wrapper;
        entry["ready"] = ready[wrapper - 1];
        entry["loads"] = unit.loads;
        entry["shows"] = unit.shows;
        entry["request"] = std::move(request);
        wrappers.push_back(std::move(entry));
    }
    Json result = Json::object();
    result["initialised"] = service->initialisations();
    result["wrappers"] = std::move(wrappers);
    result["toasts"] = service->toasts;
    // Cleared once copied, so the next `ads` lists only new toasts. The load and show counts are
    // not reset here.
    service->toasts.clear();
    return result;
}

}  // namespace cli
