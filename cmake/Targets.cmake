# The two kinds of target in this project.

# vantor_library(<name> [USES <folder>...] [LINKS <target>...] [PRIVATE_LINKS <target>...])
# Makes the static library vantor_<name> of every source file in and below the current folder, except main.cpp.
function(vantor_library name)
    cmake_parse_arguments(arg "" "" "USES;LINKS;PRIVATE_LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND vantor_)
    add_library(vantor_${name} STATIC ${sources})
    set_target_properties(vantor_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(vantor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vantor_${name} PUBLIC ${arg_USES} ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
endfunction()

# vantor_program(<name> SOURCES <file>... [USES <folder>...] [LINKS <target>...])
function(vantor_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES;LINKS" ${ARGN})
    list(TRANSFORM arg_USES PREPEND vantor_)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LINKS})
    add_dependencies(${name} assets)
endfunction()

# Optimises a library in the sanitizer build too: for code that tests run in every frame.
function(vantor_hot_path name)
    target_compile_options(vantor_${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
