// Quitting: the application ends at once, without saving (every change was saved when it happened).

#include "core/c_fight.h"

void C_Fight::click_Quit() {
    quit();
}
