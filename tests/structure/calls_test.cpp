// The layer map (layer_map.h), checked on the calls into the controller. C_Fight is one class whose member
// functions are defined in the folder of their subsystem, so an include says nothing about which of them a
// file calls: this test reads the sources, maps every member defined outside the class to the folder that
// defines it, and fails on a function body that calls a member of a sibling subsystem or of a layer above.
//
// The reading is deliberately plain: comments, strings, character literals and preprocessor lines are
// blanked first; a brace opens a scope (namespace, class, struct, union, enum, extern) or code. In code,
// a call to a member is `name(` inside a body of C_Fight (a member defined as `C_Fight::name(...) {` or
// inline in the class), `ref.name(` or `ref->name(` through a name that the file or its header declares
// as a C_Fight reference or pointer (or `this`), and `C_Fight::name` anywhere in code (a member pointer,
// as the driver's command table takes them). A call through any other expression is not seen; the hooks
// (`hooks.name(...)`), which game/ sets, are how a layer reaches above itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "structure/layer_map.h"

namespace {

namespace fs = std::filesystem;
using namespace layers;

struct Source {
    std::string path;  // under src/, as "equipment/wearing.cpp"
    std::string text;
};

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the R at `at` opens a raw string: it starts a word, or follows an encoding prefix (u8R, LR).
bool rawPrefix(const std::string& in, std::size_t at) {
    std::size_t run = at;
    while (run > 0 && isWordChar(in[run - 1]))
        --run;
    const std::string prefix = in.substr(run, at - run);
    return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

// Whether the quote at `at` separates digits (10'000) rather than opening a character literal.
bool digitSeparator(const std::string& in, std::size_t at) {
    std::size_t run = at;
    while (run > 0 && isWordChar(in[run - 1]))
        --run;
    return run < at && std::isdigit(static_cast<unsigned char>(in[run]));
}

// The text with comments, the contents of strings and character literals, and preprocessor lines turned
// to spaces; line breaks stay, so offsets keep their line.
std::string blanked(const std::string& in) {
    std::string out = in;
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    std::size_t i = 0;
    bool lineStart = true;
    while (i < in.size()) {
        const char c = in[i];
        if (lineStart && c == '#') {
            std::size_t end = i;
            while (end < in.size() && (in[end] != '\n' || (end > 0 && in[end - 1] == '\\')))
                ++end;
            blank(i, end);
            i = end;
            continue;
        }
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (c != ' ' && c != '\t') lineStart = false;
        if (in.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(in.find('\n', i), in.size());
            blank(i, end);
            i = end;
        } else if (in.compare(i, 2, "/*") == 0) {
            const std::size_t close = in.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? in.size() : close + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < in.size() && in[i + 1] == '"' && rawPrefix(in, i)) {
            const std::size_t open = in.find('(', i + 2);
            const std::string close = ")" + in.substr(i + 2, open - (i + 2)) + "\"";
            const std::size_t at = in.find(close, open);
            const std::size_t end = at == std::string::npos ? in.size() : at + close.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (c == '"' || (c == '\'' && !digitSeparator(in, i))) {
            std::size_t end = i + 1;
            while (end < in.size() && in[end] != c && in[end] != '\n')
                end += in[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// What a brace opened: a scope (declarations) or code, and for code whether it is a body of C_Fight.
struct Frame {
    bool code = false;
    bool controllerBody = false;
    bool controllerClass = false;  // the scope of `class C_Fight`
};

struct Call {
    std::string file;
    int line = 0;
    std::string callee;
};

struct Reading {
    std::map<std::string, std::set<std::string>> definedIn;  // member -> folders defining it
    std::vector<Call> calls;
};

// The first word of a declaration head, past access labels and a template's parameter list.
std::string headWord(const std::string& head) {
    static const std::regex label(R"(^\s*(public|private|protected)\s*:)");
    static const std::regex word(R"(^\s*([A-Za-z_]\w*))");
    std::string rest = std::regex_replace(head, label, "");
    std::smatch m;
    if (std::regex_search(rest, m, word) && m[1] == "template") {
        std::size_t at = rest.find('<');
        int depth = 0;
        for (; at < rest.size(); ++at) {
            if (rest[at] == '<') ++depth;
            if (rest[at] == '>' && --depth == 0) break;
        }
        rest = at < rest.size() ? rest.substr(at + 1) : std::string();
    }
    return std::regex_search(rest, m, word) ? std::string(m[1]) : std::string();
}

// The names a source declares as C_Fight references or pointers.
std::set<std::string> controllerRefs(const std::string& text) {
    static const std::regex ref(R"(\bC_Fight\s*(?:const\s*)?[&*]\s*([A-Za-z_]\w*))");
    std::set<std::string> names{"this"};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ref); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Every member definition and every call of a name in code, of one blanked source; `refs` are the names
// that hold the controller.
void readSource(const std::string& path, const std::string& text, const std::set<std::string>& refs,
                Reading& reading) {
    static const std::regex definition(R"(\bC_Fight\s*::\s*(~?[A-Za-z_]\w*)\s*\()");
    static const std::set<std::string> scopeWords{"namespace", "class", "struct", "union", "enum", "extern"};
    const std::string folder = folderOf(path);
    std::vector<Frame> frames;
    std::size_t headStart = 0;
    int line = 1;
    auto inCode = [&] { return !frames.empty() && frames.back().code; };
    auto inControllerBody = [&] { return inCode() && frames.back().controllerBody; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (c == '{') {
            Frame frame;
            if (inCode()) {
                frame = frames.back();
            } else {
                const std::string head = text.substr(headStart, i - headStart);
                const std::string word = headWord(head);
                std::smatch m;
                if (scopeWords.count(word)) {
                    static const std::regex controllerClass(R"(^\s*class\s+C_Fight\b)");
                    frame.controllerClass = std::regex_search(head, controllerClass);
                } else {
                    frame.code = true;
                    if (std::regex_search(head, m, definition)) {
                        frame.controllerBody = true;
                        reading.definedIn[m[1]].insert(folder);
                    } else {
                        frame.controllerBody = !frames.empty() && frames.back().controllerClass &&
                                               head.find('(') != std::string::npos;
                    }
                }
            }
            frames.push_back(frame);
            headStart = i + 1;
            continue;
        }
        if (c == '}') {
            if (!frames.empty()) frames.pop_back();
            if (!inCode()) headStart = i + 1;
            continue;
        }
        if (c == ';' && !inCode()) {
            headStart = i + 1;
            continue;
        }
        if (!inCode() || !isWordChar(c) || (i > 0 && isWordChar(text[i - 1]))) continue;
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const std::string name = text.substr(i, end - i);
        std::size_t next = end;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next])))
            ++next;
        const bool called = next < text.size() && text[next] == '(';
        // What stands before the name: `::`, `.`, `->` and the word before that.
        std::size_t back = i;
        while (back > 0 && std::isspace(static_cast<unsigned char>(text[back - 1])))
            --back;
        std::string joint;
        if (back >= 2 && text.compare(back - 2, 2, "::") == 0) joint = "::";
        if (back >= 2 && text.compare(back - 2, 2, "->") == 0) joint = "->";
        if (back >= 1 && text[back - 1] == '.' && joint.empty()) joint = ".";
        std::string owner;
        if (!joint.empty()) {
            std::size_t ownerEnd = back - joint.size();
            while (ownerEnd > 0 && std::isspace(static_cast<unsigned char>(text[ownerEnd - 1])))
                --ownerEnd;
            std::size_t ownerStart = ownerEnd;
            while (ownerStart > 0 && isWordChar(text[ownerStart - 1]))
                --ownerStart;
            owner = text.substr(ownerStart, ownerEnd - ownerStart);
        }
        const bool counts = joint == "::"   ? owner == "C_Fight"
                            : joint.empty() ? called && inControllerBody()
                                            : called && refs.count(owner) > 0;
        if (counts) reading.calls.push_back({path, line, name});
        i = end - 1;
    }
}

struct Fault {
    std::string where;
    std::string why;
};

// Reads every source, then judges every call of a defined member by the folders of caller and callee.
std::vector<Fault> judge(const std::vector<Source>& sources, Reading& reading) {
    std::map<std::string, std::string> text;
    for (const Source& s : sources)
        text[s.path] = blanked(s.text);
    for (const auto& [path, body] : text) {
        std::set<std::string> refs = controllerRefs(body);
        const std::string stem = path.substr(0, path.rfind('.'));
        if (const auto header = text.find(stem + ".h"); header != text.end() && header->first != path) {
            const std::set<std::string> more = controllerRefs(header->second);
            refs.insert(more.begin(), more.end());
        }
        readSource(path, body, refs, reading);
    }
    std::vector<Fault> faults;
    for (const auto& [member, folders] : reading.definedIn) {
        if (folders.size() > 1) faults.push_back({"C_Fight::" + member, "defined in more than one folder"});
    }
    for (const Call& call : reading.calls) {
        const auto defined = reading.definedIn.find(call.callee);
        if (defined == reading.definedIn.end()) continue;
        const std::string from = folderOf(call.file);
        const std::string to = *defined->second.begin();
        const auto here = places().find(from);
        const auto there = places().find(to);
        const std::string where = "src/" + call.file + ":" + std::to_string(call.line) +
                                  ": C_Fight::" + call.callee + " (defined in " + to + "/)";
        if (here == places().end() || here->second.kind != Kind::Layer) {
            faults.push_back({where, "only the layers call the controller"});
            continue;
        }
        if (there == places().end()) continue;
        if (std::string why = reachFault(from, here->second, to, there->second); !why.empty())
            faults.push_back({where, why});
    }
    return faults;
}

std::vector<Source> sourcesUnder(const fs::path& src) {
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({fs::relative(entry.path(), src).generic_string(), text.str()});
    }
    return sources;
}

TEST(LayerCalls, EveryCallIntoTheControllerPointsDownTheMap) {
    Reading reading;
    const std::vector<Fault> faults = judge(sourcesUnder(fs::path(DUELRUN_SOURCE_DIR) / "src"), reading);
    // The reading found the members and their calls (a reader that sees nothing would pass).
    EXPECT_GT(reading.definedIn.size(), 300u);
    EXPECT_GT(reading.calls.size(), 2000u);
    EXPECT_EQ(reading.definedIn["Save"], std::set<std::string>{"persistence"});
    EXPECT_EQ(reading.definedIn["CostHP"], std::set<std::string>{"combat"});
    for (const Fault& f : faults)
        ADD_FAILURE() << f.where << " -- " << f.why;
}

// The reader and the rules on small sources: what counts as a call, and which calls the map refuses.
TEST(LayerCalls, TheReaderSeesCallsAndTheRulesRefuseWhatPointsAcross) {
    const Source persistence{"persistence/save.cpp", "void C_Fight::Save() {}\n"};
    const Source progression{"progression/roster.cpp",
                             "std::string C_Fight::portraitOf(int e) const { return {}; }"};
    const Source game{"game/flows.cpp", "void C_Fight::click_Buy() { Save(); }"};
    struct Case {
        const char* name;
        Source source;
        std::vector<std::string> faults;  // "file:line: callee", in order
    };
    const std::vector<Case> cases = {
        {"a sibling called from a member body",
         {"equipment/forging.cpp", "void C_Fight::forge() {\n  giveNew();\n  Save();\n}"},
         {"src/equipment/forging.cpp:3: C_Fight::Save"}},
        {"a sibling called through a reference",
         {"ads/reward.cpp", "struct W { C_Fight& fight_; void pay() { fight_.Save(); } };"},
         {"src/ads/reward.cpp:1: C_Fight::Save"}},
        {"a layer above called from the fight",
         {"combat/fight_loop.cpp", "void C_Fight::end() {\n  this->click_Buy();\n}"},
         {"src/combat/fight_loop.cpp:2: C_Fight::click_Buy"}},
        {"a member pointer taken below its layer",
         {"skills/table.cpp", "void f() { auto p = &C_Fight::Save; }"},
         {"src/skills/table.cpp:1: C_Fight::Save"}},
        {"an inline body of the class in core",
         {"core/c_fight.h", "class C_Fight {\n public:\n  void Save();\n  void keep() { Save(); }\n};"},
         {"src/core/c_fight.h:4: C_Fight::Save"}},
        {"comments, strings and preprocessor lines",
         {"shell/settings.cpp",
          "#define SAVE Save()\nvoid C_Fight::close() {\n  // Save();\n  /* Save(); */ log(\"Save()\");\n"
          "  char q = '\\''; int n = 10'000; log(R\"(Save())\");\n}"},
         {}},
        {"the hooks, a declaration and another object's function of the same name",
         {"equipment/salvage.cpp",
          "struct S { void Save(); };\nvoid C_Fight::salvage(S& s) { hooks.Save(); s.Save(); }\n"
          "namespace { void Save(); void g() { Save(); } }"},
         {}},
        {"what the map allows: game calls the subsystems, the subsystems what is below",
         {"game/more.cpp", "void C_Fight::flow() { Save(); portraitOf(1); }"},
         {}},
        {"the two halves of the fight",
         {"skills/poison.cpp", "void act(C_Fight& tFight) { tFight.CostHP(); }"},
         {}},
    };
    const Source combat{"combat/damage.cpp", "void C_Fight::CostHP() {}"};
    for (const Case& c : cases) {
        Reading reading;
        const std::vector<Fault> found = judge({persistence, progression, game, combat, c.source}, reading);
        std::vector<std::string> got;
        for (const Fault& f : found)
            got.push_back(f.where.substr(0, f.where.find(" (")));
        EXPECT_EQ(got, c.faults) << c.name;
    }
    Reading reading;
    const std::vector<Fault> twice =
        judge({persistence, {"equipment/save_copy.cpp", "void C_Fight::Save() {}"}}, reading);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].where, "C_Fight::Save");
    EXPECT_EQ(twice[0].why, "defined in more than one folder");
}

}  // namespace
