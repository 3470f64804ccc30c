# zelto-sudoku-builder: builds, validates, solves and rates puzzle sets; uses only the pure puzzle layer.
file(GLOB ZS_BUILDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/builder/*.cpp)
add_executable(zelto-sudoku-builder ${ZS_BUILDER_SOURCES})
target_link_libraries(zelto-sudoku-builder PRIVATE zs_puzzle)

# A newcomer's first call: the usage on standard output and exit 0, whichever way help is asked for.
foreach(ask --help -h help)
  add_test(NAME Builder.PrintsItsUsage${ask}
           COMMAND sh -c "out=$($<TARGET_FILE:zelto-sudoku-builder> ${ask}) && printf '%s' \"$out\" | grep -q '^usage: zelto-sudoku-builder'")
endforeach()

# Many puzzles on standard input, one answer line each, bad lines reported in place.
add_test(NAME Builder.AnswersEachLineOfStandardInput
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/builder_batch_test.sh $<TARGET_FILE:zelto-sudoku-builder>)

# The deal's boards, read back through rate: one solution, the level's empty cells and band.
add_test(NAME Builder.DealtBoardsReadBackAsTheirLevel
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/builder_deal_test.sh $<TARGET_FILE:zelto-sudoku-builder> ${CMAKE_SOURCE_DIR}/assets/data)
