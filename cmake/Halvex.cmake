# Shared build rules of the project's own targets.

function(halvex_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        -Wno-error=deprecated-declarations)
endfunction()

# The dynamic linker binds each symbol of a program and its libraries at start by looking it up
# through the libraries in the order the program names them, and most resolve in Qt's core
# libraries and the C and C++ runtimes. Named ahead of everything else, they end most lookups at
# the first few libraries instead of after every library the program links.
function(halvex_link_common_libraries_first target)
    set(common)
    foreach(library Qt6::Core Qt6::Gui Qt6::Quick Qt6::Qml)
        list(APPEND common $<TARGET_FILE:${library}>)
    endforeach()
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed ${common} -lstdc++
        -l:libc.so.6
        LINKER:--pop-state)
endfunction()

# One static library per src/ folder: every .cpp and .h directly in the folder.
function(halvex_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    halvex_warnings(${name})
endfunction()

# One test program per src/ folder: every .cpp in tests/<folder> and the shared entry. WIDGETS
# runs the program as a widget application, for tests of widgets such as the tray's menu.
# PLATFORMS runs every test once on each platform named, on a real desktop (DesktopSession).
function(halvex_add_test folder)
    cmake_parse_arguments(ARG "WIDGETS" "" "DEPS;PLATFORMS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(target test_${folder})
    add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_link_libraries(${target} PRIVATE halvex_test_support ${ARG_DEPS})
    if(ARG_WIDGETS)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    halvex_warnings(${target})
    if(NOT ARG_PLATFORMS)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT 120 LABELS ${folder})
        return()
    endif()
    target_compile_definitions(${target} PRIVATE HALVEX_TEST_DESKTOP)
    foreach(platform ${ARG_PLATFORMS})
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            TEST_PREFIX "${platform}."
            PROPERTIES TIMEOUT 120 LABELS ${folder} ENVIRONMENT HALVEX_TEST_PLATFORM=${platform})
    endforeach()
endfunction()

# The QML module of a src/ folder: every .qml file directly in the folder; the module loads
# from qrc:/Halvex/<Name>/ and links into applications through its static plugin. Its qmldir,
# type description and QML files go to qml/Halvex/<Name> in the build tree, the folder its URI
# names, so that qmlcachegen and qmllint find every module it imports under that one root and
# compile the bindings on its types to C++. DEPENDS names the modules of ours whose types its
# own types and QML files use; their type descriptions are inputs of its compiled QML. QT_DEPENDS
# names Qt's modules whose types its C++ types derive from, so the tools know their members;
# the program imports none of them for it.
function(halvex_add_qml_module target uri)
    cmake_parse_arguments(ARG "" "" "RESOURCES;DEPENDS;QT_DEPENDS" ${ARGN})
    file(GLOB qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
    set(qml_root ${PROJECT_BINARY_DIR}/qml)
    string(REPLACE "." "/" module_path ${uri})
    set(dependencies QtQuick ${ARG_QT_DEPENDS})
    set(dependency_types)
    foreach(dependency ${ARG_DEPENDS})
        get_target_property(dependency_uri ${dependency} QT_QML_MODULE_URI)
        get_target_property(types ${dependency} QT_QML_MODULE_PLUGIN_TYPES_FILE)
        list(APPEND dependencies ${dependency_uri})
        list(APPEND dependency_types ${types})
    endforeach()
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        OUTPUT_DIRECTORY ${qml_root}/${module_path}
        IMPORT_PATH ${qml_root}
        DEPENDENCIES ${dependencies}
        QML_FILES ${qml_files}
        RESOURCES ${ARG_RESOURCES})
    # Qt recompiles a QML file when its own module's types change, not when those of the
    # modules it imports do.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/${target}_.*_qml\\.cpp$")
    foreach(compiled ${sources})
        add_custom_command(OUTPUT ${compiled} APPEND DEPENDS ${dependency_types})
    endforeach()
    if(qml_files)
        halvex_describe_qml_compile(${target} ${uri} ${qml_root} ${module_path} ${qml_files})
    endif()
endfunction()

# How the build compiles each QML file of a module (the arguments Qt's qt_add_qml_module gives
# qmlcachegen), for the halvex_qml_report target.
function(halvex_describe_qml_compile target uri qml_root module_path)
    set(files)
    foreach(file ${ARGN})
        list(APPEND files "/${module_path}/${file}=${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    set(resources "$<TARGET_PROPERTY:${target},_qt_generated_qrc_files>")
    set(description ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml_compile.cmake)
    file(GENERATE OUTPUT ${description} CONTENT "set(uri ${uri})
set(qmlcachegen \"$<TARGET_FILE:Qt6::qmlcachegen>\")
set(arguments --bare -I \"${qml_root}\" -I \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}\"
    -i \"${qml_root}/${module_path}/qmldir\"
    \"--resource;$<JOIN:${resources},;--resource;>\")
set(files \"${files}\")
")
    set_property(GLOBAL APPEND PROPERTY halvex_qml_compiles ${description})
    set_property(GLOBAL APPEND PROPERTY halvex_qml_modules ${target})
endfunction()

# halvex_qml_report: lists the functions and bindings of our QML that still run as bytecode
# rather than compiled C++, each with qmlcachegen's reason, and counts them per module: it
# builds the modules, then compiles each QML file once more with qmlcachegen's log on.
function(halvex_add_qml_report)
    get_property(descriptions GLOBAL PROPERTY halvex_qml_compiles)
    get_property(modules GLOBAL PROPERTY halvex_qml_modules)
    add_custom_target(halvex_qml_report
        COMMAND ${CMAKE_COMMAND} "-DMODULES=${descriptions}"
            -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/qml_report
            -P ${PROJECT_SOURCE_DIR}/cmake/QmlReport.cmake
        VERBATIM)
    add_dependencies(halvex_qml_report ${modules})
endfunction()

# Every QML module of ours lies in the build tree where its URI says, qml/Halvex/<Name>: elsewhere
# qmlcachegen and qmllint do not find it from the QML files that import it, and the bindings on
# its types run as bytecode. Qt only warns of a module built elsewhere.
function(halvex_check_qml_layout directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(path ${target} QT_QML_MODULE_TARGET_PATH)
        get_target_property(output ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
        if(path AND NOT output STREQUAL "${PROJECT_BINARY_DIR}/qml/${path}")
            message(FATAL_ERROR "The QML module ${target} lies in ${output} rather than in "
                "qml/${path} of the build tree: make it with halvex_add_qml_module.")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        halvex_check_qml_layout(${subdirectory})
    endforeach()
endfunction()
