# The few kinds of target that the project is made of.

set(BULWARK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Compiles `headers` once, in a target called `name`, for other targets to reuse.
function(bulwark_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

bulwark_precompiled_headers(common_headers ${BULWARK_COMMON_HEADERS})

# Adds every source file below `folder` to `target`.
function(bulwark_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/common_headers.cpp)
endfunction()

# A static library of the sources in `folder`, apart from its main.cpp.
function(bulwark_library name folder)
  add_library(${name} STATIC)
  bulwark_sources(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A program made of the main.cpp in `folder` and the given libraries.
function(bulwark_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
