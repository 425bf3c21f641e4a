/*
 * Turns a FightStart into text that can be pasted and builds one back from such text. Encoding
 * goes from fighters to JSON to packCode, which compresses it and spells the bytes in base64url;
 * decoding walks the same steps backwards through unpackCode and then checks the JSON piece by
 * piece. Both directions take a fighter's fields from forEachManField, so the writer and the
 * reader stay in step when that list changes. The reading helpers pass a `where` text down with
 * the value, so a FightCodeError can name the place that failed.
 */
#include "combat/fight_code.h"

#include <zlib.h>

#include <cmath>
#include <limits>
#include <set>

#include "combat/code_text.h"
#include "core/field_ranges.h"
#include "core/man_fields.h"
#include "platform/json.h"
#include "skills/factory.h"

namespace {

using platform::Json;

// unpackCode compares the first two characters and the dash at index 3 apart from the rest, so a
// new prefix has to keep this four-character shape for codes of other versions to be recognised.
constexpr const char* kPrefix = "DR1-";
// Stored inside the JSON as "v" and compared again after unpacking, apart from the digit in the
// prefix.
constexpr int kVersion = 1;
// Far above any real fight (a fighter with every skill is about 10 KiB of JSON); a larger claimed size is
// refused before anything is inflated.
constexpr std::size_t kMaxJsonBytes = 1 << 20;
constexpr std::size_t kMaxSkills = 1000;

// base64url without padding.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The accumulator is never cleared: old bits shift out at the top, and only its lowest `bits` bits
// are still waiting to be written. The single byte 0xFF gives 63 ('_') and leaves two bits, which
// are padded to 110000 = 48 ('w'), so the result is "_w".
std::string toBase64Url(const std::string& bytes) {
    std::string out;
    // Rounds up to the exact length without padding: 1 byte needs 2 characters, 2 need 3, and 3
    // need 4.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 0x3F]);
        }
    }
    // Two or four bits can be left over here; they move to the top of the last character and zeros
    // fill the rest, which is what fromBase64Url checks for.
    if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 0x3F]);
    return out;
}

// Reverses toBase64Url and accepts only what it could have written. "_w" gives back 0xFF with four
// zero bits left over, while "_x" ends in 0001 and is refused, so two different texts cannot
// decode to the same bytes.
std::string fromBase64Url(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '-')
            v = 62;
        else if (c == '_')
            v = 63;
        // Spaces, line breaks and '=' padding are refused too, so the text has to be trimmed
        // before it gets here.
        if (v < 0) throw FightCodeError("the code has a character that does not belong in it");
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        // One test is enough, since fewer than eight bits are waiting before each character adds
        // six.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    // Six leftover bits, or leftover bits that are not zero, cannot come from whole bytes.
    if (bits >= 6 || (acc & ((1u << bits) - 1)) != 0) throw FightCodeError("the code is cut off or damaged");
    return out;
}

// The position in the array is the only label these values have; skillOf reads them by the same
// indexes, so the order is part of the code format.
Json skillJson(const BaseSkill& s) {
    return Json::array({s.Name, s.Lv, s.SpellCount, s.SpellCount_Two});
}

}  // namespace

// The fields in their order, the skills last (as every code recorded so far holds them).
Json fighterJson(const BaseMan& m) {
    Json out = Json::object();
    forEachManField([&](const ManField& f, auto member) {
        // The skill list is left out at compile time because it needs its own form, built below
        // from skillJson.
        if constexpr (!isSkillsMember<decltype(member)>) {
            if (f.inCode) out[f.name] = m.*member;
        }
    });
    Json skills = Json::array();
    for (const SkillPtr& s : m.Skills)
        if (s) skills.push_back(skillJson(*s));
    out["Skills"] = std::move(skills);
    return out;
}

