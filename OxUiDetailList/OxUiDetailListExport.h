#pragma once

// The module is built with hidden visibility; only what carries this marker is exported.
#define OX_UI_DETAILLIST_EXPORT __attribute__((visibility("default")))
