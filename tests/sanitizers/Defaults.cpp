// The sanitizers' settings, linked into every test program so that it needs no environment to run.
// Only system libraries, which are not instrumented, are ever excused.

extern "C" {

// The runtimes look these up by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)

// Clang 14 now and then misreads where the driver's thread-local data lies, and the leak check then crashes.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }

const char* __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }

const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           // GLib, under the keyring, hands data between its threads in ways that the sanitizer cannot see.
           "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:libgio-2.0.so\n"
           // So do the libraries that draw the art, whose locks are atomics of their own.
           "race:librsvg-2.so\n"
           "race:libcairo.so\n"
           // The sandbox's HTTP server hands a connection between the threads of its pool inside its own library.
           "race:libcpp-httplib.so\n"
           // Xlib and EGL take their locks and XCB's in both orders, on one thread.
           "deadlock:libxcb.so\n";
}
// NOLINTEND(bugprone-reserved-identifier)

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Closing a window would unload the driver, and a library that is gone cannot be recognised by its name.
int dlclose(void*) { return 0; }
#endif

}  // extern "C"