namespace {

// Reading with the place of the fault in the message.
const Json& member(const Json& object, const char* name, const std::string& where) {
    // Tested before the lookup, because a lookup in a const object cannot add a missing key. The
    // reference returned points into `object`, which has to outlive it.
    if (!object.is_object() || !object.contains(name)) throw FightCodeError(where + " has no " + name);
    return object[name];
}

// A number written as 3.0 is refused, since it is not stored as an integer. The final cast relies
// on `range` lying within 32 bits.
std::int32_t int32At(const Json& value, const std::string& where, const FieldRange& range = {}) {
    if (!value.is_number_integer()) throw FightCodeError(where + " is not an integer");
    // A non-negative integer reads as unsigned, and one past 2^63 - 1 fits no signed type.
    const bool inRange = (!value.is_number_unsigned() || value.get<std::uint64_t>() <= INT64_MAX) &&
                         range.contains(value.get<std::int64_t>());
    if (!inRange) throw FightCodeError(where + " is out of range: " + range.mustBe());
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::int32_t int32Of(const Json& object, const char* name, const std::string& where,
                     const FieldRange& range = {}) {
    // The place grows with each level: a wrong "v" in the root is reported as "the code.v is not
    // an integer".
    return int32At(member(object, name, where), where + "." + name, range);
}

template <std::size_t N>
std::array<std::int32_t, N> int32ArrayOf(const Json& object, const char* name, const std::string& where,
                                         const FieldRange& range = {}) {
    const Json& value = member(object, name, where);
    // The length must match exactly; a shorter array is not filled up with zeros.
    if (!value.is_array() || value.size() != N)
        throw FightCodeError(where + "." + name + " does not have " + std::to_string(N) + " entries");
    std::array<std::int32_t, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = int32At(value[i], where + "." + name + "." + std::to_string(i), range);
    return out;
}

// Builds the skill from its name through the factory and then lays the recorded level and counts
// over it.
SkillPtr skillOf(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4 || !value[0].is_string())
        throw FightCodeError(where + " is not a skill");
    const std::string name = value[0].get<std::string>();
    SkillPtr skill = makeSkill(name, 1);
    if (!skill) throw FightCodeError(where + " names no skill of this game: " + name);
    // Levels past a skill's own cap are real (learning adds without a cap), so the level is set, not made;
    // it stays within the levels any skill reaches.
    skill->Lv = int32At(value[1], where + ".Lv", field_range::kSkillLv);
    skill->SpellCount = int32At(value[2], where + ".SpellCount");
    skill->SpellCount_Two = int32At(value[3], where + ".SpellCount_Two");
    // Comes after the level and counts are in place, so that it works from the recorded values and
    // not from the level 1 the skill was made with.
    skill->setInfo();
    return skill;
}

// A field of a code's fighter, checked against its kind and range.
void readField(const Json& value, const std::string& where, const ManField& f, std::string& field) {
    // The type of the BaseMan member picks the readField overload, so a field of a new type needs
    // an overload of its own before fighterOf compiles.
    const Json& text = member(value, f.name, where);
    if (!text.is_string()) throw FightCodeError(where + " has a name that is not text");
    field = text.get<std::string>();
}
void readField(const Json& value, const std::string& where, const ManField& f, std::int32_t& field) {
    field = int32Of(value, f.name, where, f.range);
}
void readField(const Json& value, const std::string& where, const ManField& f, double& field) {
    const Json& real = member(value, f.name, where);
    // The limits 0 to 1e6 are fixed here, and f.range is not consulted for real numbers. A whole
    // number such as 2 is accepted as well.
    if (!real.is_number() || !std::isfinite(real.get<double>()) || real.get<double>() < 0 ||
        real.get<double>() > 1e6)
        throw FightCodeError(where + "." + f.name + " is out of range");
    field = real.get<double>();
}
void readField(const Json& value, const std::string& where, const ManField& f, bool& field) {
    const Json& flag = member(value, f.name, where);
    if (!flag.is_boolean()) throw FightCodeError(where + "." + f.name + " is not true or false");
    field = flag.get<bool>();
}
template <std::size_t N>
void readField(const Json& value, const std::string& where, const ManField& f,
               std::array<std::int32_t, N>& field) {
    field = int32ArrayOf<N>(value, f.name, where, f.range);
}

void readSkills(const Json& value, const std::string& where, SkillList& out) {
    const Json& skills = member(value, "Skills", where);
    if (!skills.is_array() || skills.size() > kMaxSkills)
        throw FightCodeError(where + ".Skills is not a list of at most " + std::to_string(kMaxSkills));
    // Learning merges a skill with the one of the same name, so a fighter holds each skill once.
    std::set<std::string> names;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::string place = where + ".Skills." + std::to_string(i);
        SkillPtr skill = skillOf(skills[i], place);
        // Compares the name the made skill carries, and insert reports false when that name is
        // already in the set.
        if (!names.insert(skill->Name).second)
            throw FightCodeError(place + " holds " + skill->Name + " twice");
        out.push_back(std::move(skill));
    }
}

}  // namespace

