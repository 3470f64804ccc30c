# The development tools. Each tool folder brings its own fragment, tools/<tool>/tool.cmake.
file(GLOB ZS_TOOL_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/tool.cmake)
foreach(fragment ${ZS_TOOL_FRAGMENTS})
  include(${fragment})
endforeach()
