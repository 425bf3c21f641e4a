# What keeps the desktop build quick: precompiled headers and a faster linker.
#
# Precompiled headers. Nearly every file includes core/c_fight.h, and with it most of the standard library;
# the tests include GoogleTest and the test game besides. Parsing those headers again in every file was the
# biggest part of the build's time: they are parsed once into a precompiled header that the game's library,
# the driver, the command line's programs, the fuzz targets and the benchmarks share, and into one that the
# tests share (the window's tests, compiled with SDL's flags, make their own). The SDL backend and the game
# window, compiled with SDL's flags too, have one of their own with the standard headers only. Each file
# still includes what it uses: the sanitizer build and the browser build (emscripten) compile without
# precompiled headers, so they catch a file that forgets an include. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns them off in any build.
#
# The linker. GNU ld spends seconds on each program's debug information, and the debug build links some
# thirty of them; lld links the same programs in a fraction of the time. It is used when installed
# (scripts/install-deps.sh installs it); without it the default linker links as before.

set(DUELRUN_STD_HEADERS
    <algorithm> <any> <array> <atomic> <cassert> <cmath> <condition_variable> <cstddef> <cstdint> <cstdio>
    <cstdlib> <deque> <exception> <functional> <iterator> <limits> <map> <memory> <mutex> <numbers>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <thread> <tuple> <type_traits> <typeinfo>
    <unordered_map> <utility> <variant> <vector>)

# CMake opens a precompiled header for GCC with `#pragma GCC system_header`, which would silence every
# warning in the game's headers that it includes; without it, warnings there are reported (and fail a
# -Werror build) as in any file. The standard and GoogleTest headers are system headers by their folder.
set(CMAKE_PCH_PROLOGUE "")

# ccache caches a file compiled with a precompiled header only when told that the header's macros and time
# stamps may be taken as they are ("sloppiness"); the game's sources use no __TIME__ or __DATE__. A
# precompiled header names the game's headers as "core/c_fight.h", not by their path, so that worktrees
# with the same sources share the cached header and what is compiled with it.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT EMSCRIPTEN AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(sloppiness pch_defines,time_macros)
    if(DEFINED ENV{CCACHE_SLOPPINESS})
        set(sloppiness "$ENV{CCACHE_SLOPPINESS},${sloppiness}")
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness}
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Gives `target` a precompiled header of the standard headers and the further headers named after it.
function(duelrun_precompile target)
    if(NOT EMSCRIPTEN)
        target_precompile_headers(${target} PRIVATE ${DUELRUN_STD_HEADERS} ${ARGN})
    endif()
endfunction()

# Compiles `target` with the precompiled header made for `from`; the two are compiled with the same flags.
function(duelrun_reuse_precompiled target from)
    if(NOT EMSCRIPTEN)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

if(NOT EMSCRIPTEN)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld DUELRUN_HAVE_LLD)
    if(DUELRUN_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()
