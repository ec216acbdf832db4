# Third-party libraries. scripts/install-packages.sh lists the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED glesv2)
pkg_check_modules(FREETYPE REQUIRED freetype2)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark REQUIRED)
if(BULWARK_TESTS)
  find_package(GTest REQUIRED)
endif()

# Vectors start at zero, and quaternions and matrices at identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
