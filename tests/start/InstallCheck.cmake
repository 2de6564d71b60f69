# Installs the built project into an empty prefix and checks that a Linux desktop finds the program:
# the executable, its desktop entry, and the icon that the entry names.
#     cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -P InstallCheck.cmake
#
# cmake --install writes the list of what it installed to the build's install_manifest.txt, which
# the README's uninstall line reads: the list of the user's own install is put back as it was.
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(saved "${PREFIX}-manifest.txt")
file(REMOVE_RECURSE "${PREFIX}" "${saved}")
if(EXISTS "${manifest}")
    file(RENAME "${manifest}" "${saved}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
file(REMOVE "${manifest}")
if(EXISTS "${saved}")
    file(RENAME "${saved}" "${manifest}")
endif()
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
