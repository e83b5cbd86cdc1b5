/// Read by the thread sanitizer, for the whole process. Each entry passes over a library that is not built with the
/// sanitizer, and so makes it see races that are not; our own code stays watched.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    // The loopback server's HTTP library passes memory between its workers through its own code. Our handlers are
    // compiled into the program.
    return "called_from_lib:libcpp-httplib.so\n"
           // The software GL driver's render threads signal the end of a frame under a mutex and a condition
           // variable, which the present destroys once it has seen, outside the mutex, that they are done. Only a
           // race with the driver on one of its stacks is passed over.
           "race:swrast_dri.so\n";
}
