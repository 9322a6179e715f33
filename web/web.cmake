# The browser build (emscripten), included right after the libraries are found.
# The libraries were built as static libraries only; the game names them as usual.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# The game's timed steps throw and catch; emscripten leaves exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A task that finishes hands over to the one awaiting it by a tail call (browsers since 2023/24).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Its libc++ has coroutines only as std::experimental, which its clang warns of (see task.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
