// The runtime's two entry points of a throw, which Debian's WebAssembly C++
// runtime lacks: a throw ends the call with a trap, which the page reads as
// the empty key (see README.md beside this file).
#include <cstddef>

extern "C" void* __cxa_allocate_exception(std::size_t) { __builtin_trap(); }
extern "C" void __cxa_throw(void*, void*, void (*)(void*)) { __builtin_trap(); }
