# Checks that each language file names each of its keys once. The game takes the last of several lines with one key,
# so a key that a merge of two levels' texts leaves twice silently loses one of them. Run as:
# cmake -DROOT=<checkout> -P CheckLanguageKeys.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/assets/Languages/*.yaml)
if(NOT files)
    message(FATAL_ERROR "There are no language files in '${ROOT}'")
endif()
foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[A-Za-z0-9_$]+:")
    set(seen)
    foreach(line ${lines})
        string(REGEX REPLACE ":.*" "" key "${line}")
        if(key IN_LIST seen)
            message(SEND_ERROR "${file} names the key ${key} more than once")
        endif()
        list(APPEND seen ${key})
    endforeach()
endforeach()
