# Compiler and linker settings shared by every target, and the functions that declare targets.

if(WIN32)
    add_compile_definitions(NOMINMAX STRICT)
    if(VELK_CHECKED)
        add_compile_definitions(_GLIBCXX_DEBUG _GLIBCXX_DEBUG_PEDANTIC)
    endif()
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # x87 arithmetic rounds differently, and table boxes must not differ between builds.
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
else()
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    if(VELK_FUZZ)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endif()

# What our own code is held to; GoogleTest is built without it.
add_library(velk_options INTERFACE)
target_include_directories(velk_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(velk_options INTERFACE
    -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -ffp-contract=off)

# velk_layer(<name> SOURCES <file>... [USES <library>...]) declares the library velk_<name>.
function(velk_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(velk_${name} STATIC ${arg_SOURCES})
    target_link_libraries(velk_${name} PUBLIC velk_options ${arg_USES})
endfunction()
