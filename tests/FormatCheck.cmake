# Checks that every C++ file of the code base follows .clang-format; the files are listed when the
# test runs, so a new one is checked without configuring again.
#     cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<project root> -P FormatCheck.cmake
set(files)
foreach(folder IN ITEMS src tests tools bench)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND files ${found})
endforeach()
if(NOT files)
    message(FATAL_ERROR "no C++ file found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "files above differ from .clang-format: run clang-format -i on them")
endif()
