#pragma once

// The host libraries keep default visibility; the marker documents what callers may use.
#define OXSHEET_EXPORT __attribute__((visibility("default")))
