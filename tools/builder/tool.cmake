# zelto-sudoku-builder: builds, validates, solves and rates puzzle sets; uses only the pure puzzle layer.
file(GLOB ZS_BUILDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/builder/*.cpp)
add_executable(zelto-sudoku-builder ${ZS_BUILDER_SOURCES})
target_link_libraries(zelto-sudoku-builder PRIVATE zs_puzzle)
