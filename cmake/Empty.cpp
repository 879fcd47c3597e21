// CMake wants a source in every target, and this is the one that the precompiled header is built with.
