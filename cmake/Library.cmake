# libTavrinSideMenu.so, the in-process server: the subsystem folders, in layer order.
set(TAVRIN_LIBRARY_DIRS runtime resources model scrollbar winhelpers sidemenu utility)
set(TAVRIN_LIBRARY_SOURCES "")
foreach(dir ${TAVRIN_LIBRARY_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND TAVRIN_LIBRARY_SOURCES ${dir_sources})
endforeach()

# The pictures are painted at build time (tools/artwork) into a source the library compiles.
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/artwork ${CMAKE_BINARY_DIR}/tools/artwork)

if(TAVRIN_LIBRARY_SOURCES)
  add_library(TavrinSideMenu SHARED ${TAVRIN_LIBRARY_SOURCES} ${TAVRIN_ARTWORK_SOURCE})
  target_include_directories(TavrinSideMenu PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(TavrinSideMenu PUBLIC tavrin_platform)
  tavrin_warnings(TavrinSideMenu)
  add_dependencies(TavrinSideMenu tavrin-artwork-data)
endif()
