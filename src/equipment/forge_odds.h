#pragma once

// The forge's price and grade odds, stated once: forging draws by them, and the forge window shows them.
// A grade draw is a uniform integer in [0, kGradeDraws); it gives the highest grade whose first draw it
// reaches.

#include <array>
#include <string>

#include "core/base_equip.h"

namespace forge {

// Fragments one forging costs.
inline constexpr int kForgeCost = 20;

inline constexpr int kGradeDraws = 1000;
// The first draw of each grade, one star to six: forging for fragments, and the equipment advert (two stars
// or more).
inline constexpr std::array<int, 6> kForgeGradeFrom{0, 250, 520, 720, 870, 970};
inline constexpr std::array<int, 6> kAdvertGradeFrom{0, 0, 280, 550, 850, 950};

// The grade (1 to 6) that draw r gives.
constexpr int gradeOf(const std::array<int, 6>& from, int r) {
    int grade = 1;
    for (std::size_t g = 1; g < from.size(); ++g) {
        if (r >= from[g]) grade = static_cast<int>(g) + 1;
    }
    return grade;
}

// The draws out of kGradeDraws that give grade `grade`.
constexpr int drawsOf(const std::array<int, 6>& from, int grade) {
    const auto g = static_cast<std::size_t>(grade - 1);
    return (g + 1 < from.size() ? from[g + 1] : kGradeDraws) - from[g];
}

// Each grade's chance is a whole percentage, as the window shows it.
static_assert([] {
    for (int grade = 1; grade <= 6; ++grade) {
        if (drawsOf(kForgeGradeFrom, grade) % (kGradeDraws / 100) != 0) return false;
    }
    return true;
}());

// A grade's odds as the forge window shows them: "★★ 27%".
inline std::string forgeOddsText(int grade) {
    return starsOf(grade) + " " + std::to_string(drawsOf(kForgeGradeFrom, grade) / (kGradeDraws / 100)) + "%";
}

}  // namespace forge
