// Defaults for the build with sanitizers, which fix these names.

#if __has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier)

// The graphics, window and sound drivers keep memory until the process ends, and are unloaded
// before the leak checker looks. None of that is the game's to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:_dri.so\nleak:_mesa.so\nleak:libLLVM\nleak:libX11\n"
           "leak:libdbus\nleak:libasound\n";
}

// addr2line comes with the compiler; LLVM's own symbolizer would be one more large package.
extern "C" const char* __asan_default_options() {
    return "print_suppressions=0:external_symbolizer_path=/usr/bin/addr2line";
}

// NOLINTEND(bugprone-reserved-identifier)
#endif
