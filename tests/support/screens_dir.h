#pragma once

// Where the tests that draw whole screens write their pictures: DUELRUN_SCREENS_DIR when it is set (`make
// screens` sets it to docs/screens/ to refresh the pictures the README shows), else a folder under the
// system's temporary folder, so an ordinary test run leaves the source tree as it was.

#include <filesystem>

std::filesystem::path screensDir();

class GameHost;

// Plays frames as the window would, settling the scene after each, until no window is still growing in or
// fading out (a quarter of a second at the most), so a picture shows windows as they stand.
void letWindowsSettle(GameHost& host);
