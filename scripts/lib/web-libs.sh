# Sourced by scripts/build-web. Builds the libraries the game links for WebAssembly, from the Debian
# sources scripts/deps-web unpacked, with Debian's emscripten, into $deps/prefix (include/, lib/).
# Each library is built once: $deps/stamps/<name> holds the recipe's version, and a library whose
# stamp matches is left alone. Everything runs on $jobs jobs.
#
# Needs: deps (the cache folder), jobs, and emcc's environment (web_env below).

# Flags every library is compiled with: the game's C++ code uses exceptions, so the C++ libraries
# are built with the same (JavaScript-based) exception support; no threads anywhere.
WEB_LIB_CFLAGS="-O2"
WEB_LIB_CXXFLAGS="-O2 -fexceptions"

web_env() {
  # The node on the PATH may not be Debian's; emcc's JavaScript modules are Debian's.
  export NODE_PATH=/usr/share/nodejs
  export EMCC_SKIP_SANITY_CHECK=1
}

web_src() { # the unpacked source folder of a Debian source package
  local stamp="$deps/src/$1.dir"
  if [ ! -f "$stamp" ]; then
    echo "build-web: the source of $1 is missing; run scripts/deps-web" >&2
    exit 1
  fi
  echo "$deps/src/$(cat "$stamp")"
}

# web_lib NAME RECIPE-VERSION FUNCTION: runs FUNCTION unless the stamp says it ran already.
web_lib() {
  local name="$1" version="$2" fn="$3" stamp="$deps/stamps/$1"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    return 0
  fi
  echo "build-web: building $name for WebAssembly"
  local started=$SECONDS
  rm -rf "${deps:?}/work/$name"
  mkdir -p "$deps/work/$name" "$deps/prefix/include" "$deps/prefix/lib" "$deps/stamps"
  # In a job of its own, so that errexit holds inside the recipe (an `if` would switch it off).
  (set -e; "$fn" "$deps/work/$name") >"$deps/work/$name.log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$deps/work/$name.log" >&2
    echo "build-web: building $name failed (whole log: $deps/work/$name.log)" >&2
    exit 1
  fi
  echo "$version" >"$stamp"
  echo "build-web: $name built in $((SECONDS - started)) s"
}

web_cmake() { # web_cmake SOURCE BUILD [cmake options...]: configure, build and install a CMake project
  local src="$1" build="$2"
  shift 2
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps/prefix" \
    -DCMAKE_PREFIX_PATH="$deps/prefix" -DCMAKE_FIND_ROOT_PATH="$deps/prefix" \
    -DCMAKE_C_FLAGS="$WEB_LIB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_LIB_CXXFLAGS" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

build_zlib() {
  # Its own configure (the CMake files want Windows resources the Debian source leaves out), in
  # a copy: configure writes into the source folder.
  cp -a "$(web_src zlib)" "$1/src"
  (cd "$1/src" && CFLAGS="$WEB_LIB_CFLAGS" emconfigure ./configure --static --prefix="$deps/prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install)
}

build_sdl2() {
  web_cmake "$(web_src libsdl2)" "$1/build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_sdl2_image() {
  # PNG through stb_image (and miniz for saving), SVG through the built-in nanosvg; nothing else.
  web_cmake "$(web_src libsdl2-image)" "$1/build" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2_DIR="$deps/prefix/lib/cmake/SDL2"
}

build_freetype() {
  # The CJK fonts are CFF-flavoured OpenType; no PNG glyphs, no shaping. Its gzip support uses
  # our zlib (its own copy of zlib would clash with ours at link time).
  web_cmake "$(web_src freetype)" "$1/build" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$deps/prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$deps/prefix/include" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  web_cmake "$(web_src libsdl2-ttf)" "$1/build" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$deps/prefix/lib/cmake/SDL2" \
    -DFREETYPE_INCLUDE_DIRS="$deps/prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$deps/prefix/lib/libfreetype.a"
}

build_sdl2_mixer() {
  # WAVE, and Ogg Vorbis through the bundled stb_vorbis (no libogg/libvorbis needed).
  web_cmake "$(web_src libsdl2-mixer)" "$1/build" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2_DIR="$deps/prefix/lib/cmake/SDL2"
}

build_box2d() {
  web_cmake "$(web_src box2d)" "$1/build" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

build_pugixml() {
  web_cmake "$(web_src pugixml)" "$1/build" -DPUGIXML_BUILD_TESTS=OFF
}

build_sqlite() {
  # The amalgamation is generated by the source tree's own tools, built for this machine (they need
  # tclsh), then compiled for WebAssembly. No threads; no WAL (it needs shared memory): the store
  # keeps a rollback journal here, the same file format either way.
  local src
  src="$(web_src sqlite3)"
  (cd "$1" && "$src/configure" --disable-tcl --disable-readline >/dev/null && make -j "$jobs" sqlite3.c)
  emcc $WEB_LIB_CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL=1 -DSQLITE_OMIT_LOAD_EXTENSION=1 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$1/sqlite3.c" -o "$1/sqlite3.o"
  emar rcs "$deps/prefix/lib/libsqlite3.a" "$1/sqlite3.o"
  cp "$1/sqlite3.h" "$1/sqlite3ext.h" "$deps/prefix/include/"
}

build_openssl() {
  # libcrypto alone, portable C (no assembly), no threads; the game uses SHA-256, AES-256-GCM and
  # the random source (which reads the browser's crypto.getRandomValues through /dev/urandom).
  local src
  src="$(web_src openssl)"
  cp -a "$src" "$1/src"
  (cd "$1/src" &&
    ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
      no-afalgeng no-async no-ui-console no-sock no-autoload-config no-secure-memory \
      no-module no-legacy no-deprecated --prefix="$deps/prefix" --openssldir=/ssl \
      CC=emcc AR=emar RANLIB=emranlib CFLAGS="$WEB_LIB_CFLAGS" &&
    make -j "$jobs" build_generated &&
    make -j "$jobs" libcrypto.a)
  cp "$1/src/libcrypto.a" "$deps/prefix/lib/"
  mkdir -p "$deps/prefix/include/openssl"
  cp "$1/src/include/openssl/"*.h "$deps/prefix/include/openssl/"
}

build_headers() {
  # Header-only: nlohmann-json and CLI11 as their sources ship them.
  cp -a "$(web_src nlohmann-json3)/single_include/nlohmann" "$deps/prefix/include/"
  cp -a "$(web_src cli11)/include/CLI" "$deps/prefix/include/"
}

build_web_libs() {
  web_env
  web_lib zlib 1 build_zlib
  web_lib sdl2 1 build_sdl2
  web_lib sdl2_image 1 build_sdl2_image
  web_lib freetype 2 build_freetype
  web_lib sdl2_ttf 1 build_sdl2_ttf
  web_lib sdl2_mixer 1 build_sdl2_mixer
  web_lib box2d 1 build_box2d
  web_lib pugixml 1 build_pugixml
  web_lib sqlite 1 build_sqlite
  web_lib openssl 1 build_openssl
  web_lib headers 1 build_headers
}
