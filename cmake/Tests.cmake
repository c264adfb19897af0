# The test program and the benchmarks. Both may use the helpers in tests/support.
option(LUMIGRID_BUILD_BENCHMARKS "Build lumigrid-bench as part of the default target" ON)
include(GoogleTest)

# Read at run time: a path compiled in would keep checkouts from sharing a compiler cache.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-root.txt CONTENT "${PROJECT_SOURCE_DIR}")

# A library that a test loads while it runs, so that its thread-local storage is a block of its own in each thread.
set(loaded_sources ${PROJECT_SOURCE_DIR}/tests/support/loaded/ThreadLocalBlock.cpp)
add_library(lumigrid_thread_local_block MODULE ${loaded_sources})
set_target_properties(lumigrid_thread_local_block PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

lumigrid_sources(support_tests tests/support/*Test.cpp)
lumigrid_sources(support_sources tests/support/*.cpp EXCEPT ${support_tests} ${loaded_sources})
lumigrid_library(lumigrid_test_support SOURCES ${support_sources} INCLUDE tests
    LINK lumigrid_drive lumigrid_pack lumigrid_synth lumigrid_relay GTest::gmock)
# The game loads libcurl at its first request. Loaded so, it leaves the dynamic loader's records of its libraries, which
# the leak check takes for leaks; the test programs have it from the start instead.
target_link_libraries(lumigrid_test_support PUBLIC "-Wl,--no-as-needed" ${curl_LINK_LIBRARIES} "-Wl,--as-needed")

lumigrid_library(lumigrid_monkey SOURCES tests/monkey/Monkey.cpp tests/monkey/MonkeyMoves.cpp
    LINK lumigrid_test_support)
lumigrid_program(lumigrid-monkey SOURCES tests/monkey/main.cpp LINK lumigrid_monkey)
add_subdirectory(tests/fuzz)

# Of these folders the test program takes only the tests.
lumigrid_sources(stress_tests tests/fuzz/*Test.cpp tests/monkey/*Test.cpp)
lumigrid_sources(stress_sources tests/fuzz/*.cpp tests/monkey/*.cpp EXCEPT ${stress_tests})

lumigrid_sources(test_sources tests/*.cpp EXCEPT ${support_sources} ${stress_sources} ${loaded_sources})
lumigrid_program(lumigrid-tests SOURCES ${test_sources} LINK lumigrid_monkey lumigrid_fuzz_targets GTest::gmock_main)
if(TARGET lumigrid-tests)
    # Some tests run these beside themselves.
    add_dependencies(lumigrid-tests lumigrid lumigrid-drive lumigrid-relay lumigrid_thread_local_block)
    # The real-window check plays forty rounds in real time, as a player's hand does: it is given longer.
    gtest_discover_tests(lumigrid-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER -*RealInputTest.*
        PROPERTIES TIMEOUT 600)
    gtest_discover_tests(lumigrid-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER *RealInputTest.*
        PROPERTIES TIMEOUT 1800)
endif()

lumigrid_sources(bench_sources bench/*Bench.cpp)
lumigrid_program(lumigrid-bench SOURCES ${bench_sources} LINK lumigrid_test_support benchmark::benchmark_main)
# What the game is measured beside.
lumigrid_program(lumigrid-bare-window SOURCES bench/BareWindow.cpp LINK PkgConfig::sdl)
# Only the header that says how the game sets up software OpenGL.
target_include_directories(lumigrid-bare-window PRIVATE ${PROJECT_SOURCE_DIR}/src)
if(TARGET lumigrid-bench)
    target_include_directories(lumigrid-bench PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    add_dependencies(lumigrid-bench lumigrid lumigrid-relay lumigrid-bare-window)
    if(NOT LUMIGRID_BUILD_BENCHMARKS)
        set_target_properties(lumigrid-bench lumigrid-bare-window PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endif()

# The checks of the code's own structure, each against a small tree with one planted slip at a time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME ScreenCheck.NamesEachSlip
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/tools/screens/check_screens_test.py)
add_test(NAME LayerCheck.NamesEachBreach
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/tools/layers/check_layers_test.py)
