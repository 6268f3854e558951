# Compiler and linker settings of the web build (Qt for WebAssembly with Debian's emscripten),
# included by the top-level CMakeLists.txt before the libraries.
# The program throws and catches C++ exceptions (a disk that cannot be read): Qt's default for wasm
# aborts on a throw, so catching is turned on to compile, and last on the link line so that Qt's
# own "=1" before it does not win.
add_compile_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES> -s DISABLE_EXCEPTION_CATCHING=0")
set(CONTALINO_TESTS OFF CACHE BOOL "" FORCE)
set(CONTALINO_BENCH OFF CACHE BOOL "" FORCE)
