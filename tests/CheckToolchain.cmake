# Builds a small program with the project's compiler settings and a compiler that has no mold of its own, as a compiler
# for another processor may lack one where the machine has mold for itself; it must link all the same.
# It builds with the generator and make program of the project's own build, which are all that the machine is sure to
# have. Run as: cmake -DROOT=<checkout> -DWORK=<scratch folder> -DCOMPILER=<c++> -DGENERATOR=<generator>
#                     -DMAKE_PROGRAM=<its make program> -P CheckToolchain.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source)
file(WRITE ${WORK}/source/main.cpp "int main() { return 0; }\n")
file(WRITE ${WORK}/source/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(NoMold LANGUAGES CXX)\ninclude(${ROOT}/cmake/Toolchain.cmake)\n"
     "add_executable(no-mold main.cpp)\n")
# The compiler refuses to link with mold, as one for another target does when it finds no mold for that target.
file(WRITE ${WORK}/no-mold-c++
     "#!/bin/sh\nfor argument in \"$@\"; do\n"
     "    case $argument in -fuse-ld=mold) echo 'cannot find ld.mold for this target' >&2; exit 1 ;; esac\n"
     "done\nexec ${COMPILER} \"$@\"\n")
file(CHMOD ${WORK}/no-mold-c++ PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G "${GENERATOR}"
                        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${WORK}/no-mold-c++
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "cannot configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE built OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "a compiler without mold cannot link:\n${output}")
endif()
