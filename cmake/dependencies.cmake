# The packages that provide these are listed in scripts/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(yaml-cpp REQUIRED)

foreach(package glesv2 harfbuzz harfbuzz-subset imgui libmd librsvg-2.0 libunibreak libxml-2.0 stb)
  pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()
