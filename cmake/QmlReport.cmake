# Lists each function and binding of the program's QML that qmlcachegen leaves to the QML
# engine's bytecode, with qmlcachegen's reason, and counts them per module and in all. Run by
# the halvex_qml_report target: cmake -DMODULES=<module description files> -DSCRATCH=<folder>
# -P QmlReport.cmake.
# Each description (written by halvex_add_qml_module) sets uri, qmlcachegen, arguments and
# files ("<resource path>=<source file>" entries): the build's own compile of each file.

# qmlcachegen's diagnostics, as lines; list separators and brackets in them are masked.
function(compile_log resource_path source out_var)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_LOGGING_RULES=qt.qml.compiler.aot.debug=true
            ${qmlcachegen} --resource-path ${resource_path} ${arguments}
            -o ${SCRATCH}/compiled.cpp ${source}
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "qmlcachegen failed on ${source}:\n${log}")
    endif()
    string(REPLACE ";" "<semicolon>" log "${log}")
    string(REPLACE "[" "<open>" log "${log}")
    string(REPLACE "]" "<close>" log "${log}")
    string(REPLACE "\n" ";" log "${log}")
    set(${out_var} "${log}" PARENT_SCOPE)
endfunction()

# "<file>:<line>:<column>: warning: <reason>" as qmlcachegen words it, as one line of the report.
function(fallback_line failure what out_var)
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" failure "${failure}")
    string(REPLACE "\\\"" "\"" failure "${failure}")
    string(REPLACE "\\n" " " failure "${failure}")
    # Components are named by their place in the build tree, where no such file lies.
    string(REGEX REPLACE "\\(component in [^)]*/([^/)]+)\\)" "(\\1)" failure "${failure}")
    string(REGEX REPLACE "^([^ ]+:[0-9]+:[0-9]+): warning: " "\\1: ${what}: " failure "${failure}")
    string(REPLACE "<semicolon>" ";" failure "${failure}")
    string(REPLACE "<open>" "[" failure "${failure}")
    string(REPLACE "<close>" "]" failure "${failure}")
    set(${out_var} "${failure}" PARENT_SCOPE)
endfunction()

function(percent part whole out_var)
    if(whole EQUAL 0)
        set(${out_var} 100 PARENT_SCOPE)
    else()
        math(EXPR value "(${part} * 100 + ${whole} / 2) / ${whole}")
        set(${out_var} ${value} PARENT_SCOPE)
    endif()
endfunction()

file(MAKE_DIRECTORY ${SCRATCH})
set(all_compiled 0)
set(all_total 0)
set(summary)
foreach(module ${MODULES})
    include(${module})
    set(total 0)
    set(fallbacks 0)
    foreach(entry ${files})
        string(REGEX REPLACE "=.*" "" resource_path "${entry}")
        string(REGEX REPLACE "^[^=]*=" "" source "${entry}")
        compile_log(${resource_path} ${source} log)
        set(what)
        foreach(line IN LISTS log)
            if(line MATCHES "qt\\.qml\\.compiler\\.aot: Compiling (binding for property|function) \"(.*)\"$")
                math(EXPR total "${total} + 1")
                if(CMAKE_MATCH_1 STREQUAL "function")
                    set(what "function ${CMAKE_MATCH_2}")
                else()
                    set(what "binding for ${CMAKE_MATCH_2}")
                endif()
            elseif(line MATCHES "qt\\.qml\\.compiler\\.aot: Compilation failed: (.*)$")
                math(EXPR fallbacks "${fallbacks} + 1")
                fallback_line("${CMAKE_MATCH_1}" "${what}" report_line)
                message("${report_line}")
            endif()
        endforeach()
    endforeach()
    math(EXPR compiled "${total} - ${fallbacks}")
    percent(${compiled} ${total} share)
    list(APPEND summary "${uri}: ${compiled} of ${total} functions and bindings compiled to C++ \
(${share} %), ${fallbacks} run as bytecode")
    math(EXPR all_compiled "${all_compiled} + ${compiled}")
    math(EXPR all_total "${all_total} + ${total}")
endforeach()
message("")
foreach(line IN LISTS summary)
    message("${line}")
endforeach()
math(EXPR all_fallbacks "${all_total} - ${all_compiled}")
percent(${all_compiled} ${all_total} share)
message("In all: ${all_compiled} of ${all_total} functions and bindings compiled to C++ \
(${share} %), ${all_fallbacks} run as bytecode")
