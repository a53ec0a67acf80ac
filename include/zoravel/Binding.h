// Means for writing down layouts that host and library must agree on to the byte.
#pragma once

#include <cstddef>

namespace zoravel {

/// The bytes from offset `Begin` up to `End` of a record. The library never reads or writes them.
template <std::size_t Begin, std::size_t End>
using THostBytes = std::byte[End - Begin];

/// An HWND, spelled so that these headers need no <windows.h>.
using TWindowHandle = void*;

} // namespace zoravel

// Layouts bind in the 32-bit product. In a 64-bit test build the fields after a pointer move.
#define ZORAVEL_BINDING(Condition) static_assert(sizeof(void*) != 4 || (Condition))
#define ZORAVEL_FIELD(Record, Field, Offset, Width)                                                          \
    ZORAVEL_BINDING(offsetof(Record, Field) == (Offset) && sizeof(Record::Field) == (Width))

// The calling convention of exported functions.
#ifdef _WIN32
#define ZORAVEL_CALL __stdcall
#else
#define ZORAVEL_CALL
#endif
