# Shared helpers for the ZEDA build.
function(zeda_target_defaults target)
  target_compile_options(${target} PRIVATE ${ZEDA_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# One static library per subsystem, made of every .cpp directly in its folder.
function(zeda_subsystem target dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${target} STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  zeda_target_defaults(${target})
endfunction()

# A GoogleTest executable per test folder, every .cpp in it.
function(zeda_test_folder name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(${name} ${srcs})
    zeda_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "ZEDA_TEST_BIN=${CMAKE_BINARY_DIR};ZEDA_SOURCE=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
