# Project-wide warnings; CI turns them into errors.
function(tavrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # gcc 12 at -O3 reports overlaps that cannot happen inside libstdc++'s
  # `const char* + std::string&&` (gcc bug 105329); the check is only trustworthy from gcc 13.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(DEFINED ENV{CI})
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
