/*
 * Builds the names of the procedural pictures and registers a painter for each under its name.
 * Registration uses the same name functions that the header offers, so a name asked for elsewhere
 * is spelled alike. registerArt only hands over small callables, which keeps it cheap despite the
 * two pictures for each roster entry.
 */
#include "scene/art/art_book.h"

#include "scene/art/effects.h"
#include "scene/art/icons.h"
#include "scene/art/portraits.h"
#include "scene/art/worlds.h"

namespace art {

namespace {

constexpr int kRoster = 247;
constexpr int kFirstBoss = 197;

std::string entryName(const char* kind, int entry) {
    if (entry < kFirstBoss) return std::string(kind) + "_minion_" + std::to_string(entry);
    // Bosses count from 0 again: entry 246, the last one, becomes number 49.
    return std::string(kind) + "_boss_" + std::to_string(entry - kFirstBoss);
}

}  // namespace

std::string portraitName(int entry) {
    return entryName("portrait", entry);
}

std::string silhouetteName(int entry) {
    return entryName("silhouette", entry);
}

std::string worldName(int world, int map) {
    if (world == 0) return "world_0_" + std::to_string(map);
    return "world_" + std::to_string(world);
}

void registerArt(platform::PictureBook& book) {
    for (int entry = 0; entry < kRoster; ++entry) {
        // The index is captured by value because the painter runs after the loop has moved on.
        book.add(portraitName(entry), [entry] { return paintPortrait(entry); });
        book.add(silhouetteName(entry), [entry] { return paintPortrait(entry, true); });
    }
    for (int map = 0; map < kFirstWorldPictures; ++map)
        book.add(worldName(0, map), [map] { return paintWorld(0, map); });
    book.add(worldName(1, 0), [] { return paintWorld(1, 0); });
    book.add(worldName(2, 0), [] { return paintWorld(2, 0); });
    book.add(kMapIcon, [] { return paintMapIcon(); });
    book.add(kBolt, [] { return paintBolt(); });
    book.add(kBurst, [] { return paintBurst(); });
    // The main screen's round buttons name their icon "icon_" + the button's name.
    book.add("icon_btn_showXunLian", [] { return paintIcon(Icon::Training); });
    book.add("icon_btn_ShowBuyMan", [] { return paintIcon(Icon::Roster); });
    book.add("icon_btn_Setting", [] { return paintIcon(Icon::Settings); });
    book.add("icon_btn_Help_Main", [] { return paintIcon(Icon::Help); });
}

}  // namespace art
