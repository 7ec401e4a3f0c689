#pragma once

// The sibling libraries keep default visibility, also when a caller compiles with hidden
// visibility: their classes' type information must be one object across the libraries.
#define OX_LIB_EXPORT __attribute__((visibility("default")))
