# What the game stands on, and how a folder under src/ becomes a library.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg Network Multimedia DBus)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_library(XCB_LIBRARY xcb REQUIRED)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_library(pelmora_core INTERFACE)
target_include_directories(pelmora_core INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pelmora_core INTERFACE Qt6::Core nlohmann_json::nlohmann_json fmt::fmt ZLIB::ZLIB)

# Everything above base/ and log/ is compiled against one precompiled header.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(pelmora_precompiled STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(pelmora_precompiled PUBLIC pelmora_core Qt6::Quick Qt6::Svg Qt6::Network Qt6::Multimedia Qt6::DBus SQLite::SQLite3)
set(PELMORA_PRECOMPILED_HEADERS
    <algorithm> <chrono> <coroutine> <functional> <map> <memory> <optional> <random> <ranges> <set> <span> <variant>
    <QDateTime> <QDir> <QEasingCurve> <QPainter> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>
    <QRegularExpression> <QTextLayout> <fmt/core.h> <nlohmann/json.hpp>)
target_precompile_headers(pelmora_precompiled PRIVATE ${PELMORA_PRECOMPILED_HEADERS})

function(pelmora_use_precompiled target)
    target_link_libraries(${target} PUBLIC pelmora_precompiled)
    target_precompile_headers(${target} REUSE_FROM pelmora_precompiled)
endfunction()

# Makes src/daily_challenge the QML module Pelmora.DailyChallenge, with its templates and its QML_ELEMENT classes.
function(pelmora_add_qml_module target folder templates headers)
    string(REPLACE "_" ";" words ${folder})
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND name ${first}${rest})
    endforeach()
    foreach(template IN LISTS templates)
        file(RELATIVE_PATH alias ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${template})
        set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${template} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    # The generated registration code includes each header by its bare name.
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH directory)
        list(APPEND directories ${directory})
    endforeach()
    list(REMOVE_DUPLICATES directories)
    string(TOLOWER ${target}_qmltyperegistrations.cpp registrations)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registrations} PROPERTIES INCLUDE_DIRECTORIES "${directories}")

    # Templates hold no logic worth compiling to C++.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    get_property(lower GLOBAL PROPERTY PELMORA_QML_MODULES)
    qt_add_qml_module(${target} URI Pelmora.${name} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${templates}
                      DEPENDENCIES QtQuick ${lower})
    set_property(GLOBAL APPEND PROPERTY PELMORA_QML_MODULES Pelmora.${name})
    set_property(GLOBAL APPEND PROPERTY PELMORA_QML_PLUGINS ${target}plugin)
endfunction()

# The library pelmora_<folder>. It may use the folders that were added before it.
function(pelmora_add_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_GUI" "" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    file(GLOB_RECURSE templates CONFIGURE_DEPENDS ${folder}/*.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()

    set(target pelmora_${folder})
    add_library(${target} STATIC ${sources} ${headers})
    get_property(lower GLOBAL PROPERTY PELMORA_FOLDERS)
    target_link_libraries(${target} PUBLIC pelmora_core ${lower})
    set_property(GLOBAL APPEND PROPERTY PELMORA_FOLDERS ${target})
    if(arg_NO_GUI)
        return()
    endif()

    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # moc runs again only when a file that it already knows has changed, and so would miss a new header.
    if(NOT "${headers}" STREQUAL "${PELMORA_HEADERS_OF_${folder}}")
        set(PELMORA_HEADERS_OF_${folder} "${headers}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    pelmora_use_precompiled(${target})
    set(exported "")
    foreach(header IN LISTS headers)
        file(STRINGS ${header} macros REGEX "^ *QML_[A-Z_]+")
        if(macros)
            list(APPEND exported ${header})
        endif()
    endforeach()
    if(templates OR exported)
        pelmora_add_qml_module(${target} ${folder} "${templates}" "${headers}")
    endif()
endfunction()
