/*
 * Picks the folder for pictures, treating an empty variable as unset, and creates it so that
 * callers can write at once.
 */
#include "support/screens_dir.h"

#include <cstdlib>

std::filesystem::path screensDir() {
    const char* chosen = std::getenv("DUELRUN_SCREENS_DIR");
    std::filesystem::path dir = chosen && *chosen
                                    ? std::filesystem::path(chosen)
                                    : std::filesystem::temp_directory_path() / "duelrun-screens";
    std::filesystem::create_directories(dir);
    return dir;
}
