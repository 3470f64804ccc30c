# zelto-catalogue-server: the local cross-promotion catalogue server (development and tests).
add_executable(zelto-catalogue-server ${CMAKE_SOURCE_DIR}/tools/catalogue/main.cpp)
target_include_directories(zelto-catalogue-server PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zelto-catalogue-server PRIVATE Threads::Threads)
