// The key routines let no error out: a failure on the way, which can only
// be memory running out, gives the empty key. Built without exceptions, as
// for the web page, running out of memory ends the program instead.
#pragma once

#include <string>

namespace claves {

template <class Compose>
std::u16string EmptyKeyOnFailure(Compose compose) {
#if defined(__cpp_exceptions)
  try {
    return compose();
  } catch (...) {
    return {};
  }
#else
  return compose();
#endif
}

}  // namespace claves
