#!/usr/bin/env bash
# Builds the libraries of the browser version (SDL2, SDL2_ttf with FreeType, SDL2_mixer, SDL2_image,
# SQLite, zlib, GoogleTest) with emscripten from Debian's own source packages, once, into build/web-deps/:
# headers in build/web-deps/prefix/include, static libraries in build/web-deps/prefix/lib.
# Nothing third-party lives in the repository; a finished build is kept until `make clean`.
#
# SDL2 and its satellites are compiled from the source lists their own builds use for emscripten, with
# SDL's ready-made emscripten configuration: SDL2's CMake configure alone runs some 300 serial checks,
# which would cost minutes on every cold CI run. FreeType goes through its own CMake build.
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/web-deps
prefix=$root/prefix
stamp=$prefix/.complete-7
# JOBS (as make passes it) bounds the parallel compilers; else every core.
jobs=${JOBS:-$(nproc)}

# The toolchain and what the build runs natively: dpkg-source unpacks, tclsh makes sqlite3.c, fontTools
# (pyftsubset) cuts the font from the installed one; GoogleTest's, nlohmann/json's and CLI11's sources come
# along; brotli compresses the finished page. They are checked even when the libraries are already built,
# since a newer page may need one that an older build did not.
packages=(emscripten dpkg-dev tcl python3-fonttools libgtest-dev nlohmann-json3-dev libcli11-dev fonts-wqy-microhei
    brotli)
missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    as_root=(no-root)
fi
need_root() {
    if [[ ${as_root[*]-} == no-root ]]; then
        echo "build-web-deps: need root or sudo to $1" >&2
        exit 1
    fi
}

