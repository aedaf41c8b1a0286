# Compiler, linker, warnings and sanitizers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 frees an aggregate temporary twice in `co_await f(Args{a, b})`. "
                        "Build with clang 19: cmake --preset release")
endif()

option(VANTOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VANTOR_FUZZ "Build the fuzz targets of tests/fuzz, and only the libraries that they use" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Wimplicit-fallthrough)
# libstdc++ 12 uses a deprecated function of its own in std::stable_sort, and clang 19 reports it.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld-19)

if(VANTOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VANTOR_FUZZ)
    # Coverage for libFuzzer in every library; the targets link its main. -O1 makes many more runs a second.
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With paths relative to the checkout, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
