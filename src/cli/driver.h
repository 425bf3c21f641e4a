#pragma once

// The headless driver: the real game (the window's scene and controller, presentation included, silent
// audio) on the virtual clock, driven one command line at a time. A query prints one compact JSON line
// on `out`; an action prints nothing; a bad line prints "error: N: MESSAGE" on `err` (N its line number),
// changes nothing and the run goes on. An error the game logs while a line runs fails that line the same
// way. When the game quits, "quit: the game has quit" goes to `err` and every later command line fails.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/json_fwd.h"
#include "platform/log.h"
#include "scene/game_host.h"

namespace platform {
class Node;
}

namespace cli {

struct DriverOptions {
    std::uint64_t seed = 1;
    // The SQLite store in this folder (created if missing); empty keeps preferences in memory.
    std::string dataDir;
    // Off: the game is built without its scene (no widgets to press or read).
    bool presentation = true;
    // The UTC date the game sees ("YYYY-MM-DD"): its wall clock starts at that midnight. Empty: today.
    std::string date{};
};

class Driver {
public:
    Driver(DriverOptions options, std::ostream& out, std::ostream& err);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one line. False once reading must stop: after `quit`, when the game ended the application (the
    // lines after it are still read, to fail them), or when the game could not be built because its store
    // cannot be opened.
    bool runLine(std::string_view line, int lineNo);
    // Runs every line of `in` until one of those, and returns the exit status.
    int run(std::istream& in);
    // 0, or 1 once a line failed or the game could not be built.
    int exitStatus() const { return failed_ ? 1 : 0; }
    // The names of every command of the protocol, in name order.
    static std::vector<std::string> commandNames();
    // The running game; nullptr before `start`.
    GameHost* host() { return host_.get(); }

private:
    // The words after the command, and the text after the command (for `set`, whose value may hold spaces).
    struct Args {
        std::vector<std::string> words;
        std::string_view rest;
    };
    using Query = std::optional<platform::Json>;
    using Command = Query (Driver::*)(const Args&);
    static const std::map<std::string, Command, std::less<>>& commands();

    Query start(const Args& args);
    Query restart(const Args& args);
    Query frames(const Args& args);
    Query seconds(const Args& args);
    Query press(const Args& args);
    Query back(const Args& args);
    Query slide(const Args& args);
    Query call(const Args& args);
    Query get(const Args& args);
    Query set(const Args& args);
    Query text(const Args& args);
    Query shown(const Args& args);
    Query layoutOf(const Args& args);
    Query news(const Args& args);
    Query fighter(const Args& args);
    Query give(const Args& args);
    Query item(const Args& args);
    Query fight(const Args& args);
    Query replay(const Args& args);
    Query odds(const Args& args);
    Query census(const Args& args);
    Query pref(const Args& args);
    Query ad(const Args& args);
    Query ads(const Args& args);
    Query dump(const Args& args);
    Query history(const Args& args);
    Query buildCode(const Args& args);
    Query dailyCode(const Args& args);
    Query duel(const Args& args);
    Query quit(const Args& args);

    // The running game, or a CommandError before `start`.
    GameHost& game();
    void runFrames(long long count);
    // The advert unit of wrapper 1, 2 or 3 (map-start bonus, re-roll, equipment advert).
    const std::string& adUnit(int wrapper);
    // Starts a fight between the fighters in place and runs it to its end or `max` frames: the result line.
    Query playFight(long long max);
    // The node of that name at that index among the nodes of that name, in depth-first scene order.
    platform::Node& widget(const std::string& name, std::size_t index);
    // The same, from "NAME" or "NAME.INDEX".
    platform::Node& widget(const std::string& nameAndIndex);

    // Where the lines of the game (its host's log) and of this thread's code outside it go while a command
    // line runs: errors are the line's own failure, warnings pass through to the error stream.
    void logged(platform::LogLevel level, const std::string& message);

    DriverOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> lineErrors_;
    platform::LogSink previousThreadSink_;
    platform::NullAudio audio_;
    std::unique_ptr<GameHost> host_;
    bool failed_ = false;
    bool stop_ = false;
    // The game ended the application: later command lines fail.
    bool gameQuit_ = false;
};

}  // namespace cli
