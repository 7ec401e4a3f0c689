#pragma once

// The host libraries keep default visibility; the marker documents what callers may use.
#define TOLV_PLATFORM_EXPORT __attribute__((visibility("default")))
