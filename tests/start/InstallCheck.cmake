# Installs the built project into an empty prefix and checks that a Linux desktop finds the program:
# the executable, its desktop entry, and the icon that the entry names.
#     cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -P InstallCheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include(GNUInstallDirs)
set(entry "${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/qor.desktop")
if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

set(expected
    "${PREFIX}/${CMAKE_INSTALL_BINDIR}/${exec}"
    "${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/${icon}.png")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