ManPtr fighterOf(const Json& value, int side) {
    const std::string where = side == 0 ? "the player" : "the enemy";
    if (!value.is_object()) throw FightCodeError(where + " is not a fighter");
    auto m = makeHandle<BaseMan>();
    // The field description is taken by value, so raising the minimum of Hp below changes this
    // copy and not the shared table.
    forEachManField([&](ManField f, auto member) {
        // A field that is not part of codes keeps the value a new BaseMan starts with.
        if (!f.inCode) return;
        if constexpr (isSkillsMember<decltype(member)>) {
            readSkills(value, where, m->Skills);
        } else {
            // A fight also needs life to start.
            if (std::string_view(f.name) == "Hp") f.range.min = 1;
            readField(value, where, f, (*m).*member);
        }
    });
    // Set after the fields are read, so the side comes from the fighter's position in the code
    // whatever the fields held.
    m->Where = side;
    m->isLive = true;
    return m;
}

// Texts of up to 11 characters come back whole, since cutting them would save nothing.
// "DR1-ABCDEFGHIJ" becomes "DR1-…EFGHIJ".
std::string shortenedCode(const std::string& code) {
    constexpr std::size_t kHead = 4;
    constexpr std::size_t kTail = 6;
    if (code.size() <= kHead + kTail + 1) return code;
    return code.substr(0, kHead) + "…" + code.substr(code.size() - kTail);
}

std::string encodeFightCode(const FightStart& start) {
    // A caller's mistake, hence invalid_argument; FightCodeError is kept for codes that cannot be
    // read. Without the recorded random state the fight could not be repeated.
    if (!start.replayable) throw std::invalid_argument("a fight with forced draws has no fight code");
    Json fighters = Json::array();
    for (const ManPtr& m : start.fighters) {
        if (!m) throw std::invalid_argument("a fight code needs both fighters");
        fighters.push_back(fighterJson(*m));
    }
    Json random = Json::array();
    for (std::uint64_t word : start.random)
        random.push_back(word);
    const std::string json = Json{
        {"v", kVersion},
        {"f", std::move(fighters)},
        {"r", std::move(random)},
        {"k", start.phase}}.dump();
    return packCode(kPrefix, json);
}

std::string packCode(const std::string& prefix, const std::string& json) {
    // compressBound gives the worst case, so the buffer cannot be too small. compress2 then
    // overwrites packedSize with the length really used, and the resize below cuts off the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(json.size()));
    std::string packed(4 + packedSize, '\0');
    const int rc = compress2(reinterpret_cast<Bytef*>(packed.data() + 4), &packedSize,
                             reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()), 9);
    if (rc != Z_OK) throw std::runtime_error("compressing a code failed");
    packed.resize(4 + packedSize);
    const auto n = static_cast<std::uint32_t>(json.size());
    // Writes the uncompressed length with the highest byte first: 300 is 0x0000012C and becomes 0,
    // 0, 1, 44. unpackCode needs it to size its buffer.
    for (int i = 0; i < 4; ++i)
        packed[static_cast<std::size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    return prefix + toBase64Url(packed);
}

