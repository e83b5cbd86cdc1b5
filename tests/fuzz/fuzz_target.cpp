// One libFuzzer target. The build names its reader in TALLOWIN_FUZZ_READER.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An unknown name must stop the process here, because the target below dereferences the result
    // of Find without looking for null.
    if (!Fuzz::Find(TALLOWIN_FUZZ_READER)) {
        std::fprintf(stderr, "No reader is called %s\n", TALLOWIN_FUZZ_READER);
        std::abort();
    }
    Fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up on the first input and kept for the rest.
    static const Fuzz::Reader& reader = *Fuzz::Find(TALLOWIN_FUZZ_READER);
    reader.read({reinterpret_cast<const char*>(data), size});
    return 0;
}
