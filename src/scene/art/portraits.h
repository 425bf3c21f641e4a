#pragma once

// Procedural portraits of the 247 roster entries: a creature assembled from parts (body, head, eyes,
// mouth, ears or horns or crest, markings) in a palette of its own. Entries 0 to 196 are minions, 197 to
// 246 bosses (larger, armoured or crowned, on a gold frame). Every entry's parts come from a bijection of
// its index, so no two entries share their set of parts and palette, and every launch paints the same.

#include "platform/picture.h"

namespace art {

constexpr int kPortraitSize = 160;

// The parts of one creature; each field indexes a closed set of shapes or colours.
struct Creature {
    int body = 0;
    int head = 0;
    int eyes = 0;
    int mouth = 0;
    int crest = 0;
    int marks = 0;
    int hue = 0;
    int scheme = 0;
    int gear = 0;  // bosses: crown, armour, or both
    bool boss = false;
    friend bool operator==(const Creature&, const Creature&) = default;
};

// The parts of a roster entry (0 to 246; other values are taken modulo the roster).
Creature creatureOf(int entry);
// The portrait of a roster entry; with `silhouette` a dark shape of it, for entries not yet met.
platform::Picture paintPortrait(int entry, bool silhouette = false);

}  // namespace art

namespace art {

// Every portrait at half size, entry 0 first, in rows of 13 on a dark sheet: minions, then bosses.
platform::Picture paintContactSheet();

}  // namespace art