// `kind` and `holds` only fill in the messages. The checks run from cheap to costly, so a foreign
// or oversized text is turned away before it is decoded or inflated.
Json unpackCode(const std::string& prefix, const std::string& kind, const std::string& holds,
                const std::string& code) {
    // With the prefix "DR1-", a text starting "DR2-" is reported as another version, while "XY1-"
    // falls through to the next check as no code of this kind.
    if (code.compare(0, 2, prefix, 0, 2) == 0 && code.size() > 3 && code[3] == '-' &&
        code.compare(0, 4, prefix) != 0)
        throw FightCodeError("the code was made by another version of the game");
    if (code.compare(0, prefix.size(), prefix) != 0) throw FightCodeError("this is not a duelrun " + kind);
    if (code.size() > 4 * kMaxJsonBytes) throw FightCodeError("the code is far too long to be a " + kind);
    const std::string packed = fromBase64Url(code.substr(prefix.size()));
    // Four bytes of length and at least one byte of compressed data.
    if (packed.size() < 5) throw FightCodeError("the code is cut off or damaged");
    std::uint32_t size = 0;
    // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended and
    // spoiling the higher bits.
    for (int i = 0; i < 4; ++i)
        size = (size << 8) | static_cast<unsigned char>(packed[static_cast<std::size_t>(i)]);
    if (size == 0 || size > kMaxJsonBytes) throw FightCodeError("the code is cut off or damaged");
    std::string json(size, '\0');
    uLongf jsonSize = size;
    const int rc =
        uncompress(reinterpret_cast<Bytef*>(json.data()), &jsonSize,
                   reinterpret_cast<const Bytef*>(packed.data() + 4), static_cast<uLong>(packed.size() - 4));
    // The buffer is exactly the claimed size: a longer stream makes uncompress fail, and a shorter
    // one leaves jsonSize below `size`.
    if (rc != Z_OK || jsonSize != size) throw FightCodeError("the code is cut off or damaged");

    // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
    // turns into a FightCodeError.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw FightCodeError("the code holds no " + holds);
    return root;
}

FightStart decodeFightCode(const std::string& code) {
    const Json root = unpackCode(kPrefix, "fight code", "fight", code);
    if (int32Of(root, "v", "the code") != kVersion)
        throw FightCodeError("the code was made by another version of the game");
    FightStart start;
    const Json& fighters = member(root, "f", "the code");
    if (!fighters.is_array() || fighters.size() != 2)
        throw FightCodeError("the code does not hold two fighters");
    for (int side = 0; side < 2; ++side)
        start.fighters[static_cast<std::size_t>(side)] =
            fighterOf(fighters[static_cast<std::size_t>(side)], side);
    const Json& random = member(root, "r", "the code");
    if (!random.is_array() || random.size() != 4) throw FightCodeError("the code has no random state");
    bool anyBit = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The words use all 64 bits, so values above 2^63 - 1 are valid here and int32At cannot be
        // used; negative numbers and fractions are refused.
        if (!random[i].is_number_unsigned() &&
            !(random[i].is_number_integer() && random[i].get<std::int64_t>() >= 0))
            throw FightCodeError("the code's random state is damaged");
        start.random[i] = random[i].get<std::uint64_t>();
        anyBit = anyBit || start.random[i] != 0;
    }
    // An all-zero state is the one the engine never leaves: no seed produces it.
    if (!anyBit) throw FightCodeError("the code's random state is damaged");
    const Json& phase = member(root, "k", "the code");
    // StartFight records the phase as a frame number modulo 3, so only 0, 1 and 2 can occur.
    if (!phase.is_number_integer() || phase.get<std::int64_t>() < 0 || phase.get<std::int64_t>() > 2)
        throw FightCodeError("the code's clock phase is out of range");
    start.phase = phase.get<std::int32_t>();
    // The random state has been read in full by now, so the result can be passed to
    // encodeFightCode again.
    start.replayable = true;
    return start;
}
