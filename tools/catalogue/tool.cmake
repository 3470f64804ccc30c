# zelto-catalogue-server: the local cross-promotion catalogue server (development and tests).
add_executable(zelto-catalogue-server ${CMAKE_SOURCE_DIR}/tools/catalogue/main.cpp)
target_include_directories(zelto-catalogue-server PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zelto-catalogue-server PRIVATE Threads::Threads)

# The sample catalogue it serves: <build>/SampleCatalogue/GooglePlay/, the catalogue bundle and one
# bundle per made-up app (its card from assets/moregames/<app>/, its pictures drawn by zs_art).
if(DEFINED ZS_GENERATED)
  set(ZS_SAMPLE_CATALOGUE ${CMAKE_BINARY_DIR}/SampleCatalogue/GooglePlay)
  set(sample_outputs "")
  foreach(app catalogue garden_tiles word_orchard star_patience)
    set(sources ${ZS_ASSETS}/moregames/${app})
    set(name ${app}.assetbundle)
    if(app STREQUAL "catalogue")
      set(name moregames.assetbundle)
    else()
      list(APPEND sources ${ZS_GENERATED}/art/moregames/${app})
    endif()
    file(GLOB app_inputs CONFIGURE_DEPENDS ${ZS_ASSETS}/moregames/${app}/*)
    string(REPLACE ";" "\\;" source_arg "${sources}")
    add_custom_command(OUTPUT ${ZS_SAMPLE_CATALOGUE}/${name}
      COMMAND ${CMAKE_COMMAND} "-DBUNDLE=${ZS_SAMPLE_CATALOGUE}/${name}" "-DSTAGE=${ZS_GENERATED}/stage/sample-${name}"
              "-DSOURCES=${source_arg}" -P ${ZS_ASSETS}/cmake/pack_bundle.cmake
      DEPENDS ${app_inputs} ${ZS_GENERATED}/art.stamp ${ZS_ASSETS}/cmake/pack_bundle.cmake
      COMMENT "Packing the sample catalogue's ${name}")
    list(APPEND sample_outputs ${ZS_SAMPLE_CATALOGUE}/${name})
  endforeach()
  add_custom_target(zs_sample_catalogue ALL DEPENDS ${sample_outputs})
endif()
