# Compiler settings that every target shares, and the few functions that declare targets.
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The game's sums must come out as the servers' do, so no multiply-add is ever fused.
add_compile_options(-Wall -Wextra -Wshadow -Werror -ffp-contract=off -fvisibility-inlines-hidden)
# A precompiled header without a time stamp can be cached.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Adds every source below the given folders. Nobody edits a list, so nobody's edit conflicts.
function(target_source_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others given.
function(target_precompile_common target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <vector> <glm/mat4x4.hpp> ${ARGN})
endfunction()

# Likewise, and the engine's headers that the game's files keep including.
function(target_precompile_engine target)
    target_precompile_common(${target} <deque> <set> <variant>
        <engine/actions/Actions.h> <engine/core/Clock.h> <engine/core/Log.h> <engine/scene/Director.h>
        <engine/scene/Layer.h> <engine/scene/NineSliceSprite.h> <engine/scene/Sprite.h> <engine/text/Label.h> ${ARGN})
endfunction()

# With the coverage preset, the target counts the lines it runs. See docs/coverage.md.
option(ORVANTA_COVERAGE "Count the lines that the game's library and its tests run" OFF)
function(target_count_coverage target)
    if(ORVANTA_COVERAGE)
        target_compile_options(${target} PRIVATE -fprofile-instr-generate -fcoverage-mapping)
        target_link_options(${target} PRIVATE -fprofile-instr-generate)
    endif()
endfunction()
