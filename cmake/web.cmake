# The browser build (emcmake): the libraries come from build/web-deps, made by scripts/build-web-deps.sh,
# and are linked by their paths, since emscripten's own ports would try to download them.
# The game page runs in the browser; the driver and the unit suites run under node.

set(DUELRUN_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "The libraries built for the browser by scripts/build-web-deps.sh")
if(NOT EXISTS "${DUELRUN_WEB_DEPS}/.complete-7")
    message(FATAL_ERROR "no browser libraries in ${DUELRUN_WEB_DEPS}: run scripts/build-web-deps.sh (make web does)")
endif()

# Exceptions are off by default in emscripten; the game reports store and input faults by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

function(duelrun_web_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEPENDS;LINK_OPTIONS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(libs "")
    foreach(lib ${ARG_LIBS})
        list(APPEND libs "${DUELRUN_WEB_DEPS}/lib/lib${lib}.a")
    endforeach()
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
        INTERFACE_LINK_LIBRARIES "${libs};${ARG_DEPENDS}"
        INTERFACE_LINK_OPTIONS "${ARG_LINK_OPTIONS}")
endfunction()

set(inc "${DUELRUN_WEB_DEPS}/include")
duelrun_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES "${inc}")
duelrun_web_library(nlohmann_json::nlohmann_json INCLUDES "${inc}")
duelrun_web_library(CLI11::CLI11 INCLUDES "${inc}")
duelrun_web_library(ZLIB::ZLIB LIBS z INCLUDES "${inc}")
# No threads in the browser build: shared memory would need every library built for it and a page served
# with cross-origin isolation. The simulator's extra threads are for the desktop.
duelrun_web_library(Threads::Threads)
duelrun_web_library(PkgConfig::SDL2 LIBS SDL2_ttf freetype z SDL2_mixer SDL2_image SDL2
    INCLUDES "${inc}/SDL2"
    # SDL2's JavaScript side needs two runtime helpers; a response file keeps the `$` away from make.
    LINK_OPTIONS "@${PROJECT_SOURCE_DIR}/web/sdl2_link.rsp")
duelrun_web_library(GTest::gtest LIBS gtest INCLUDES "${inc}")
duelrun_web_library(GTest::gtest_main LIBS gtest_main DEPENDS GTest::gtest)
duelrun_web_library(GTest::gmock LIBS gmock INCLUDES "${inc}" DEPENDS GTest::gtest)