# Source packages need a deb-src entry beside the machine's Debian entry (same archive, same suites).
update=0
if [[ ! -f $stamp ]] && ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        list=/etc/apt/sources.list.d/duelrun-deb-src.sources
        entry=$(sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
    else
        list=/etc/apt/sources.list.d/duelrun-deb-src.list
        entry=$(grep -hE '^deb .*debian' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' || true)
    fi
    if [[ -z $entry ]]; then
        echo "build-web-deps: no Debian entry in /etc/apt to mirror as a deb-src entry" >&2
        exit 1
    fi
    need_root "add $list (a deb-src entry for apt-get source)"
    echo "build-web-deps: adding $list"
    printf '%s\n' "$entry" | "${as_root[@]}" tee "$list" >/dev/null
    update=1
fi
if [[ $update -eq 1 || ${#missing[@]} -gt 0 ]]; then
    [[ ${#missing[@]} -eq 0 ]] || need_root "install ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "build-web-deps: installing ${missing[*]}"
        "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
fi
[[ -f $stamp ]] && exit 0

rm -rf "$root"
mkdir -p "$root/src" "$prefix/include/SDL2" "$prefix/lib"
cd "$root/src"
echo "build-web-deps: fetching Debian source packages"
apt-get source -q libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype sqlite3 >"$root/source.log" 2>&1 ||
    { cat "$root/source.log" >&2; exit 1; }
# zlib (fight codes): the newest source, else the release's own when an update's source is not reachable.
apt-get source -q zlib >>"$root/source.log" 2>&1 ||
    apt-get source -q "zlib=$(apt-cache showsrc zlib | sed -n 's/^Version: //p' | sort -V | head -n 1)" \
        >>"$root/source.log" 2>&1 || { cat "$root/source.log" >&2; exit 1; }
dir_of() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
sdl=$root/src/$(dir_of libsdl2)
ttf=$root/src/$(dir_of libsdl2-ttf)
mixer=$root/src/$(dir_of libsdl2-mixer)
image=$root/src/$(dir_of libsdl2-image)
freetype=$root/src/$(dir_of freetype)
sqlite=$root/src/$(dir_of sqlite3)
zlib=$root/src/$(dir_of zlib)

cflags=(-O2 -w)
# For size where the page's frames do not wait on it: the store, and the sound and picture files of the
# window (the page mixes its sound in an AudioWorklet and writes no screenshots).
sizeflags=(-Os -w)

# compile_lib NAME SRCDIR FLAGS... -- SOURCES...: one object per source, all in parallel, into libNAME.a.
compile_lib() {
    local name=$1 dir=$2
    shift 2
    local flags=()
    while [[ $1 != -- ]]; do flags+=("$1"); shift; done
    shift
    local out=$root/obj/$name
    mkdir -p "$out"
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c \
        'dir=$1 src=$2 out=$3; shift 3; exec emcc -c "$dir/$src" -o "$out/${src//\//_}.o" "$@"' \
        _ "$dir" {} "$out" "${flags[@]}" ||
        { echo "build-web-deps: compiling $name failed" >&2; return 1; }
    rm -f "$prefix/lib/lib$name.a"
    emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
}

build_sdl2() {
    local sources=(
        SDL.c SDL_assert.c SDL_dataqueue.c SDL_error.c SDL_guid.c SDL_hints.c SDL_list.c SDL_log.c SDL_utils.c
        atomic/SDL_atomic.c atomic/SDL_spinlock.c
        audio/SDL_audio.c audio/SDL_audiocvt.c audio/SDL_audiodev.c audio/SDL_audiotypecvt.c audio/SDL_mixer.c
        audio/SDL_wave.c audio/disk/SDL_diskaudio.c audio/dummy/SDL_dummyaudio.c
        audio/emscripten/SDL_emscriptenaudio.c
        cpuinfo/SDL_cpuinfo.c dynapi/SDL_dynapi.c
        events/SDL_clipboardevents.c events/SDL_displayevents.c events/SDL_dropevents.c events/SDL_events.c
        events/SDL_gesture.c events/SDL_keyboard.c events/SDL_keysym_to_scancode.c events/SDL_mouse.c
        events/SDL_quit.c events/SDL_scancode_tables.c events/SDL_touch.c events/SDL_windowevents.c
        events/imKStoUCS.c
        file/SDL_rwops.c filesystem/emscripten/SDL_sysfilesystem.c
        loadso/dlopen/SDL_sysloadso.c locale/SDL_locale.c locale/emscripten/SDL_syslocale.c
        misc/SDL_url.c misc/emscripten/SDL_sysurl.c power/SDL_power.c power/emscripten/SDL_syspower.c
        render/SDL_d3dmath.c render/SDL_render.c render/SDL_yuv_sw.c
        render/opengles2/SDL_render_gles2.c render/opengles2/SDL_shaders_gles2.c
        render/software/SDL_blendfillrect.c render/software/SDL_blendline.c render/software/SDL_blendpoint.c
        render/software/SDL_drawline.c render/software/SDL_drawpoint.c render/software/SDL_render_sw.c
        render/software/SDL_rotate.c render/software/SDL_triangle.c
        stdlib/SDL_crc16.c stdlib/SDL_crc32.c stdlib/SDL_getenv.c stdlib/SDL_iconv.c stdlib/SDL_malloc.c
        stdlib/SDL_qsort.c stdlib/SDL_stdlib.c stdlib/SDL_string.c stdlib/SDL_strtokr.c
        thread/SDL_thread.c thread/generic/SDL_syscond.c thread/generic/SDL_sysmutex.c
        thread/generic/SDL_syssem.c thread/generic/SDL_systhread.c thread/generic/SDL_systls.c
        timer/SDL_timer.c timer/unix/SDL_systimer.c
        video/SDL_RLEaccel.c video/SDL_blit.c video/SDL_blit_0.c video/SDL_blit_1.c video/SDL_blit_A.c
        video/SDL_blit_N.c video/SDL_blit_auto.c video/SDL_blit_copy.c video/SDL_blit_slow.c video/SDL_bmp.c
        video/SDL_clipboard.c video/SDL_egl.c video/SDL_fillrect.c video/SDL_pixels.c video/SDL_rect.c
        video/SDL_shape.c video/SDL_stretch.c video/SDL_surface.c video/SDL_video.c video/SDL_vulkan_utils.c
        video/SDL_yuv.c video/yuv2rgb/yuv_rgb.c
        video/emscripten/SDL_emscriptenevents.c video/emscripten/SDL_emscriptenframebuffer.c
        video/emscripten/SDL_emscriptenmouse.c video/emscripten/SDL_emscriptenopengles.c
        video/emscripten/SDL_emscriptenvideo.c
    )
    # The game takes touch, mouse and keys only, and draws no YUV video: without joysticks (and their
    # controller database), sensors and the YUV conversions the page is some 20 KB smaller with brotli.
    compile_lib SDL2 "$sdl/src" "${cflags[@]}" -I"$sdl/include" -DSDL_STATIC_LIB -DSDL_JOYSTICK_DISABLED=1 \
        -DSDL_SENSOR_DISABLED=1 -DSDL_HAVE_YUV=0 -- "${sources[@]}"
    cp "$sdl"/include/*.h "$prefix/include/SDL2/"
}

build_freetype() {
    # Only the modules the page's TrueType face needs: its driver and the SFNT tables, the anti-aliasing
    # renderer, and the autohinter (the cut font has no hinting instructions, so FreeType hints it itself).
    # The other font formats and renderers would add some 110 KB with brotli to the page's WebAssembly.
    cat >"$freetype/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
    emcmake cmake -S "$freetype" -B "$root/build/freetype" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$root/freetype.log" 2>&1 &&
        cmake --build "$root/build/freetype" -j "$jobs" >>"$root/freetype.log" 2>&1 &&
        cmake --install "$root/build/freetype" >>"$root/freetype.log" 2>&1 ||
        { cat "$root/freetype.log" >&2; return 1; }
}

# SQLite's source package has no amalgamation: make sqlite3.c natively, then compile that one file.
# Built for size: a save is one small transaction at the end of a fight, never in a frame's hot path. What
# the store does not use is left out: the parts of the SQL language its one table and its statements never
# need (their grammar too, so they go to configure, which makes the parser) and the interfaces it never
# calls. A store file holding anything else is not the game's and is kept aside as before (the reason it
# logs is then the schema SQLite cannot read).
build_sqlite() {
    local grammar=(-DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_CTE -DSQLITE_OMIT_EXPLAIN
        -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_RETURNING
        -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_VIEW -DSQLITE_OMIT_VIRTUALTABLE
        -DSQLITE_OMIT_WINDOWFUNC)
    local unused=(-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_UNTESTABLE
        -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_COMPLETE
        -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_GET_TABLE
        -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_JSON -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_PROGRESS_CALLBACK
        -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_UTF16)
    mkdir -p "$root/build/sqlite"
    (cd "$root/build/sqlite" && CFLAGS="${grammar[*]}" "$sqlite/configure" --disable-tcl >configure.log 2>&1 &&
        make sqlite3.c >make.log 2>&1) || { echo "build-web-deps: making sqlite3.c failed" >&2; return 1; }
    cp "$root/build/sqlite/sqlite3.h" "$prefix/include/"
    compile_lib sqlite3 "$root/build/sqlite" "${sizeflags[@]}" "${grammar[@]}" "${unused[@]}" -- sqlite3.c
}

build_zlib() {
    compile_lib z "$zlib" "${cflags[@]}" -- adler32.c compress.c crc32.c deflate.c infback.c inffast.c \
        inflate.c inftrees.c trees.c uncompr.c zutil.c
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
}

# GoogleTest from the sources Debian installs with libgtest-dev, for the unit suites under node.
build_gtest() {
    local gt=/usr/src/googletest
    compile_lib gtest "$gt/googletest/src" "${cflags[@]}" -fexceptions -DGTEST_HAS_PTHREAD=0 \
        -I"$gt/googletest/include" -I"$gt/googletest" -- gtest-all.cc
    compile_lib gtest_main "$gt/googletest/src" "${cflags[@]}" -fexceptions -DGTEST_HAS_PTHREAD=0 \
        -I"$gt/googletest/include" -- gtest_main.cc
    compile_lib gmock "$gt/googlemock/src" "${cflags[@]}" -fexceptions -DGTEST_HAS_PTHREAD=0 \
        -I"$gt/googletest/include" -I"$gt/googlemock/include" -I"$gt/googlemock" -- gmock-all.cc
    cp -r "$gt/googletest/include/gtest" "$gt/googlemock/include/gmock" "$prefix/include/"
}

build_satellites() {
    local sdlflags=("${cflags[@]}" -I"$prefix/include/SDL2" -DSDL_STATIC_LIB)
    local smallflags=("${sizeflags[@]}" -I"$prefix/include/SDL2" -DSDL_STATIC_LIB)
    compile_lib SDL2_ttf "$ttf" "${sdlflags[@]}" -I"$prefix/include/freetype2" -- SDL_ttf.c
    cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"
    # Sound clips only, no music formats: the game synthesises its clips. (The wave music reader alone
    # would bring the C library's character set tables, for its tags, into the page: 100 KB with brotli.)
    compile_lib SDL2_mixer "$mixer/src" "${smallflags[@]}" -I"$mixer/include" -I"$mixer/src" \
        -I"$mixer/src/codecs" -- \
        mixer.c music.c effects_internal.c effect_position.c effect_stereoreverse.c utils.c \
        codecs/load_aiff.c codecs/load_voc.c
    cp "$mixer/include/SDL_mixer.h" "$prefix/include/SDL2/"
    # PNG through stb (no libpng, no JPEG): the game only writes screenshots.
    local imgs=()
    for f in "$image"/IMG*.c; do imgs+=("$(basename "$f")"); done
    compile_lib SDL2_image "$image" "${smallflags[@]}" -DUSE_STBIMAGE -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1 -- \
        "${imgs[@]}"
    cp "$image/SDL_image.h" "$prefix/include/SDL2/"
}

start=$SECONDS
echo "build-web-deps: building with emscripten ($(emcc --version | head -n 1 | cut -d' ' -f10-))"
# FreeType's gzip support uses this zlib, so the page has one copy of it.
build_zlib || exit 1
build_sdl2 & p1=$!
build_freetype & p2=$!
build_sqlite & p3=$!
build_gtest & p4=$!
failed=0
for p in $p1 $p2 $p3 $p4; do wait "$p" || failed=1; done
[[ $failed -eq 0 ]] || exit 1
build_satellites
cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
touch "$stamp"
echo "build-web-deps: done in $((SECONDS - start)) s ($prefix)"
