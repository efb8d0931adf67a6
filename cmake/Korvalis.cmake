# korvalis_library(<name> DEPS ...): one static library per source folder, made of
# every .cpp/.h in that folder; headers are included as "<folder>/<file>.h".
function(korvalis_library name)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(korvalis_${name} STATIC ${srcs})
  target_include_directories(korvalis_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(korvalis_${name} PUBLIC ${K_DEPS})
endfunction()

# korvalis_test(<name> DEPS ...): one test program per folder of tests/, made of every
# .cpp in it, linked with the shared test support (scripted host, fixed random, ...).
# It runs headless: offscreen Qt platform and SDL's dummy audio driver.
function(korvalis_test name)
  cmake_parse_arguments(K "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE korvalis_testsupport ${K_DEPS})
  add_test(NAME ${name} COMMAND test_${name})
  if(NOT K_TIMEOUT)
    set(K_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${K_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