# Programs run under node see the machine's files (the tests' temporary folders, the scenario scripts)
# and exit with main's status.
set(DUELRUN_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/web-node")

# The font of the page: the installed CJK font cut down to the characters the game's texts use, which
# scripts/collect_glyphs.py gathers from the sources (the full font would be most of the download). The cut
# is pyftsubset's, run as the module of Debian's python3-fonttools; it keeps no hinting and no vertical
# metrics (the game writes its lines across), and the test page_font.covers_texts checks that it has every
# character gathered.
set(DUELRUN_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The CJK font the page's font is cut from")
find_program(DUELRUN_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(DUELRUN_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the game page is written")
option(DUELRUN_WEB_FOR_SIZE "Build the code that runs between frames for size (off: all of it for speed)" ON)

# The page around a program: its .js and .wasm, the preloaded font (.data), storage.js and audio.js inside
# the .js; then the page's own files (web/), the icons and the manifest painted by duelrun-page-icons (run
# under node), the build's version in the page and its service worker, and a .br and a .gz copy of each
# file (scripts/finish_web_page.py). The target `${target}_page` makes the whole page.
function(duelrun_web_page target)
    file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
    set(glyphs "${CMAKE_CURRENT_BINARY_DIR}/font/glyphs.txt")
    set(font "${CMAKE_CURRENT_BINARY_DIR}/font/duelrun-font.ttf")
    add_custom_command(OUTPUT "${font}"
        COMMAND "${DUELRUN_PYTHON3}" "${PROJECT_SOURCE_DIR}/scripts/collect_glyphs.py"
                "${PROJECT_SOURCE_DIR}/src" "${glyphs}"
        COMMAND "${DUELRUN_PYTHON3}" -m fontTools.subset "${DUELRUN_WEB_FONT}" --font-number=0 "--text-file=${glyphs}"
                "--output-file=${font}" --layout-features= --no-hinting --desubroutinize --name-IDs=*
                --drop-tables+=vhea,vmtx
        DEPENDS ${text_sources} "${PROJECT_SOURCE_DIR}/scripts/collect_glyphs.py"
        COMMENT "Cutting the page's font to the game's characters"
        VERBATIM)
    add_custom_target(${target}_font DEPENDS "${font}")
    add_dependencies(${target} ${target}_font)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${DUELRUN_WEB_PAGE_DIR}")
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall
        "--pre-js=${PROJECT_SOURCE_DIR}/web/storage.js" "--pre-js=${PROJECT_SOURCE_DIR}/web/audio.js"
        "--preload-file=${font}@/assets/duelrun-font.ttf")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${PROJECT_SOURCE_DIR}/web/storage.js" "${PROJECT_SOURCE_DIR}/web/audio.js" "${font}")

    # Built for size (bench/web_frames.mjs measures what -Oz costs a frame): code that runs once or
    # between frames rather than in them (start-up and its command line, building the windows, saves,
    # the shell, adverts, equipment, fight codes). What a frame runs (the fight, the odds, the scene, the
    # renderer, the painting of pictures) keeps the release build's -O3.
    file(GLOB size_sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/startup/*.cpp" "${PROJECT_SOURCE_DIR}/src/app/*.cpp"
        "${PROJECT_SOURCE_DIR}/src/persistence/*.cpp" "${PROJECT_SOURCE_DIR}/src/shell/*.cpp"
        "${PROJECT_SOURCE_DIR}/src/ads/*.cpp" "${PROJECT_SOURCE_DIR}/src/equipment/*.cpp"
        "${PROJECT_SOURCE_DIR}/src/scene/*_window.cpp" "${PROJECT_SOURCE_DIR}/src/scene/scene_builder.cpp"
        "${PROJECT_SOURCE_DIR}/src/scene/game_scene.cpp" "${PROJECT_SOURCE_DIR}/src/scene/main_screen.cpp"
        "${PROJECT_SOURCE_DIR}/src/scene/map_start_offer.cpp" "${PROJECT_SOURCE_DIR}/src/scene/world_chooser.cpp"
        "${PROJECT_SOURCE_DIR}/src/combat/fight_code.cpp" "${PROJECT_SOURCE_DIR}/src/platform/sqlite_pref_store.cpp")
    if(DUELRUN_WEB_FOR_SIZE)
        set_source_files_properties(${size_sources} PROPERTIES COMPILE_OPTIONS -Oz)
    endif()

    add_executable(duelrun-page-icons "${PROJECT_SOURCE_DIR}/src/page_icons/main.cpp")
    target_link_libraries(duelrun-page-icons PRIVATE duelrun_sdl)
    target_link_options(duelrun-page-icons PRIVATE ${DUELRUN_NODE_LINK_OPTIONS})
    find_program(DUELRUN_BROTLI NAMES brotli REQUIRED)
    set(web "${PROJECT_SOURCE_DIR}/web")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_page.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND duelrun-page-icons "${DUELRUN_WEB_PAGE_DIR}"
        COMMAND "${DUELRUN_PYTHON3}" "${PROJECT_SOURCE_DIR}/scripts/finish_web_page.py" "${web}" "${DUELRUN_WEB_PAGE_DIR}"
                "${DUELRUN_BROTLI}"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS ${target} duelrun-page-icons "${web}/index.html" "${web}/loader.js" "${web}/audio_worklet.js"
                "${web}/service-worker.js" "${PROJECT_SOURCE_DIR}/scripts/finish_web_page.py"
        COMMENT "Finishing the page in ${DUELRUN_WEB_PAGE_DIR}"
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS "${stamp}")
endfunction()
