// The address sanitizer's settings for every fuzz target. By default it keeps 256 MB of
// freed blocks in quarantine to catch late uses; with its redzones and size classes a
// run then grows to about 1 GB, where libFuzzer starts purging (at half of its
// -rss_limit_mb), and looks like a leak that none of the targets has. The inputs are a
// few kB: 16 MB of quarantine still spans thousands of inputs. ASAN_OPTIONS overrides it.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
