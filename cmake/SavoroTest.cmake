# savoro_add_qtest(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>] [ARGS <args...>])
#
# Builds one QtTest program and registers it with CTest. Every run gets a pinned
# locale and time zone, the offscreen platform and a fresh temporary app group
# (SAVORO_GROUP_DIR) plus a private runtime folder, removed afterwards.
set(SAVORO_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)

function(savoro_add_qtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    # A test program carries every library it links statically; without its debug
    # sections it is a sixth of the size, and a build tree of 130 of them fits on
    # a small disk. Symbols stay, so a crash's backtrace still names functions.
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
    target_compile_definitions(${name} PRIVATE
        SAVORO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        SAVORO_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    savoro_register_test(${name} COMMAND $<TARGET_FILE:${name}> ${T_ARGS} ENV ${T_ENV})
endfunction()

# savoro_register_test(<name> COMMAND <cmd...> [ENV <VAR=value...>])
# Registers an existing program (for example a GUI's --self-test) the same way.
function(savoro_register_test name)
    cmake_parse_arguments(T "" "" "COMMAND;ENV" ${ARGN})
    add_test(NAME ${name} COMMAND sh ${SAVORO_TEST_RUNNER} ${T_COMMAND})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;LANGUAGE=en;TZ=UTC;QT_QPA_PLATFORM=offscreen;SAVORO_CONFIGURATION=unitTesting;${T_ENV}"
        TIMEOUT 300)
endfunction()
