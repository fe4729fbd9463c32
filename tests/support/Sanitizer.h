#pragma once
// VARDELIN_ASAN is defined in a build with the address sanitizer, whose allocator,
// quarantine and shadow memory make memory-size and pace bounds meaningless.
#if defined(__SANITIZE_ADDRESS__)
#define VARDELIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARDELIN_ASAN 1
#endif
#endif
