set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Puzzles compare floats exactly and replays must repeat, so the compiler may not fuse operations.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# Unused functions are left out of the game. Not under the sanitizers, where clang's check of the functions called
# through pointers cannot put each inline function in a section of its own.
if(NOT TOLVANE_SANITIZE)
    add_compile_options(-ffunction-sections)
    add_link_options(-Wl,--gc-sections)
endif()
if(TOLVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(TOLVANE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Clang 14 cannot build coroutines, the menu's and their tests', with its check of the functions called through
    # pointers.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()
# The fuzzer learns from the branches that each input takes, in the game's code as in its own; line tables are all
# that its reports need.
if(TOLVANE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link -gline-tables-only)
endif()

# Paths are cached relative to the checkout, so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
# A compiler for another processor looks for a mold of its own target, which the machine may lack.
find_program(MOLD mold)
if(MOLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold TOLVANE_LINKS_WITH_MOLD)
    if(TOLVANE_LINKS_WITH_MOLD)
        add_link_options(-fuse-ld=mold)
        # Every level's tables are built as the program starts. Kept beside each other, the code that builds them
        # makes a few megabytes resident instead of nearly every page of the program.
        add_link_options(LINKER:-z,keep-text-section-prefix)
    endif()
endif()
