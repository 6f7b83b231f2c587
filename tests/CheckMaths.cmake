# Checks that the game calls no transcendental function of the standard library, whose last bits differ between
# processors, but the engine's own. Run as: cmake -DROOT=<checkout> -P CheckMaths.cmake
cmake_minimum_required(VERSION 3.25)

set(functions "sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|expm1|log|log2|log10|log1p|pow|hypot|cbrt|erf|erfc|tgamma|lgamma")
foreach(folder app core engine levels puzzles scenery screens shell tools)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(APPEND sources ${files})
endforeach()
if(NOT sources)
    message(FATAL_ERROR "There are no sources in '${ROOT}'")
endif()
list(REMOVE_ITEM sources engine/math/Functions.cpp)

foreach(file ${sources})
    # std::sin, ::sin, and C's sinf and sinl.
    set(call "(std::|[^A-Za-z0-9_]::)(${functions})[fl]? *\\(|(^|[^A-Za-z0-9_:.>])(${functions})[fl] *\\(")
    file(STRINGS ${ROOT}/${file} lines REGEX "${call}")
    foreach(line ${lines})
        if(NOT line MATCHES "^ *//")
            message(SEND_ERROR "${file} calls a function of the standard library that differs between processors: ${line}")
        endif()
    endforeach()
endforeach()
